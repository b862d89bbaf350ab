/*
 * Fits the circle and the hover to the object's scale after each frame, by dividing that scale out
 * of their local scales, and does so again only when the scale or the radius has changed.
 */
#include "game/ui/effects/BeaconSpread.h"

#include "engine/scene/Essentials.h"
#include "game/quest/QwestStart.h"

using namespace Engine;

namespace Game {

void BeaconSpread::Describe(TypeBuilder<BeaconSpread>& type) {
    type.Field("Circle", &BeaconSpread::Circle);
    type.Field("Hover", &BeaconSpread::Hover);
    type.State("CircleRadius", &BeaconSpread::CircleRadius);
}
REGISTER_CLASS(BeaconSpread);

void BeaconSpread::OnCreate() {
    if (Circle) {
        circleHeight = Circle->LocalScale().y;
        circleWidth = Circle->LocalScale().x;
    }
}

void BeaconSpread::OnAfterFrame() {
    if (const Ref<Quests::QwestStart> start = Find<Quests::QwestStart>()) {
        // The lower bound keeps the circle from shrinking to nothing: for a half width of 0.3, an
        // opening distance of 2 gives 1.7, but one of 0.5 gives 0.3 and not 0.2.
        CircleRadius =
            std::max(start->OpensAt() - Quests::QwestStart::HeroHalfWidth, Quests::QwestStart::HeroHalfWidth);
    }
    const float scale = GetTransform().WorldScale().y;
    if ((scale == appliedScale && CircleRadius == appliedRadius) || scale <= 0.0f) {
        return;
    }
    appliedScale = scale;
    appliedRadius = CircleRadius;
    if (Circle) {
        // The circle's meshes are of radius 1.
        const float width = CircleRadius > 0.0f ? CircleRadius / scale : circleWidth;
        Circle->SetLocalScale({width, circleHeight / scale, width});
    }
    if (Hover) {
        Hover->SetLocalScale(Vector3::One / scale);
    }
}

}  // namespace Game
