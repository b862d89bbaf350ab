#include "game/ui/map/MapSpread.h"

#include <algorithm>

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/CircleHighlight.h"
#include "game/ui/map/IconSpread.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/ui/metro/MetroMarkForMiniMap.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

// Sort layers of a line's pieces: under every icon, the waypoint's too.
constexpr float EdgeLayer = 0.1f;
constexpr float LineLayer = 0.2f;
constexpr float PlaceLayer = 0.3f;

constexpr Vector3 FlatOnTheMap{90.0f, 0.0f, 0.0f};
/// How far under the hero's icon the ring of a waypoint set on a mark is drawn.
constexpr float RingUnderHero = 0.5f;
/// How far round the station that the hero is at, in the metro, other icons keep off, as a share of its icon's size:
/// room for its name beside it, where he reads where he is.
constexpr float RoomForTheName = 2.4f;

/// The renderer of the pulsing ring round a mark's icon, when it has one.
Ref<Renderer> RingOf(const MarkForMiniMap& mark) {
    const Ref<SpriteRenderer> icon = mark.DrawedIconSprite();
    const Ref<CircleHighlight> ring = icon ? icon->FindInChildren<CircleHighlight>(Inactive::Include) : nullptr;
    return ring ? ring->m_Renderer : nullptr;
}

Ref<MarkForMiniMap> MarkOn(const Ref<SceneObject>& object) {
    return object ? object->Find<MarkForMiniMap>() : nullptr;
}

/// The round that an icon covers as drawn on its place, as it rests: a badge, or a pin from its head to its point,
/// which must not lie on another icon either.
IconDisc DiscOf(const MarkForMiniMap& mark) {
    const SpriteRenderer& icon = *mark.DrawedIconSprite();
    const Bounds drawn = icon.WorldBounds();
    const Vector3 fromPivot = drawn.Center - icon.GetTransform().Position();
    const Vector3 home = mark.PlaceOnMap(mark.SortLayer) + fromPivot;
    return {home.XZ(), std::max(drawn.Extents.x, drawn.Extents.z) * mark.RestingShare()};
}

}  // namespace

void MapSpread::Describe(TypeBuilder<MapSpread>& type) {
    type.Field("Map", &MapSpread::Map);
    type.Field("LineImage", &MapSpread::LineImage);
    type.Field("PlaceImage", &MapSpread::PlaceImage);
    type.Field("LineEdge", &MapSpread::LineEdge);
    type.Field("Gap", &MapSpread::Gap);
    type.Field("LineWidth", &MapSpread::LineWidth);
    type.Field("EdgeWidth", &MapSpread::EdgeWidth);
    type.Field("PlaceSize", &MapSpread::PlaceSize);
    type.Field("ShortestLine", &MapSpread::ShortestLine);
    type.State("isSpread", &MapSpread::isSpread);
}
REGISTER_CLASS(MapSpread);

void MapSpread::OnFrame() {
    if (!Map || !Map->WorldSpace) {
        return;
    }
    if (!Map->IsFullScreen) {
        PutBack();
        return;
    }
    List<Ref<MarkForMiniMap>> marks;
    for (const Ref<MarkForMiniMap>& mark : FindAllInScene<MarkForMiniMap>()) {
        if (mark->IsIconShown() && !mark->IsGround) {
            marks.push_back(mark);
        }
    }
    Spread(marks);
    DrawTies(marks);
}

std::pair<Ref<MarkForMiniMap>, Ref<MarkForMiniMap>> MapSpread::WaypointOnAMark(
    const List<Ref<MarkForMiniMap>>& marks) const {
    const Ref<MarkForMiniMap> waypoint = MarkOn(Map->UserMark);
    const Ref<MarkForMiniMap> carrier = Map->WaypointOn();
    const auto isShown = [&](const Ref<MarkForMiniMap>& mark) {
        return mark && std::ranges::find(marks, mark) != marks.end();
    };
    if (!isShown(waypoint) || !isShown(carrier)) {
        return {};
    }
    return {waypoint, carrier};
}

