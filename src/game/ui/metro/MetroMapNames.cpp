#include "game/ui/metro/MetroMapNames.h"

#include <algorithm>
#include <array>

#include "engine/effects/SpriteRenderer.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/map/MapTouches.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroMarkForMiniMap.h"
#include "game/ui/metro/MetroPanel.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

/// What share of its drawn size a station's icon has as it rests: the chosen one swells and shrinks, and its name
/// stays where it is.
float RestingShare(const MiniMap2::MetroMarkForMiniMap& mark, const SpriteRenderer& icon) {
    const float drawn = icon.GetTransform().LocalScale().x;
    return drawn > 0.0f ? (drawn - mark.IconScale + MetroPanel::Instance()->MetroMapMarkScale) / drawn : 1.0f;
}

/// Where a name of that size may stand by an icon, best first: under it, then to its right, its left and above it.
std::array<Rect, 4> PlacesBeside(const Rect& icon, Vector2 size, float gap) {
    const float middleX = icon.Center().x - size.x / 2.0f;
    const float middleY = icon.Center().y - size.y / 2.0f;
    return {{{middleX, icon.y - gap - size.y, size.x, size.y},
             {icon.Max().x + gap, middleY, size.x, size.y},
             {icon.x - gap - size.x, middleY, size.x, size.y},
             {middleX, icon.Max().y + gap, size.x, size.y}}};
}

Ref<SpriteRenderer> IconOf(const Ref<Metro>& station) {
    return station && station->MetroMark ? station->MetroMark->DrawedIconSprite() : nullptr;
}

/// Where the hero is and where he means to go are named first, so that they keep their names when the map is crowded.
List<int> NamingOrder(const List<Ref<Metro>>& stations) {
    const MetroManager& metro = *MetroManager::Instance();
    const auto rank = [&](int index) {
        return stations[index] == metro.CurrentMetro ? 0 : stations[index] == metro.TerminusMetro ? 1 : 2;
    };
    List<int> order;
    for (int index = 0; index < static_cast<int>(stations.size()); ++index) {
        order.push_back(index);
    }
    std::ranges::stable_sort(order, {}, rank);
    return order;
}

}  // namespace

void StationName::Describe(TypeBuilder<StationName>& type) {
    type.Field("Name", &StationName::Name);
}
REGISTER_CLASS(StationName);

void MetroMapNames::Describe(TypeBuilder<MetroMapNames>& type) {
    type.Field("NameTemplate", &MetroMapNames::NameTemplate);
    type.Field("Map", &MetroMapNames::Map);
    type.Field("Gap", &MetroMapNames::Gap);
    type.State("names", &MetroMapNames::names);
}
REGISTER_CLASS(MetroMapNames);

Rect MetroMapNames::RestingIconOf(const Metro& station) const {
    const SpriteRenderer& icon = *station.MetroMark->DrawedIconSprite();
    const Vector3 middle = icon.WorldBounds().Center;
    const Vector3 reach = icon.WorldBounds().Extents * RestingShare(*station.MetroMark, icon);
    return Rect::FromCorners(Map->PixelOf(middle - reach), Map->PixelOf(middle + reach));
}

Label& MetroMapNames::NameAt(int index) {
    while (static_cast<int>(names.size()) <= index) {
        Label& name = Instantiate(*NameTemplate, GetTransform());
        // A tap on a name is one on its station.
        if (const Ref<Button> button = name.Find<Button>()) {
            const int station = static_cast<int>(names.size());
            button->Clicked.Connect(this, [station] {
                const List<Ref<Metro>>& stations = MetroManager::Instance()->Metros;
                if (station < static_cast<int>(stations.size()) && stations[station]->MetroMark) {
                    stations[station]->MetroMark->MarckOnClick();
                }
            });
        }
        names.push_back(name);
    }
    return *names[index];
}

void MetroMapNames::OnAfterFrame() {
    if (!MetroManager::InstanceExists() || !MetroPanel::Instance() || !Map || !Map->MainRect) {
        return;
    }
    const List<Ref<Metro>>& stations = MetroManager::Instance()->Metros;
    // Every station's icon is kept clear, so that each name reads as its own station's.
    List<Rect> taken;
    for (const Ref<Metro>& station : stations) {
        if (IconOf(station)) {
            taken.push_back(RestingIconOf(*station));
        }
    }
    const Rect map = Map->MainRect->WorldArea();
    const Widget& holder = Widget::Of(GetObject());
    const float gap = holder.LocalToScreen({Gap, 0.0f}).x - holder.LocalToScreen(Vector2::Zero).x;
    for (const int index : NamingOrder(stations)) {
        Label& name = NameAt(index);
        const Ref<SpriteRenderer> icon = IconOf(stations[index]);
        const Ref<StationName> called = stations[index] ? stations[index]->Find<StationName>() : nullptr;
        name.GetObject().SetActive(icon && called);
        if (!icon || !called) {
            continue;
        }
        name.GetObject().SetName(stations[index]->GetObject().Name());
        name.SetText(called->Name);
        const Vector2 size = Widget::Of(name.GetObject()).WorldArea().Size();
        const std::array<Rect, 4> places = PlacesBeside(RestingIconOf(*stations[index]), size, gap);
        const auto fitting = std::ranges::find_if(places, [&](const Rect& area) {
            return map.Contains(area.Min()) && map.Contains(area.Max()) &&
                   std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); });
        });
        const bool fits = fitting != places.end();
        name.GetObject().SetActive(fits);
        if (fits) {
            // The name's pivot is the middle of its top edge.
            name.GetTransform().SetPosition({fitting->Center().x, fitting->Max().y, 0.0f});
            taken.push_back(*fitting);
        }
    }
}

}  // namespace Game::GlobalComponent
