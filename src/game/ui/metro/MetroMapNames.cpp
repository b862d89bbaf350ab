#include "game/ui/metro/MetroMapNames.h"

#include <algorithm>
#include <optional>

#include "engine/effects/SpriteRenderer.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/map/MapTouches.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroMarkForMiniMap.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

/// A place for a name, with the line that leads to it from an icon farther off.
struct NamePlace {
    Rect Area;
    std::optional<Rect> Leader;
};

/// Pixels between an icon and the names that may stand by it.
struct NameSpacing {
    float Gap;
    float SideGap;
    float Step;
    float Reach;
    float LeaderWidth;
};

/// Where a name of that size may stand by an icon, best first: under it, to its right, its left, above it; then slid
/// along those sides, half way and then all the way to the icon's middle; at its corners; then, step by step farther
/// off, straight under, beside or over it, with a line from the icon's edge.
List<NamePlace> PlacesBeside(const Rect& icon, Vector2 size, const NameSpacing& spacing) {
    const auto [gap, sideGap, step, reach, leaderWidth] = spacing;
    const float middleX = icon.Center().x - size.x / 2.0f;
    const float middleY = icon.Center().y - size.y / 2.0f;
    const float rightX = icon.Max().x + sideGap;
    const float leftX = icon.x - sideGap - size.x;
    const float belowY = icon.y - gap - size.y;
    const float aboveY = icon.Max().y + gap;
    List<NamePlace> places{{{middleX, belowY, size.x, size.y}},
                           {{rightX, middleY, size.x, size.y}},
                           {{leftX, middleY, size.x, size.y}},
                           {{middleX, aboveY, size.x, size.y}}};
    for (const float share : {0.5f, 1.0f}) {
        const float acrossX = share * size.x / 2.0f;
        const float acrossY = share * icon.height / 2.0f;
        for (const float side : {1.0f, -1.0f}) {
            places.push_back({{middleX + side * acrossX, belowY, size.x, size.y}});
            places.push_back({{rightX, middleY - side * acrossY, size.x, size.y}});
            places.push_back({{leftX, middleY - side * acrossY, size.x, size.y}});
            places.push_back({{middleX + side * acrossX, aboveY, size.x, size.y}});
        }
    }
    for (const NamePlace corner :
         {NamePlace{{rightX, belowY, size.x, size.y}}, NamePlace{{leftX, belowY, size.x, size.y}},
          NamePlace{{rightX, aboveY, size.x, size.y}}, NamePlace{{leftX, aboveY, size.x, size.y}}}) {
        places.push_back(corner);
    }
    const float lineX = icon.Center().x - leaderWidth / 2.0f;
    const float lineY = icon.Center().y - leaderWidth / 2.0f;
    for (float away = gap + step; away <= reach; away += step) {
        places.push_back(
            {{middleX, icon.y - away - size.y, size.x, size.y}, Rect{lineX, icon.y - away, leaderWidth, away}});
        places.push_back(
            {{icon.Max().x + away, middleY, size.x, size.y}, Rect{icon.Max().x, lineY, away, leaderWidth}});
        places.push_back(
            {{icon.x - away - size.x, middleY, size.x, size.y}, Rect{icon.x - away, lineY, away, leaderWidth}});
        places.push_back(
            {{middleX, icon.Max().y + away, size.x, size.y}, Rect{lineX, icon.Max().y, leaderWidth, away}});
    }
    return places;
}

/// How far an area lies from the round icon drawn in that square: 0 where they meet.
float DistanceToIcon(const Rect& area, const Rect& icon) {
    const Vector2 middle = icon.Center();
    const Vector2 nearest{Math::Clamp(middle.x, area.x, area.Max().x), Math::Clamp(middle.y, area.y, area.Max().y)};
    return std::max(0.0f, Vector2::Distance(nearest, middle) - std::min(icon.width, icon.height) / 2.0f);
}

/// A name reads as its own station's when that station's icon is clearly the nearest to it.
bool ReadsAsOwn(const Rect& area, const Rect& ownIcon, const List<Rect>& icons, float margin) {
    const float own = DistanceToIcon(area, ownIcon);
    return std::ranges::all_of(
        icons, [&](const Rect& icon) { return icon == ownIcon || own + margin <= DistanceToIcon(area, icon); });
}

/// A line leaves its icon at the icon's edge: the pixel where they meet does not count as covering that icon.
Rect Shortened(const Rect& leader) {
    constexpr float Margin = 1.0f;  // pixels
    return leader.width < leader.height ? Rect{leader.x, leader.y + Margin, leader.width, leader.height - 2 * Margin}
                                        : Rect{leader.x + Margin, leader.y, leader.width - 2 * Margin, leader.height};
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
    type.Field("LeaderTemplate", &MetroMapNames::LeaderTemplate);
    type.Field("Map", &MetroMapNames::Map);
    type.Field("Gap", &MetroMapNames::Gap);
    type.Field("SideGap", &MetroMapNames::SideGap);
    type.Field("Step", &MetroMapNames::Step);
    type.Field("Reach", &MetroMapNames::Reach);
    type.Field("LeaderWidth", &MetroMapNames::LeaderWidth);
    type.State("names", &MetroMapNames::names);
    type.State("leaders", &MetroMapNames::leaders);
}
REGISTER_CLASS(MetroMapNames);

