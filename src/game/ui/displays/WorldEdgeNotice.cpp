/*
 * Decides afresh at each call, with no memory of earlier frames, by casting a ray from the hero's
 * middle against the Boundary layer, but only while WallPushNotice::IsPushing says that he himself
 * is being pushed on.
 */
#include "game/ui/displays/WorldEdgeNotice.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/ui/displays/WallPushNotice.h"

using namespace Engine;

namespace Game::UI {

void WorldEdgeNotice::Describe(TypeBuilder<WorldEdgeNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Reach", &WorldEdgeNotice::Reach);
    type.Property("IsHeroAtTheEdge", &WorldEdgeNotice::Holds);
}
REGISTER_CLASS(WorldEdgeNotice);

bool WorldEdgeNotice::Holds() const {
    constexpr float MiddleHeight = 0.5f;  // a swimmer's middle lies low in the water
    const Ref<Character::PlayerManager> manager = Character::PlayerManager::Instance();
    const Ref<Character::AnimationController> controller = manager ? manager->DefaulAnimationController() : nullptr;
    if (!controller || !WallPushNotice::IsPushing(*controller)) {
        return false;
    }
    const Transform& body = controller->GetTransform();
    // The body's own up and forward are used unflattened, so the ray tilts with a hero who swims
    // or flies at a slant, unlike the level one in WallPushNotice::WallBeforeHim.
    const Ray ahead{body.Position() + body.Up() * MiddleHeight, body.Forward()};
    return Physics::Raycast(ahead, Reach, {LayerMask::Of({"Boundary"}), Triggers::Ignore}).has_value();
}

}  // namespace Game::UI
