#include "game/ui/effects/BeaconSpread.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void BeaconSpread::Describe(TypeBuilder<BeaconSpread>& type) {
    type.Field("Circle", &BeaconSpread::Circle);
    type.Field("Hover", &BeaconSpread::Hover);
}
REGISTER_CLASS(BeaconSpread);

void BeaconSpread::OnCreate() {
    if (Circle) {
        circleHeight = Circle->LocalScale().y;
    }
}

void BeaconSpread::OnAfterFrame() {
    const float scale = GetTransform().WorldScale().y;
    if (scale == appliedScale || scale <= 0.0f) {
        return;
    }
    appliedScale = scale;
    if (Circle) {
        const Vector3 circle = Circle->LocalScale();
        Circle->SetLocalScale({circle.x, circleHeight / scale, circle.z});
    }
    if (Hover) {
        Hover->SetLocalScale(Vector3::One / scale);
    }
}

}  // namespace Game
