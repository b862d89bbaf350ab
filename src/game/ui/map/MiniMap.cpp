/*
 * Runs the map's camera, its ground plane and its waypoint. On creation it builds a textured plane
 * on the map's own layer; after that the small map is moved in `OnAfterFrame` and the full one in
 * `OnFrame`, with `IsFullScreen` choosing between them. Taps come in as offsets from the camera,
 * are matched to an icon and its mark where there is one, and otherwise go down as rays against
 * the colliders in the camera's culling mask. `SetWaypointAt` builds on `PointedAt` and
 * `LocateUserMark`, and remembers the mark so that `WaypointOn` can tell later whether it still
 * stands there.
 */
#include "game/ui/map/MiniMap.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/ui/map/CircleHighlight.h"
#include "game/ui/map/MapFraming.h"
#include "game/ui/map/MapIconsAt.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

constexpr float PlaneSide = 10.0f;
constexpr float PlaneHeightScale = 0.1f;
constexpr float WaypointClearingRange = 64.0f;
/// Close enough on the ground, on foot or at the wheel, for the waypoint to have done its work.
constexpr float WaypointReachedRange = 20.0f;

/// Its picture is upside down, and comes right when the plane is turned about.
Mesh& CreatePlaneMesh() {
    MeshData data;
    // The corners run against the picture: uv (0, 0) lands at x = 5, z = 5 and uv (1, 1) at x =
    // -5, z = -5. The half turn in `CreateMapPlane` brings uv (0, 0) to the low corner and uv (1,
    // 1) to the high one.
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vertex& corner = data.Vertices.emplace_back();
        corner.Position = Vector3{0.5f - uv.x, 0.0f, 0.5f - uv.y} * PlaneSide;
        corner.Normal = Vector3::Up;
        corner.Uv = uv;
    }
    // Two triangles share the diagonal from corner 0 to corner 2. Both wind the same way, with the
    // cross product of their edges pointing up like the normals; swapping two indices would turn
    // one of them over.
    data.Indices = {0, 1, 2, 0, 2, 3};
    return Mesh::Create(std::move(data));
}

void TurnToHeadingOf(const Picture& picture, const SceneObject& object) {
    // A heading grows clockwise seen from above, while a turn about the picture's z axis grows
    // anticlockwise, hence the minus: a heading of 90, east, becomes -90 and points the picture
    // right on a map with north up.
    picture.GetTransform().SetEulerAngles({0.0f, 0.0f, -object.GetTransform().EulerAngles().y});
}

}  // namespace

void MiniMap::Describe(TypeBuilder<MiniMap>& type) {
    type.Field("Target", &MiniMap::Target);
    type.Field("GameCamera", &MiniMap::GameCamera);
    type.Field("MiniMapCamera", &MiniMap::MiniMapCamera);
    type.Field("WorldSpace", &MiniMap::WorldSpace);
    type.Field("PlayerIcon", &MiniMap::PlayerIcon);
    type.Field("VisibleAreaImage", &MiniMap::VisibleAreaImage);
    type.Field("MapPlaneShader", &MiniMap::MapPlaneShader);
    type.Field("MiniMapOrthographicSize", &MiniMap::MiniMapOrthographicSize);
    type.Field("FullMapOrthographicSize", &MiniMap::FullMapOrthographicSize);
    type.Field("m_HighLightPrefab", &MiniMap::m_HighLightPrefab);
    type.Field("ScrollSpeed", &MiniMap::ScrollSpeed);
    type.Field("ZoomSpeed", &MiniMap::ZoomSpeed);
    type.Field("MinOrthographicSize", &MiniMap::MinOrthographicSize);
    type.Field("UserMark", &MiniMap::UserMark);
    type.Field("PlayerMark", &MiniMap::PlayerMark);
    type.Field("MapTexture", &MiniMap::MapTexture);
    type.Field("IsFullScreen", &MiniMap::IsFullScreen);
    type.Field("AdvancedSnapshotData", &MiniMap::AdvancedSnapshotData);
    type.Field("tintColor", &MiniMap::tintColor);
    type.Field("specularColor", &MiniMap::specularColor);
    type.Field("emessiveColor", &MiniMap::emessiveColor);
    type.Method("SetTarget", &MiniMap::SetTarget);
    type.Method("ResetTarget", &MiniMap::ResetTarget);
    type.Method("ChangeMapSize", &MiniMap::ChangeMapSize);
    type.Method("LocateUserMark", &MiniMap::LocateUserMark);
    type.Property("WaypointOn", &MiniMap::WaypointOn);
    type.Method("MarkOnClick", &MiniMap::MarkOnClick);
    type.Method("IconUnder", &MiniMap::IconUnder);
    type.Method("PointedAt", &MiniMap::PointedAt);
}
REGISTER_CLASS(MiniMap);