void MapSpread::Spread(const List<Ref<MarkForMiniMap>>& marks) {
    const Ref<MarkForMiniMap> hero = MarkOn(Map->PlayerMark);
    const auto [waypoint, carrier] = WaypointOnAMark(marks);
    // Down in the metro the hero is at his station, and his arrow goes with its icon, which is drawn over it: left
    // where it was, with the station pushed off, it stood on its own a street or two away from the yellow icon that the
    // hint tells him he is at. Nor does his arrow push the station aside, out of its street or into the sea: it takes
    // no part in the spreading, and the station stands still in his place, as his arrow does in the street.
    const Ref<MarkForMiniMap> station = HerosStation(marks);
    List<Ref<MarkForMiniMap>> spread;
    List<IconDisc> discs;
    for (const Ref<MarkForMiniMap>& mark : marks) {
        if (mark == waypoint || (station && mark == hero)) {
            continue;
        }
        IconDisc disc = DiscOf(*mark);
        disc.Fixed = mark == (station ? station : hero);
        if (mark == station) {
            disc.Radius *= RoomForTheName;
        }
        spread.push_back(mark);
        discs.push_back(disc);
    }
    const List<Vector2> moves = SpreadApart(discs, Gap * Map->MiniMapCamera->OrthographicSize);
    for (size_t index = 0; index < spread.size(); ++index) {
        spread[index]->SetSpread(moves[index]);
    }
    if (station) {
        hero->SetSpread(station->IconMiddle().XZ() - hero->PlaceOnMap(hero->SortLayer).XZ());
    }
    if (waypoint) {
        RingRound(*waypoint, *carrier);
    } else {
        ShowPin(MarkOn(Map->UserMark));
    }
    isSpread = true;
}

Ref<MarkForMiniMap> MapSpread::HerosStation(const List<Ref<MarkForMiniMap>>& marks) const {
    const Ref<MarkForMiniMap> hero = MarkOn(Map->PlayerMark);
    if (!hero || std::ranges::find(marks, hero) == marks.end() ||
        !Character::PlayerInteractionsManager::Instance()->IsPlayerInMetro() ||
        !GlobalComponent::MetroManager::InstanceExists()) {
        return nullptr;
    }
    const Ref<GlobalComponent::Metro> current = GlobalComponent::MetroManager::Instance()->CurrentMetro;
    const Ref<MarkForMiniMap> station = current ? current->MetroMark : nullptr;
    return station && std::ranges::find(marks, station) != marks.end() ? station : nullptr;
}

void MapSpread::PutBack() {
    if (!isSpread) {
        return;
    }
    for (const Ref<MarkForMiniMap>& mark : FindAllInScene<MarkForMiniMap>(Inactive::Include)) {
        mark->SetSpread(Vector2::Zero);
    }
    for (const Tie& tie : ties) {
        Hide(tie);
    }
    ShowPin(MarkOn(Map->UserMark));
    isSpread = false;
}

void MapSpread::RingRound(MarkForMiniMap& waypoint, const MarkForMiniMap& carrier) {
    // The waypoint's pulsing ring lies round the icon, centred on its middle, and its pin gives way to the icon that
    // it would only hide; a tap there is for the icon. With no pin left to hide anything, the ring is drawn over the
    // icons round it, which would otherwise cover it, and under the hero's own arrow.
    HidePin(waypoint);
    const Ref<Renderer> ring = RingOf(waypoint);
    if (!waypointResting) {
        waypointResting = Resting{waypoint.SortLayer, ring ? ring->SortingOrder : 0};
    }
    const Ref<MarkForMiniMap> hero = MarkOn(Map->PlayerMark);
    waypoint.SetSortLayer(hero ? hero->SortLayer - RingUnderHero : waypointResting->Layer);
    if (ring) {
        // Rings are drawn before every icon; this one takes its turn among them, by its height.
        ring->SortingOrder = MarkForMiniMap::IconSortingOrder;
    }
    const Vector3 pivot = waypoint.PlaceOnMap(waypoint.SortLayer);
    waypoint.SetSpread(carrier.IconMiddle().XZ() - pivot.XZ());
}

void MapSpread::HidePin(MarkForMiniMap& waypoint) {
    if (waypoint.DrawedIconSprite() && waypoint.DrawedIconSprite()->IsEnabled()) {
        waypoint.DrawedIconSprite()->SetEnabled(false);
    }
}

