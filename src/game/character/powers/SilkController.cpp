/*
 * Runs a state machine from none through silking to silkDone and back. A press of the button casts
 * a ray for a wall and starts the zip; each physics step then flies the body along the rope or
 * crawls it over the surface. Arrival, a contact, the button's release, empty stamina or a jump
 * moves the state on. OnFrame and OnPhysicsStep choose their work by that state, so the rope and
 * the animator's flags have to change along with it, as they do in MoveDone and LetGo.
 */
#include "game/character/powers/SilkController.h"

#include "engine/animation/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/app/popups/PopupAddStamina.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/core/keys/Keys.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Character {

namespace {

// Serves both the aimed ray and the contacts, so what can start a zip can also cut one short.
bool HoldsSilk(const SceneObject& object) {
    return object.HasTag(TagKeys::Building) || object.HasTag(TagKeys::Terrain) || object.HasTag(TagKeys::Tree);
}

/// The values of the animator's "silkMoveType".
enum class CrawlClip { Up, Down, Right, Left };

}  // namespace

REGISTER_CLASS(SilkController);

void SilkController::Describe(TypeBuilder<SilkController>& type) {
    // It overrules the velocity that the movement step and root motion have set.
    type.Priority(Priority::Late);
    type.Field("AnimationController", &SilkController::AnimationController);
    type.Field("ThirdPersonCameraMode", &SilkController::ThirdPersonCameraMode);
    type.Field("player", &SilkController::player);
    type.Field("animator", &SilkController::animator);
    type.Field("rb", &SilkController::rb);
    type.Field("rope", &SilkController::rope);
    type.Field("viewFinder", &SilkController::viewFinder);
    type.Field("objButtonSilk", &SilkController::objButtonSilk);
    type.Field("startPoint", &SilkController::startPoint);
    type.Field("wallLayer", &SilkController::wallLayer);
    type.Field("groundLayer", &SilkController::groundLayer);
    type.Field("tfCheckWall", &SilkController::tfCheckWall);
    type.Field("tfCheckWallForward", &SilkController::tfCheckWallForward);
    type.Field("tfCheckWallUp", &SilkController::tfCheckWallUp);
    type.Field("tfCheckWallUpForward", &SilkController::tfCheckWallUpForward);
    type.Field("force", &SilkController::force);
    type.Field("distanceJoystick", &SilkController::distanceJoystick);
    type.Field("forceMoveUp", &SilkController::forceMoveUp);
    type.Field("val", &SilkController::val);
    type.Field("setPointOffset", &SilkController::setPointOffset);
    type.State("silkSkillState", &SilkController::silkSkillState);
    type.State("moveType", &SilkController::moveType);
    type.State("isWall", &SilkController::isWall);
    type.State("directionMoveForward", &SilkController::directionMoveForward);
}

void SilkController::OnCreate() {
    silkMoveTypeHash = HeroParameters::silkMoveType;
    isSilkMove = HeroParameters::isSilkMove;
    rope->SetEnabled(false);
}

void SilkController::OnStart() {
    // Not at creation: a hero placed in the scene may come before the scene's hub.
    inputManager = Inputs::InputManager::Instance();
    GameInputManager::onButtonSilk.Connect(this, &SilkController::OnButtonSilk);
}

// Ends a zip or cling in progress, or the rope and the animator's flags would be left on.
void SilkController::OnDisable() {
    if (silkSkillState != SilkSkillState::none) {
        MoveCancel();
    }
}

void SilkController::OnButtonSilk(ButtonInputType buttonInputType) {
    // The button also reaches a hero who is out of play, lying on the ground or getting out of a car.
    if (!player->IsRunning()) {
        return;
    }
    // A release counts only during the zip; on the wall he stays without the button. The held
    // phase, OnButton, does nothing here, because OnPhysicsStep carries the zip on.
    if (buttonInputType == ButtonInputType::OnButtonUp && silkSkillState == SilkSkillState::silking) {
        MoveCancel();
    } else if (buttonInputType == ButtonInputType::OnButtonDown) {
        if (HasStamina()) {
            FindWall(viewFinder->Position().XY());
        } else {
            OfferStamina();
        }
    }
}