// A search that finds nothing leaves the reference empty, so the next call searches the scene
// again.
Ref<MiniMap> MiniMap::Instance() {
    if (!instance) {
        instance = FindInScene<MiniMap>();
    }
    return instance;
}

// Needs the player manager and its player to be there already, as neither is checked.
Ref<SceneObject> MiniMap::firstTarget() {
    return Character::PlayerManager::Instance()->Player->GetObject();
}

void MiniMap::OnCreate() {
    // The number is shared by all maps and looked up while it is still negative. It has to be
    // known before `CreateMapPlane` puts the plane on that layer.
    if (miniMapLayerNumber < 0) {
        miniMapLayerNumber = Layers::Index(MiniMapLayerName);
    }
    // A map that is already known keeps its place; one created later does not push it out.
    if (!instance) {
        instance = this;
    }
    MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    // This mark belongs to the full map, and stays hidden until `ChangeMapSize` opens that.
    PlayerMark->SetActive(false);
    CreateMapPlane();
}

void MiniMap::CreateMapPlane() {
    Material& material = Material::Create(MapPlaneShader);
    material.MainTexture = MapTexture;
    material.Color = tintColor;
    material.SetColor(ShaderSpecularColorPropertyName, specularColor);
    material.SetColor(ShaderEmissionPropertyName, emessiveColor);

    // The mesh is 10 units wide, so the scale is a tenth of the world's size: a world of 4000 by
    // 3000 gives 400 and 300. The widget lies flat, so its y size becomes the plane's z scale.
    const Vector2 span = WorldSpace->Size() / PlaneSide;
    SceneObject& plane = SceneObject::Create("MapPlane");
    plane.SetLayer(miniMapLayerNumber);
    plane.GetTransform().SetLocalPose({WorldSpace->GetTransform().LocalPosition(),
                                       Quaternion::Euler({0.0f, 180.0f, 0.0f}),
                                       {span.x, PlaneHeightScale, span.y}});
    MeshRenderer& renderer = plane.Add<MeshRenderer>();
    renderer.Mesh = CreatePlaneMesh();
    renderer.Material = material;
    renderer.CastsShadows = false;
    // Gives the rays of taps something to hit where there is no icon. The size is in the mesh's
    // units and grows with the plane's scale, so it covers the whole world, and its height of 1
    // shrinks to 0.1.
    plane.Add<BoxCollider>([](BoxCollider& ground) { ground.SetSize({PlaneSide, 1.0f, PlaneSide}); });
}

void MiniMap::OnFrame() {
    if (Target && IsFullScreen) {
        ControlFullMap();
    }
}

void MiniMap::OnAfterFrame() {
    // The view turns after the frame, so the cone is turned with it only then, or it would lag a frame behind.
    if (Target && !IsFullScreen) {
        FollowTarget();
        ClearReachedWaypoint();
    }
    if (Input::KeyDown("Space")) {
        // The rays of taps use this same mask, so from here on they too meet nothing but the map's
        // layer.
        MiniMapCamera->CullingMask = LayerMask::OfLayer(miniMapLayerNumber);
    }
}

void MiniMap::FollowTarget() {
    // The height is dropped, so that a target on a roof or in the air does not lift the map's
    // camera, which hangs below this object.
    GetTransform().SetPosition(Target->GetTransform().Position().WithY(0.0f));
    TurnToHeadingOf(*PlayerIcon, *Target);
    TurnToHeadingOf(*VisibleAreaImage, *GameCamera);
}

