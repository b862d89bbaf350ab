#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/map/AdvancedSnapshotData.h"

namespace Engine {
class Camera;
class Picture;
class Texture;
class Widget;
}  // namespace Engine

namespace Game::MiniMap2 {

class CircleHighlight;
class MarkForMiniMap;

/// The map, small or full: a camera that looks straight down on a picture of the city, which lies below the streets on
/// a layer of its own. North is up. The small map follows its target; the full one is panned and zoomed by the player.
class MiniMap final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MiniMap>& type);

    static constexpr float AdditionalBorderSize = 1000.0f;  ///< metres that the full map may show beyond the world
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr const char* ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr const char* ShaderEmissionPropertyName = "_Emission";
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";

    /// None when no loaded scene has one.
    static Engine::Ref<MiniMap> Instance();

    Engine::Ref<Engine::SceneObject> Target;        ///< the hero, or what he drives
    Engine::Ref<Engine::SceneObject> GameCamera;    ///< whose heading the view cone shows
    Engine::Ref<Engine::Camera> MiniMapCamera;      ///< orthographic, on a child
    Engine::Ref<Engine::Widget> WorldSpace;         ///< lies flat and spans the city, a unit to the metre
    Engine::Ref<Engine::Picture> PlayerIcon;        ///< the arrow in the middle of the small map
    Engine::Ref<Engine::Picture> VisibleAreaImage;  ///< the view cone
    std::string MapPlaneShader = "Unlit";
    float MiniMapOrthographicSize = 120.0f;  ///< metres from the middle of the map to its top
    float FullMapOrthographicSize = 550.0f;  ///< the same, when the full map opens
    Engine::Ref<CircleHighlight> m_HighLightPrefab;
    float ScrollSpeed = 2.0f;                     ///< half heights of the map for each unit of a scroll axis
    float ZoomSpeed = 10.0f;                      ///< metres for each unit of the zoom axis
    float MinOrthographicSize = 250.0f;           ///< the closest zoom of the full map
    Engine::Ref<Engine::SceneObject> UserMark;    ///< the waypoint
    Engine::Ref<Engine::SceneObject> PlayerMark;  ///< the hero on the full map
    Engine::Ref<Engine::Texture> MapTexture;
    bool IsFullScreen = false;
    MiniMap2::AdvancedSnapshotData AdvancedSnapshotData;
    Engine::Color tintColor{1.0f, 1.0f, 1.0f, 0.9f};
    Engine::Color specularColor{1.0f, 1.0f, 1.0f, 0.9f};
    Engine::Color emessiveColor{0.0f, 0.0f, 0.0f, 0.9f};

    void SetTarget(Engine::Ref<Engine::SceneObject> target) { Target = target; }

    /// Follows the hero again.
    void ResetTarget() { Target = firstTarget(); }
    static Engine::Ref<Engine::SceneObject> firstTarget();

    void ChangeMapSize(bool fullScreen);

    // An offset is in metres from the middle of the map.

    /// Puts the waypoint on the nearest road or pavement, or clears it if it is about there already.
    void LocateUserMark(Engine::Vector3 offset);

    /// Clicks the icon at that place, if there is one. A tap on an icon that shows is for that icon alone, even where a
    /// clickable one's wider tap area lies beneath it.
    void MarkOnClick(Engine::Vector3 offset);

    /// The icon that a finger there touches: the one seen on top, but the hero's own, which marks no place to go.
    Engine::Ref<Engine::SceneObject> IconUnder(Engine::Vector3 offset) const;

    /// Where a tap there points: at the place of the mark whose icon it touches, else at the ground under the finger.
    Engine::Vector3 PointedAt(Engine::Vector3 offset) const;

    /// The mark whose icon a finger there touches, but the hero's own.
    Engine::Ref<MarkForMiniMap> MarkUnder(Engine::Vector3 offset) const;

    /// A tap that sets or clears the waypoint: at the place that it points at, remembering the mark that it was set on.
    void SetWaypointAt(Engine::Vector3 offset);

    /// The mark that the waypoint was set on by a tap on its icon, while it stands there; else none.
    Engine::Ref<MarkForMiniMap> WaypointOn() const;

    /// The location itself until the traffic has its lanes.
    static Engine::Vector3 FindClosestTrafficPoint(Engine::Vector3 location);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void CreateMapPlane();
    void FollowTarget();
    void ClearReachedWaypoint();
    void ControlFullMap();

    Engine::Ref<MarkForMiniMap> waypointOn;
    Engine::Vector3 waypointOnPlace;  ///< where that mark stood when the waypoint was set on it

    static inline Engine::Ref<MiniMap> instance;
    static inline int miniMapLayerNumber = -1;
};

}  // namespace Game::MiniMap2
