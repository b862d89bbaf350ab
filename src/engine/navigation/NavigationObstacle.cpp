#include "engine/navigation/NavigationObstacle.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Essentials.h"

namespace Engine {

void NavigationObstacle::Describe(TypeBuilder<NavigationObstacle>& type) {
    type.Priority(Priority::EngineParts);
    type.Field("Center", &NavigationObstacle::Center);
    type.Field("Size", &NavigationObstacle::Size);
}
REGISTER_CLASS(NavigationObstacle);

ObstacleBox NavigationObstacle::WorldBox() const {
    const Pose& pose = GetTransform().WorldPose();
    const float yaw = pose.Rotation.EulerAngles().y;
    // The carved box stands upright, so it has to enclose one that leans or lies on its side.
    const Pose leaning{Vector3::Zero, Quaternion::Euler(0.0f, -yaw, 0.0f) * pose.Rotation, pose.Scale};
    return {pose.TransformPoint(Center), Bounds{Vector3::Zero, Size / 2.0f}.Transformed(leaning).Extents, yaw};
}

void NavigationObstacle::Carve() {
    carved = WorldBox();
    SystemOf<NavigationSystem>().SetObstacle(InstanceNumber(), carved);
}

void NavigationObstacle::OnFrame() {
    // A car rocks on its springs all the time, which is not worth rebuilding tiles for.
    constexpr float NoticedMetres = 0.15f;
    const ObstacleBox box = WorldBox();
    const float swept = std::abs(Math::DeltaAngle(box.Yaw, carved.Yaw)) * Math::DegreesToRadians * box.Extents.Length();
    if (Vector3::Distance(box.Center, carved.Center) + Vector3::Distance(box.Extents, carved.Extents) + swept >
        NoticedMetres) {
        Carve();
    }
}

void NavigationObstacle::OnDisable() {
    SystemOf<NavigationSystem>().SetObstacle(InstanceNumber(), std::nullopt);
}

}  // namespace Engine