Rect MetroMapNames::RestingIconOf(const Metro& station) const {
    const SpriteRenderer& icon = *station.MetroMark->DrawedIconSprite();
    const Vector3 middle = icon.WorldBounds().Center;
    // The chosen station swells and shrinks, and its name stays where it is.
    const Vector3 reach = icon.WorldBounds().Extents * station.MetroMark->RestingShare();
    return Rect::FromCorners(Map->PixelOf(middle - reach), Map->PixelOf(middle + reach));
}

List<Rect> MetroMapNames::IconsOnMap(const List<Ref<Metro>>& stations) const {
    List<Rect> icons;
    const Ref<SpriteRenderer> anyStation = stations.empty() ? nullptr : IconOf(stations.front());
    if (!anyStation) {
        return icons;
    }
    const Transform& panel = *anyStation->GetTransform().Parent();
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Ref<SpriteRenderer> icon = panel.Child(index).GetObject().Find<SpriteRenderer>();
        if (!icon || !icon->Sprite || !icon->IsRunning() || icon->Color.a <= 0.0f) {
            continue;
        }
        const auto station =
            std::ranges::find_if(stations, [&](const Ref<Metro>& each) { return IconOf(each) == icon; });
        if (station != stations.end()) {
            icons.push_back(RestingIconOf(**station));
            continue;
        }
        const Bounds bounds = icon->WorldBounds();
        icons.push_back(Rect::FromCorners(Map->PixelOf(bounds.Min()), Map->PixelOf(bounds.Max())));
    }
    return icons;
}

Widget& MetroMapNames::LeaderAt(int index) {
    while (static_cast<int>(leaders.size()) <= index) {
        leaders.push_back(Instantiate(*LeaderTemplate, GetTransform()));
    }
    return *leaders[index];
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
    if (!MetroManager::InstanceExists() || !Map || !Map->MainRect) {
        return;
    }
    const List<Ref<Metro>>& stations = MetroManager::Instance()->Metros;
    // Every icon is kept clear, so that each name reads as its own station's and hides no other mark. A line, being
    // thin, may cross a mark, but no station's icon or name, which it would seem to lead to.
    const List<Rect> icons = IconsOnMap(stations);
    List<Rect> taken = icons;
    List<Rect> named;
    for (const Ref<Metro>& station : stations) {
        if (IconOf(station)) {
            named.push_back(RestingIconOf(*station));
        }
    }
    const Rect map = Map->MainRect->WorldArea();
    const Widget& holder = Widget::Of(GetObject());
    const float pixelsAUnit = holder.LocalToScreen({1.0f, 0.0f}).x - holder.LocalToScreen(Vector2::Zero).x;
    const auto isClearOf = [&](const List<Rect>& others, const Rect& area) {
        return map.Contains(area.Min()) && map.Contains(area.Max()) &&
               std::ranges::none_of(others, [&](const Rect& other) { return other.Overlaps(area); });
    };
    for (const int index : NamingOrder(stations)) {
        Label& name = NameAt(index);
        Widget& leader = LeaderAt(index);
        const Ref<SpriteRenderer> icon = IconOf(stations[index]);
        const Ref<StationName> called = stations[index] ? stations[index]->Find<StationName>() : nullptr;
        name.GetObject().SetActive(icon && called);
        leader.GetObject().SetActive(false);
        if (!icon || !called) {
            continue;
        }
        name.GetObject().SetName(stations[index]->GetObject().Name());
        name.SetText(called->Name);
        const Vector2 size = Widget::Of(name.GetObject()).WorldArea().Size();
        const Rect ownIcon = RestingIconOf(*stations[index]);
        const NameSpacing spacing{Gap * pixelsAUnit, SideGap * pixelsAUnit, Step * pixelsAUnit, Reach * pixelsAUnit,
                                  LeaderWidth * pixelsAUnit};
        const List<NamePlace> places = PlacesBeside(ownIcon, size, spacing);
        const auto isFree = [&](const NamePlace& place) {
            return isClearOf(taken, place.Area) && (!place.Leader || isClearOf(named, Shortened(*place.Leader)));
        };
        // A name beside its icon that lies as near another mark would seem to be that mark's: a line to it is clearer.
        const auto isOwn = [&](const NamePlace& place) {
            return isFree(place) && (place.Leader || ReadsAsOwn(place.Area, ownIcon, icons, Gap * pixelsAUnit / 2.0f));
        };
        auto fitting = std::ranges::find_if(places, isOwn);
        if (fitting == places.end()) {
            fitting = std::ranges::find_if(places, isFree);
        }
        const bool fits = fitting != places.end();
        name.GetObject().SetActive(fits);
        if (!fits) {
            continue;
        }
        // The name's pivot is the middle of its top edge.
        name.GetTransform().SetPosition({fitting->Area.Center().x, fitting->Area.Max().y, 0.0f});
        taken.push_back(fitting->Area);
        named.push_back(fitting->Area);
        if (fitting->Leader) {
            leader.GetObject().SetActive(true);
            leader.SetSize(fitting->Leader->Size() / pixelsAUnit);
            leader.GetTransform().SetPosition({fitting->Leader->Center().x, fitting->Leader->Center().y, 0.0f});
            taken.push_back(*fitting->Leader);
            named.push_back(*fitting->Leader);
        }
    }
}

}  // namespace Game::GlobalComponent
