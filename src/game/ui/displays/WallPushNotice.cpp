/*
 * Tells from the hero's movement between frames whether he pushes at something without getting on,
 * and for how long. OnFrame turns two positions into a velocity, has Pushing sort the case into a
 * situation, and counts the seconds for which that situation lasts. Holds only reads the
 * situation, the count and the linger that OnFrame left, which is why OnFrame settles them before
 * it calls the base class. WallBeforeHim and IsPushing work from their arguments and no member
 * state, so they can be asked from outside.
 */
#include "game/ui/displays/WallPushNotice.h"

#include <cmath>

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::UI {

void WallPushNotice::Describe(TypeBuilder<WallPushNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Shows", &WallPushNotice::Shows);
    type.Field("StuckSeconds", &WallPushNotice::StuckSeconds);
    type.Field("Reach", &WallPushNotice::Reach);
    type.Field("SlowestMove", &WallPushNotice::SlowestMove);
    type.Field("LingerSeconds", &WallPushNotice::LingerSeconds);
    type.Property("IsHeroStuckAtAWall", &WallPushNotice::Holds);
}
REGISTER_CLASS(WallPushNotice);

bool WallPushNotice::Holds() const {
    return (situation == Shows && stuckSeconds >= StuckSeconds) || lingerLeft > 0.0f;
}

void WallPushNotice::OnFrame() {
    const Ref<Character::PlayerManager> manager = Character::PlayerManager::Instance();
    const Ref<Character::AnimationController> controller = manager ? manager->DefaulAnimationController() : nullptr;
    const float seconds = Time::Delta();
    if (!controller) {
        situation.reset();
        // Forgetting the position keeps the next controller's first frame from being measured
        // against a place where another one stood, which would look like a huge speed.
        lastPosition.reset();
        lingerLeft = 0.0f;
    } else if (seconds > 0.0f) {
        // Reached only when time has passed: a frame of zero length would divide by zero below, so
        // it leaves the count and the linger as they were.
        const Vector3 position = controller->GetTransform().Position();
        const std::optional<Situation> now =
            lastPosition ? Pushing(*controller, (position - *lastPosition) / seconds) : std::nullopt;
        lastPosition = position;
        // Taken before the count and the situation are overwritten, since it asks whether the
        // notice was up by the last frame's values.
        const bool wasSaid = situation == Shows && stuckSeconds >= StuckSeconds;
        // The frame in which a situation first appears counts as 0. With frames of 0.25 s and
        // StuckSeconds at 0.5 the count runs 0, 0.25, 0.5, and the notice speaks in the third. Two
        // frames without a situation compare equal too, hence the test of now itself.
        stuckSeconds = now && now == situation ? stuckSeconds + seconds : 0.0f;
        situation = now;
        if (situation == Shows && stuckSeconds >= StuckSeconds) {
            lingerLeft = 0.0f;
        } else if (wasSaid) {
            lingerLeft = LingerSeconds;
        } else {
            lingerLeft -= seconds;
        }
        // Comes after the branches so that it also cancels a linger begun in this very frame, as
        // when he lets go of the stick or leaves the ground.
        if (!PushesOnHisFeet(*controller)) {
            lingerLeft = 0.0f;
        }
    }
    SituationNotice::OnFrame();
}

std::optional<WallPushNotice::Situation> WallPushNotice::Pushing(const Character::AnimationController& controller,
                                                                 const Vector3& velocity) const {
    if (!IsPushing(controller)) {
        return std::nullopt;
    }
    if (controller.IsWallClimbing()) {
        // On a wall the whole speed counts, so climbing sideways is getting somewhere too.
        return velocity.Length() < SlowestMove ? std::optional(Situation::BlockedOverhead) : std::nullopt;
    }
    return PushesOnHisFeet(controller) ? WallAhead(controller, velocity) : std::nullopt;
}

bool WallPushNotice::IsPushing(const Character::AnimationController& controller) {
    constexpr float Push = 0.3f;  // of the stick, forwards
    // At the wheel the stick drives the car: his body rides along in the seat, and a wall before it is the car's.
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    // Without an interactions manager he counts as being on foot.
    return controller.GetForwardAmount() >= Push && !(interactions && interactions->inVehicle);
}

bool WallPushNotice::PushesOnHisFeet(const Character::AnimationController& controller) {
    return IsPushing(controller) && controller.AnimOnGround && controller.CurAnimState() == Character::AnimState::Move;
}

/// Only what stands higher than a vault counts; vehicles are left out, for a jump at one vaults it.
std::optional<WallPushNotice::WallBefore> WallPushNotice::WallBeforeHim(Vector3 feet, Vector3 facing, float reach,
                                                                        LayerMask climbable, float climbDot) {
    constexpr float ChestHeight = 1.6f;
    // The facing is flattened so that a leaning body still casts a level ray.
    const Ray ahead{feet + Vector3::Up * ChestHeight, facing.WithY(0.0f).Normalized()};
    const QueryFilter solid{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"}), Triggers::Ignore};
    const std::optional<RayHit> wall = Physics::Raycast(ahead, reach, solid);
    // The normal's y is 0 for an upright wall and 1 for level ground. With climbDot at 0.7, a wall
    // at 0.1 counts, while a slope of 45 degrees, about 0.71, does not; the absolute value treats
    // overhangs alike.
    if (!wall || std::abs(wall->Normal.y) >= climbDot) {
        return std::nullopt;
    }
    const bool isClimbable = climbable.Contains(wall->GetObject().Layer());
    return WallBefore{wall->Normal, isClimbable ? Situation::ClimbableAhead : Situation::UnclimbableAhead};
}

std::optional<WallPushNotice::Situation> WallPushNotice::WallAhead(const Character::AnimationController& controller,
                                                                   const Vector3& velocity) const {
    const Transform& body = controller.GetTransform();
    const Ref<Character::ClimbingSensors> sensors = controller.GetObject().FindInChildren<Character::ClimbingSensors>();
    // Without sensors no layer is climbable, so a wall found ahead is reported as unclimbable.
    const LayerMask climbable = sensors ? sensors->HookLayerMask : LayerMask::Nothing;
    const std::optional<WallBefore> wall =
        WallBeforeHim(body.Position(), body.Forward(), Reach, climbable, controller.climbDotParameter);
    if (!wall) {
        return std::nullopt;
    }
    // Run at a slant, he slides along the wall as fast as he walks, but he comes no nearer to the top of it.
    const float speedIntoTheWall = Vector3::Dot(velocity, -wall->Normal.WithY(0.0f).Normalized());
    if (speedIntoTheWall >= SlowestMove) {
        return std::nullopt;
    }
    return wall->Said;
}

}  // namespace Game::UI