// Whatever is above zero will do: 0.1 lets him zip, 0 does not.
bool SilkController::HasStamina() const {
    return player->stats.stamina->Current > 0.0f;
}

void SilkController::OfferStamina() {
    // The callback keeps its own handle on the player and tests it when it runs, since the hero
    // may be gone by the time the popup is answered.
    PopupAddStamina::Show([hero = player] {
        if (hero) {
            hero->BuffFullStamina();
        }
    });
}

// The camera gives only the direction; the cast itself starts at startPoint, so the point hit can
// lie a little beside the one under the view finder. A miss, or a hit on something that holds no
// silk, returns before the target and the state are touched.
void SilkController::FindWall(Vector2 screenPosition) {
    constexpr float Reach = 2000.0f;
    ray = Camera::Main()->ScreenPointToRay(screenPosition);
    const Vector3 aim = ray.Direction;
    const std::optional<RayHit> hit = Physics::Raycast({startPoint->Position(), aim}, Reach, wallLayer);
    if (!hit || !HoldsSilk(hit->GetObject())) {
        return;
    }
    endPoint = hit->Point;
    // Zip flies along this aim unchanged if he starts within its FinalApproach, where it no longer
    // steers.
    direction = aim;
    silkSkillState = SilkSkillState::silking;
    DrawRope(startPoint->Position(), endPoint);
    animator->SetBool(AnimationParameterKeys::isSilking, true);
}

void SilkController::OnFrame() {
    // Only the zip needs stamina; on the wall he keeps clinging at zero.
    if (silkSkillState == SilkSkillState::silking && !HasStamina()) {
        MoveCancel();
        OfferStamina();
    }
    if (silkSkillState == SilkSkillState::silkDone && inputManager->GetInput(Inputs::InputType::Jump, false)) {
        LetGo();
    }
    // Comes after the jump check, so the button is back in the same frame in which he lets go.
    if (objButtonSilk) {
        objButtonSilk->SetActive(silkSkillState != SilkSkillState::silkDone);
    }
    if (silkSkillState != SilkSkillState::none) {
        AnimationController->useIKLook = false;
    }
}

void SilkController::OnPhysicsStep() {
    inputs.moveInput = inputManager->GetInput(Inputs::InputType::Move, Vector2::Zero);
    const Vector2 stick = inputs.moveInput;
    animator->SetBool(isSilkMove, stick.Length() > distanceJoystick);
    // The movement step takes him for airborne, and its gravity would drag him down the wall.
    if (silkSkillState != SilkSkillState::none) {
        rb->SetUsesGravity(false);
    }
    if (silkSkillState == SilkSkillState::silkDone) {
        MoveInWall(stick);
    } else if (silkSkillState == SilkSkillState::silking) {
        Zip();
    }
}

// The aimed wall counts too: if the body touches it before the hand is within Arrival, the zip is
// cancelled and he does not cling.
void SilkController::OnContactBegin(const Contact& contact) {
    if (silkSkillState == SilkSkillState::silking && HoldsSilk(contact.Other->GetObject())) {
        MoveCancel();
    }
}

void SilkController::Zip() {
    constexpr float FinalApproach = 2.0f;
    constexpr float Arrival = 0.5f;
    const Vector3 hand = startPoint->Position();
    DrawRope(hand, endPoint);
    // The body's distance decides the steering, the hand's distance the arrival. Close to the
    // target a small sideways offset of the hand would swing the heading widely, so the last
    // direction is held for the final 2 m.
    if (Vector3::Distance(GetTransform().Position(), endPoint) > FinalApproach) {
        direction = (endPoint - hand).Normalized();
    }
    rb->SetVelocity(direction * force);
    FaceUpright(GetTransform(), direction);
    // Has to come last: MoveDone zeroes the velocity set above and turns him to the wall. With a
    // step of 0.02 s, for example, a speed of 20 covers 0.4 m, which is less than Arrival, so the
    // hand does not leap over the end point.
    if (Vector3::Distance(hand, endPoint) < Arrival) {
        MoveDone();
    }
}

void SilkController::DrawRope(Vector3 startPos, Vector3 endPos) {
    rope->SetEnabled(true);
    rope->Points = {startPos, endPos};
}