/// A waypoint that the hero has come to has nothing more to show, and would only stand in the way of the next.
void MiniMap::ClearReachedWaypoint() {
    if (!UserMark->IsSwitchedOn()) {
        return;
    }
    // Measured on the ground, because the waypoint lies on the map far below the streets and its
    // height would count as distance.
    const Vector2 target = Target->GetTransform().Position().XZ();
    if (Vector2::Distance(target, UserMark->GetTransform().Position().XZ()) < WaypointReachedRange) {
        UserMark->SetActive(false);
    }
}

void MiniMap::ControlFullMap() {
    const Vector2 scroll{VirtualInput::Axis(HorizontalScrollAxis), VirtualInput::Axis(VerticalScrollAxis)};
    // The last limit is half the world's width plus the border: 2000 + 1000 = 3000 for a world
    // 4000 wide.
    const MapLimits limits{WorldSpace->GetTransform().Position(), MinOrthographicSize,
                           WorldSpace->Size().x / 2.0f + AdditionalBorderSize};
    const MapFraming framing = PanAndZoom({GetTransform().Position(), MiniMapCamera->OrthographicSize},
                                          scroll * ScrollSpeed, VirtualInput::Axis(ZoomAxis) * ZoomSpeed, limits);
    // The position and the camera's size are themselves the state of panning and zooming: the next
    // frame starts from what is written here.
    GetTransform().SetPosition(framing.Center);
    MiniMapCamera->OrthographicSize = framing.Size;
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    // Each change starts again from the set size, so a zoom that the player chose is not kept. The
    // position is left alone: the full map opens where the small one was, and the small one finds
    // its target again in `OnAfterFrame`.
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    // The hero's mark is placed once, as the map opens, and before it is shown. Without a target
    // it appears where it last stood.
    if (fullScreen && Target) {
        const Transform& target = Target->GetTransform();
        PlayerMark->GetTransform().SetPosition(target.Position());
        PlayerMark->Find<MarkForMiniMap>()->RotateIcon(target.EulerAngles());
    }
    PlayerMark->SetActive(fullScreen);
}

void MiniMap::LocateUserMark(Vector3 offset) {
    if (Character::PlayerInteractionsManager::Instance()->IsPlayerInMetro()) {
        return;
    }
    // Forgotten first, so that a waypoint set by a direct call belongs to no mark. `SetWaypointAt`
    // therefore has to fill it in after this call, not before.
    waypointOn = nullptr;
    // With traffic the ray starts at the road or pavement point, otherwise at the height of the
    // camera. If it meets nothing within the far clip distance, the waypoint stays as it was.
    const Vector3 origin = FindClosestTrafficPoint(MiniMapCamera->GetTransform().Position() + offset);
    const auto hit = Physics::Raycast({origin, Vector3::Down}, MiniMapCamera->FarClip, MiniMapCamera->CullingMask);
    if (!hit) {
        return;
    }
    // The ray may have met an icon, high above the plane: only the distance on the ground counts.
    Transform& waypoint = UserMark->GetTransform();
    // A tap 50 m from a waypoint that shows clears it, while one at 64 m or more moves it. A
    // hidden waypoint is never cleared, only placed anew.
    const bool isOnWaypoint = UserMark->IsSwitchedOn() &&
                              Vector2::Distance(hit->Point.XZ(), waypoint.Position().XZ()) < WaypointClearingRange;
    if (!isOnWaypoint) {
        waypoint.SetPosition(hit->Point);
    }
    UserMark->SetActive(!isOnWaypoint);
}

Vector3 MiniMap::FindClosestTrafficPoint(Vector3 location) {
    using Traffic::TrafficManager;
    if (!TrafficManager::HasInstance() || !TrafficManager::Instance()->Awaked()) {
        return location;
    }
    const auto road = TrafficManager::Instance()->FindClosestRoadPointFullSearch(location);
    const auto pavement = TrafficManager::Instance()->FindClosestPedestrianPointFullSearch(location);
    // When one search finds nothing, the other's point is used however far off it is; when both
    // fail, the location comes back unchanged.
    if (!road || !pavement) {
        const auto only = road ? road : pavement;
        return only ? only->Point : location;
    }
    // Squared lengths order the same way as lengths and need no root: a road 3 m off beats a
    // pavement 4 m off, 9 against 16. On a tie the pavement is taken.
    const bool isRoadCloser = (road->Point - location).LengthSquared() < (pavement->Point - location).LengthSquared();
    return isRoadCloser ? road->Point : pavement->Point;
}

