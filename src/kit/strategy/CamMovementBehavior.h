#pragma once

#include "engine/scene/Component.h"

namespace Game::Kit::Strategy {

class SelectionBehavior;

enum class ControllerType { DungeonCrawlerToggle, RealTimeStratToggle };

/// An isometric view of the point where its object starts. W, A, S, D and the screen's edges pan, Q and E turn, the
/// wheel zooms, and Escape drops the selection. Speeds are per sixtieth of a second.
class CamMovementBehavior final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CamMovementBehavior>& type);

    Engine::Ref<SelectionBehavior> Selection;
    float zoom_distance = 320.0f;
    std::string FollowToggleKey = "Space";
    ControllerType ControllerToggleType = ControllerType::RealTimeStratToggle;
    bool EnableMouseScroll = false;
    float ScreenMovementBuffer = 5.0f;  ///< pixels
    float MinZoomDistance = 20.0f;
    float MaxZoomDistance = 400.0f;
    float MoveToSpeed = 3.0f;
    float ZoomSpeed = 3.0f;
    float RotateSpeed = 3.0f;  ///< degrees

    /// Each axis is -1, 0 or 1, by the edge that the pointer is at.
    Engine::Vector2 EdgeScroll() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Zoom(float ticks);
    void Pan(float ticks);

    Engine::Vector3 targetPoint;
    float yaw = 45.0f;
    bool isFollowing = false;
    bool scrollsAtEdges = false;
};

}  // namespace Game::Kit::Strategy