void SilkController::MoveDone() {
    silkSkillState = SilkSkillState::silkDone;
    rope->SetEnabled(false);
    animator->SetBool(AnimationParameterKeys::isSilkDone, true);
    isWall = true;

    // One more step at the speed of the zip would be a crash.
    rb->SetVelocity({});
    // Cleared so that a probe that misses leaves no normal from an earlier wall; MoveInWall then
    // finds no up and cancels at the next step.
    normalVector = {};
    ClingToWall();
}

// Leaves the velocity alone, so a zip cancelled midway keeps its momentum. Gravity is not switched
// on here either; OnPhysicsStep merely stops switching it off.
void SilkController::MoveCancel() {
    LetGo();
    isWall = false;
}

// A jump lets go of the wall; the hero still counts as having been on it.
void SilkController::LetGo() {
    silkSkillState = SilkSkillState::none;
    rope->SetEnabled(false);
    animator->SetBool(AnimationParameterKeys::isSilking, false);
    animator->SetBool(AnimationParameterKeys::isSilkDone, false);
}

std::optional<RayHit> SilkController::Probe(const Transform& from, const Transform& towards, float length) const {
    return Physics::Raycast({from.Position(), towards.Position() - from.Position()}, length, wallLayer);
}

// On a hit, turns him to the wall and stores the inward normal: a surface normal of (0, 0, -1)
// gives (0, 0, 1). On a miss the former normal and push stay, and the result tells the caller.
bool SilkController::ClingToWall() {
    constexpr float ProbeLength = 1.2f;
    checkWall = Probe(*tfCheckWall, *tfCheckWallForward, ProbeLength);
    if (checkWall) {
        normalVector = -checkWall->Normal;
        FaceUpright(GetTransform(), normalVector);
        directionMoveForward = normalVector;
    }
    return checkWall.has_value();
}

void SilkController::MoveInWall(Vector2 stick) {
    constexpr float GroundProbeLength = 2.5f;
    constexpr float TopProbeLength = 1.5f;
    // Axes along the wall's surface. With Up as (0, 1, 0) and a normal of (0, 0, 1) into the wall,
    // right is (1, 0, 0) and up is (0, 1, 0); on a leaning wall, up leans with it. A floor or
    // ceiling has a normal parallel to Up, which leaves no right and so no up.
    const Vector3 right = Vector3::Cross(Vector3::Up, normalVector).Normalized();
    const Vector3 up = Vector3::Cross(normalVector, right);

    // Without an up he has arrived at something that is no wall.
    if (up == Vector3::Zero || Physics::Raycast({tfCheckWall->Position(), -up}, GroundProbeLength, groundLayer)) {
        MoveCancel();
        return;
    }
    // At rest he is pressed against the wall at the speed of a unit normal, without a new probe.
    if (stick.Length() <= distanceJoystick) {
        moveType = MoveType::none;
        rb->SetVelocity(directionMoveForward);
    } else if (!Probe(*tfCheckWallUp, *tfCheckWallUpForward, TopProbeLength)) {
        MoveCancel();
        rb->SetVelocity({});
        rb->AddForce(Vector3::Up * forceMoveUp);
    } else if (ClingToWall()) {
        Crawl(stick, right, up);
    } else {
        MoveCancel();
    }
}

// The larger axis wins and a tie goes to the vertical: (0.8, 0.3) crawls right, (0.5, 0.5) up,
// (-0.5, -0.5) down. The stick's tilt does not scale the speed, which is 1.7 upwards and 1 in the
// other directions.
void SilkController::Crawl(Vector2 stick, Vector3 right, Vector3 up) {
    constexpr float UpwardSpeed = 1.7f;
    const auto go = [this](MoveType way, CrawlClip clip, Vector3 velocity) {
        moveType = way;
        animator->SetInt(silkMoveTypeHash, static_cast<int>(clip));
        rb->SetVelocity(velocity);
    };
    if (stick.x > std::abs(stick.y)) {
        go(MoveType::right, CrawlClip::Right, right);
    } else if (-stick.x > std::abs(stick.y)) {
        go(MoveType::left, CrawlClip::Left, -right);
    } else if (stick.y > 0.0f) {
        go(MoveType::up, CrawlClip::Up, up * UpwardSpeed);
    } else {
        go(MoveType::down, CrawlClip::Down, -up);
    }
}

}  // namespace Game::Character