Ref<SceneObject> MiniMap::IconUnder(Vector3 offset) const {
    const Ref<MarkForMiniMap> hero = PlayerMark->Find<MarkForMiniMap>();
    const Vector3 point = MiniMapCamera->GetTransform().Position() + offset;
    const Ref<SpriteRenderer> seen =
        IconSeenAt(WorldSpace->GetTransform(), point.XZ(), hero ? hero->DrawedIconSprite().Get() : nullptr);
    if (!seen) {
        return nullptr;
    }
    return seen->GetObject();
}

Ref<MarkForMiniMap> MiniMap::MarkUnder(Vector3 offset) const {
    const Ref<SceneObject> icon = IconUnder(offset);
    if (!icon) {
        return nullptr;
    }
    // An icon does not lead back to its mark here, so the marks are searched for the one that
    // draws this very object. Marks without a drawn icon are skipped, and an icon that no mark
    // draws gives none.
    for (const Ref<MarkForMiniMap>& mark : FindAllInScene<MarkForMiniMap>()) {
        if (mark->DrawedIconSprite() && &mark->DrawedIconSprite()->GetObject() == icon.Get()) {
            return mark;
        }
    }
    return nullptr;
}

Vector3 MiniMap::PointedAt(Vector3 offset) const {
    // An icon stands for its mark's place, though a pin's picture stands above it and a crowded map moves it aside.
    const Ref<MarkForMiniMap> mark = MarkUnder(offset);
    if (!mark) {
        return offset;
    }
    // Adding this offset to the camera's position gives back the mark's place on the ground: with
    // the camera at x = 100 and the mark at x = 130 it is 30.
    return (mark->GetTransform().Position() - MiniMapCamera->GetTransform().Position()).WithY(0.0f);
}

void MiniMap::SetWaypointAt(Vector3 offset) {
    // In the metro a tap chooses a station, and the waypoint stays where it was set before.
    if (Character::PlayerInteractionsManager::Instance()->IsPlayerInMetro()) {
        return;
    }
    // Looked up before the waypoint moves or hides, since that changes which icons lie under the
    // finger.
    const Ref<MarkForMiniMap> mark = MarkUnder(offset);
    LocateUserMark(PointedAt(offset));
    waypointOn = UserMark->IsSwitchedOn() ? mark : nullptr;
    // This is the mark's own place, not the waypoint's, which may have been drawn to a road
    // nearby; `WaypointOn` compares it with where the mark is then.
    waypointOnPlace = mark ? mark->GetTransform().Position() : Vector3::Zero;
}

Ref<MarkForMiniMap> MiniMap::WaypointOn() const {
    // A mark that moves on, as a job's target does, leaves the waypoint where it was set.
    const bool standsThere = waypointOn && waypointOn->GetTransform().Position().Approximately(waypointOnPlace);
    return standsThere ? waypointOn : nullptr;
}

void MiniMap::MarkOnClick(Vector3 offset) {
    if (const Ref<SceneObject> icon = IconUnder(offset)) {
        if (const Ref<MarkButton> button = icon->Find<MarkButton>()) {
            button->OnMarkClick();
        }
        return;
    }
    const Ray tap{MiniMapCamera->GetTransform().Position() + offset, Vector3::Down};

    // Beside the icons, tap areas are larger than they are, so those of neighbours overlap.
    Ref<MarkButton> nearest;
    float nearestDistance = Math::Infinity;
    for (const auto& hit : Physics::RaycastAll(tap, MiniMapCamera->FarClip, MiniMapCamera->CullingMask)) {
        const Ref<MarkButton> button = hit.GetObject().Find<MarkButton>();
        // The nearest centre wins: of two areas hit 12 and 5 units from their objects' positions,
        // the second is clicked. The map plane may be hit as well, but carries no button and drops
        // out.
        const float distance = Vector3::Distance(hit.Point, hit.GetObject().GetTransform().Position());
        if (button && distance < nearestDistance) {
            nearest = button;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        nearest->OnMarkClick();
    }
}

}  // namespace Game::MiniMap2