void MapSpread::ShowPin(const Ref<MarkForMiniMap>& waypoint) {
    if (!waypoint) {
        return;
    }
    if (waypointResting) {
        waypoint->SetSortLayer(waypointResting->Layer);
        if (const Ref<Renderer> ring = RingOf(*waypoint)) {
            ring->SortingOrder = waypointResting->RingOrder;
        }
        waypointResting.reset();
    }
    if (waypoint->DrawedIconSprite() && !waypoint->DrawedIconSprite()->IsEnabled()) {
        waypoint->DrawedIconSprite()->SetEnabled(true);
    }
}

void MapSpread::DrawTies(const List<Ref<MarkForMiniMap>>& marks) {
    const float size = Map->MiniMapCamera->OrthographicSize;
    const auto [waypoint, carrier] = WaypointOnAMark(marks);
    const auto isTied = [&](const Ref<MarkForMiniMap>& mark) {
        const bool isFar = mark->Spread().Length() >= ShortestLine * DiscOf(*mark).Radius * 2.0f;
        return mark != waypoint && isFar;
    };
    for (const Ref<MarkForMiniMap>& mark : marks) {
        if (isTied(mark)) {
            Draw(TieOf(mark), size);
        }
    }
    for (const Tie& tie : ties) {
        if (!tie.Mark || std::ranges::find(marks, tie.Mark) == marks.end() || !isTied(tie.Mark)) {
            Hide(tie);
        }
    }
}

void MapSpread::Hide(const Tie& tie) {
    for (const Ref<SpriteRenderer>& piece : {tie.Edge, tie.Line, tie.Place}) {
        piece->GetObject().SetActive(false);
    }
}

void MapSpread::Draw(Tie& tie, float size) {
    const MarkForMiniMap& mark = *tie.Mark;
    const Vector3 move{mark.Spread().x, 0.0f, mark.Spread().y};
    const Quaternion along = Quaternion::LookRotation(move) * Quaternion::Euler(FlatOnTheMap);
    const auto lay = [&](SpriteRenderer& piece, float layer, float width) {
        const Vector3 place = mark.PlaceOnMap(layer);
        piece.GetTransform().SetPositionAndRotation(place + move / 2.0f, along);
        piece.GetTransform().SetLocalScale({width, move.Length(), 1.0f});
        piece.GetObject().SetActive(true);
    };
    lay(*tie.Edge, EdgeLayer, EdgeWidth * size);
    lay(*tie.Line, LineLayer, LineWidth * size);
    tie.Line->Color = mark.Color.WithAlpha(1.0f);
    tie.Place->GetTransform().SetPositionAndRotation(mark.PlaceOnMap(PlaceLayer), Quaternion::Euler(FlatOnTheMap));
    tie.Place->GetTransform().SetLocalScale(Vector3::One * (PlaceSize * size));
    tie.Place->Color = mark.Color.WithAlpha(1.0f);
    tie.Place->GetObject().SetActive(true);
}

MapSpread::Tie& MapSpread::TieOf(const Ref<MarkForMiniMap>& mark) {
    if (const auto tie = std::ranges::find(ties, mark, &Tie::Mark); tie != ties.end()) {
        return *tie;
    }
    // A line is drawn again for a mark that has gone.
    if (const auto free = std::ranges::find_if(ties, [](const Tie& tie) { return !tie.Mark; }); free != ties.end()) {
        free->Mark = mark;
        return *free;
    }
    SpriteRenderer& edge = MakePiece("Edge", LineImage);
    edge.Color = LineEdge;
    ties.push_back({mark, edge, MakePiece("Line", LineImage), MakePiece("Place", PlaceImage)});
    return ties.back();
}

SpriteRenderer& MapSpread::MakePiece(const char* name, Ref<Sprite> image) {
    if (!holder) {
        // Not an icon among the map's icons, which taps and the stations' names look through.
        holder = SceneObject::Create("SpreadLines", Map->WorldSpace->GetTransform());
        holder->SetLayer(MarkForMiniMap::MMLayer);
    }
    SceneObject& object = SceneObject::Create(name, holder->GetTransform());
    object.SetLayer(MarkForMiniMap::MMLayer);
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.Sprite = image;
    return renderer;
}

}  // namespace Game::MiniMap2
