/*
 * Drives two kinds of demo character and the projector that marks their goals. `DummyPlayer` picks
 * its way of moving from the current camera mode: in the physics step it goes by the stick, or
 * towards a waypoint stored after an earlier frame. `AIController` turns waypoints or the stick
 * into a navigation goal, checks whether its enemy is in reach and passes the outcome to
 * `AnimationController` each frame. It reaches the marker through the shared
 * `RTSProjector::Instance` and does without when that is null.
 */
#include "kit/camera/demo/DemoCharacters.h"

#include "engine/effects/Projector.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Human.h"
#include "game/input/InputManager.h"

using namespace Engine;
using namespace Game::Inputs;

namespace Game::Character::CharacterController {

namespace {

/// The camera's forward and right, flat, weighted by the stick.
Vector3 AlongCamera(const Transform& camera, Vector2 stick) {
    // Normalised again once flat: a camera pitched 60 degrees down would otherwise give a forward
    // of only half length.
    const Vector3 forward = camera.Forward().WithY(0.0f).Normalized();
    return forward * stick.y + camera.Right() * stick.x;
}

Cameras::Modes::Type CurrentModeType() {
    const Ref<Cameras::CameraMode> mode = Cameras::CameraManager::Instance()->GetCurrentCameraMode();
    return mode ? mode->Type() : Cameras::Modes::Type::None;
}

}  // namespace

REGISTER_CLASS(DummyPlayer);

void DummyPlayer::Describe(TypeBuilder<DummyPlayer>& type) {
    type.Field("cam", &DummyPlayer::cam);
    type.State("targetPos", &DummyPlayer::targetPos);
    type.Method("UpdateThirdPersonController", &DummyPlayer::UpdateThirdPersonController);
    type.Method("UpdateRPG", &DummyPlayer::UpdateRPG);
    type.Method("UpdateRTS", &DummyPlayer::UpdateRTS);
}

void DummyPlayer::OnStart() {
    cam = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();
    inputManager = InputManager::Instance();
    // Its own place as the goal keeps the dummy still until a first waypoint arrives.
    targetPos = GetTransform().Position();
}

void DummyPlayer::OnPhysicsStep() {
    if (!inputManager->IsValid) {
        return;
    }
    switch (CurrentModeType()) {
        case Cameras::Modes::Type::ThirdPerson:
            UpdateThirdPersonController();
            break;
        case Cameras::Modes::Type::RPG:
            UpdateRPG();
            break;
        case Cameras::Modes::Type::RTS:
            UpdateRTS();
            break;
        default:
            break;
    }
}

// A waypoint is kept in `targetPos` until another replaces it, because the walk takes many physics
// steps. Other modes leave it alone.
void DummyPlayer::OnAfterFrame() {
    if (!inputManager->IsValid || !WalksToWaypoints()) {
        return;
    }
    const InputSlot& waypoint = inputManager->GetInput(InputType::WaypointPos);
    if (waypoint.Valid) {
        targetPos = std::get<Vector3>(waypoint.Value);
    }
}

bool DummyPlayer::WalksToWaypoints() const {
    const Cameras::Modes::Type mode = CurrentModeType();
    return mode == Cameras::Modes::Type::RPG || mode == Cameras::Modes::Type::RTS;
}

void DummyPlayer::UpdateThirdPersonController() {
    constexpr float WalkShare = 0.5f;
    constexpr float SprintShare = 1.5f;
    constexpr float StridePerStep = 0.1f;  ///< metres a step at full stick, whatever the step's length
    inputManager->SetInputPreset(InputPreset::ThirdPerson);
    const Vector2 stick = inputManager->GetInput(InputType::Move, Vector2::Zero);
    const bool wantsSprint = inputManager->GetInput(InputType::Sprint, false);
    const Vector3 forward = cam->Forward().WithY(0.0f).Normalized();
    Vector3 move = AlongCamera(*cam, stick);
    // Full stick on both axes would give about 1.41, so it is cut to 1; a gentler push keeps its
    // smaller length and walks slower.
    if (move.LengthSquared() > 1.0f) {
        move = move.Normalized();
    }
    if (inputManager->GetInput(InputType::Walk, false)) {
        move *= WalkShare;
    }
    // The bound is on the squared length, so sprinting takes a push of more than about 0.71.
    // Walking halves the move, whose square is then 0.25 at most, so it rules sprinting out.
    const bool sprints = move.LengthSquared() > 0.5f && wantsSprint;
    if (sprints) {
        move *= SprintShare;
    }
    const bool aims = inputManager->GetInput(InputType::Aim, false);
    // Sprinting takes precedence over aiming here, although aiming still decides where he faces
    // below.
    Cameras::CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(sprints ? "Sprint"
                                                                                    : aims  ? "Aim"
                                                                                            : "Default");
    Transform& self = GetTransform();
    self.SetPosition(self.Position() + move * StridePerStep);
    if (move != Vector3::Zero) {
        self.SetRotation(Quaternion::LookRotation(move));
    }
    // This comes last to override the facing set by the move, so he can step sideways while
    // aiming.
    if (aims) {
        self.SetRotation(Quaternion::LookRotation(forward));
    }
}

void DummyPlayer::UpdateRPG() {
    inputManager->SetInputPreset(InputPreset::RPG);
    WalkToWaypoint();
}

void DummyPlayer::UpdateRTS() {
    inputManager->SetInputPreset(InputPreset::RTS);
    WalkToWaypoint();
}

// From 5 metres away, a step of 0.02 s covers 0.1. He stops once 1 metre or less is left, short of
// the waypoint itself.
void DummyPlayer::WalkToWaypoint() {
    Transform& self = GetTransform();
    const Vector3 way = targetPos - self.Position();
    // Each step covers a share of what is left, so it slows as it closes in.
    // A body on the dummy shares this pose, so it goes along.
    if (way.LengthSquared() > 1.0f) {
        self.SetRotation(Quaternion::LookRotation(way));
        self.SetPosition(self.Position() + way * Time::Delta());
    }
}

REGISTER_CLASS(AIController);

void AIController::Describe(TypeBuilder<AIController>& type) {
    type.Field("AttackDistance", &AIController::AttackDistance);
    type.Field("TargetChangeTolerance", &AIController::TargetChangeTolerance);
    type.Field("Speed", &AIController::Speed);
    type.Field("TargetLookOffset", &AIController::TargetLookOffset);
    type.State("targetPos", &AIController::targetPos);
    type.State("enemyTarget", &AIController::enemyTarget);
    type.State("attackEnemy", &AIController::attackEnemy);
    type.State("stickMove", &AIController::stickMove);
    type.Method("Activate", &AIController::Activate);
    type.Method("SetTarget", &AIController::SetTarget);
}

void AIController::OnCreate() {
    agent = Find<NavigationAgent>();
    agent->SetEnabled(true);
    animController = Find<AnimationController>();
    inputManager = InputManager::Instance();
    human = Find<Human>();
    velocityFilter = MovingAverage<Vector2>(10, 1.0f);
}

void AIController::Activate(bool isActive) {
    SetEnabled(isActive);
    agent->SetEnabled(isActive);
    // `SetTarget` compares with this point next, so the earlier goal, if it lies beyond the
    // tolerance, counts as a new one when ordered again.
    targetPos = GetTransform().Position();
}

void AIController::UpdateInput() {
    constexpr float EnemyRadius = 2.0f;
    constexpr float StickReach = 10.0f;  ///< metres ahead that the stick sends him
    if (human->Remote || human->Dead) {
        return;
    }
    const InputSlot& waypoint = inputManager->GetInput(InputType::WaypointPos);
    if (waypoint.Valid) {
        const Vector3 point = std::get<Vector3>(waypoint.Value);
        // The enemy is looked up before `SetTarget`, which shows the white marker only when there
        // is none.
        enemyTarget = EntityManager::Instance()->Find(point, EnemyRadius, "Player");
        SetTarget(point);
        stickMove = false;
    } else if (inputManager->InputPreset == InputPreset::RPG && inputManager->GetInput(InputType::Move).Valid) {
        const Transform& camera = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();
        stickMove = true;
        SetTarget(GetTransform().Position() +
                  AlongCamera(camera, inputManager->GetInput(InputType::Move, Vector2::Zero)) * StickReach);
    }
}

void AIController::SetTarget(Vector3 point) {
    // The comparison is with the last accepted goal, not the last request, so small shifts add up:
    // with a tolerance of 0.5, a request 0.3 away is ignored and a following one 0.6 away is
    // taken. This spares the agent a new path each frame while the stick is held.
    if (Vector3::Distance(point, targetPos) <= TargetChangeTolerance) {
        return;
    }
    targetPos = point;
    agent->SetDestination(point);
    if (!enemyTarget && !stickMove && Extras::RTSProjector::Instance) {
        Extras::RTSProjector::Instance->Project(point, Color::White);
    }
}

void AIController::UpdateEnemyTarget() {
    attackEnemy = false;
    if (!enemyTarget) {
        return;
    }
    if (Extras::RTSProjector::Instance) {
        // Repeated each frame, this restarts the marker's timer and keeps it over a moving enemy.
        Extras::RTSProjector::Instance->Project(enemyTarget->GetTransform().Position(), Color::Red);
    }
    if (enemyTarget->Dead) {
        // Letting go of the dead enemy and clearing the path makes him stop rather than walk on to
        // the old goal.
        enemyTarget = nullptr;
        agent->ResetPath();
        return;
    }
    attackEnemy = (enemyTarget->GetTransform().Position() - GetTransform().Position()).LengthSquared() <
                  AttackDistance * AttackDistance;
}

void AIController::OnFrame() {
    constexpr float EnemyEyeHeight = 1.6f;
    UpdateInput();
    UpdateEnemyTarget();
    const Transform& self = GetTransform();
    AnimationController::Input input;
    input.lookPos = self.Position() + self.Forward() + Vector3::Up * TargetLookOffset;
    bool aims = false;
    if (agent->HasPath() && attackEnemy) {
        human->Attack(enemyTarget);
        agent->Stop();
        // This reads `lookPos` while it is still the point ahead of him; after the next line it
        // would lead towards the enemy's head.
        input.camMove = SmoothVelocityVector((input.lookPos - self.Position()).Normalized());
        input.lookPos = enemyTarget->GetTransform().Position() + Vector3::Up * EnemyEyeHeight;
        aims = true;
    } else if (agent->HasPath() && (agent->Destination() - self.Position()).LengthSquared() > 1.0f) {
        input.camMove = SmoothVelocityVector((agent->SteeringTarget() - self.Position()).Normalized());
        input.lookPos = self.Position() + input.camMove + Vector3::Up * TargetLookOffset;
        input.inputMove = {0.0f, 1.0f, 0.0f};
    }
    human->Aim(aims);
    const bool reset = inputManager->GetInput(InputType::Reset, false);
    if (reset) {
        Cameras::CameraManager::Instance()->ResetCameraMode();
        human->Resurrect(true);
    }
    // Read after the possible `Resurrect`, so the animation gets the state which that leaves.
    input.die = human->Dead;
    input.reset = reset;
    input.smoothAimRotation = true;
    animController->Move(input);
}

Vector3 AIController::SmoothVelocityVector(Vector3 velocity) {
    // Height is dropped, and each call adds a sample. Averaging (1, 0) and (0, 1) gives (0.5,
    // 0.5), which the last step lengthens to about (0.71, 0.71).
    velocityFilter.AddSample({velocity.x, velocity.z});
    const Vector2 smooth = velocityFilter.GetValue();
    return Vector3{smooth.x, 0.0f, smooth.y}.Normalized();
}

}  // namespace Game::Character::CharacterController

namespace Game::Character::Extras {

REGISTER_CLASS(RTSProjector);

void RTSProjector::Describe(TypeBuilder<RTSProjector>& type) {
    type.Field("AnimTimeout", &RTSProjector::AnimTimeout);
    type.Field("Distance", &RTSProjector::Distance);
    type.Field("FovMax", &RTSProjector::FovMax);
    type.Field("FovMin", &RTSProjector::FovMin);
    type.State("timeout", &RTSProjector::timeout);
    type.Method("Enable", &RTSProjector::Enable);
    type.Method("Disable", &RTSProjector::Disable);
    type.Method("Project", &RTSProjector::Project);
}

void RTSProjector::OnCreate() {
    Instance = this;
    projector = Find<Projector>();
}

void RTSProjector::Enable() {
    projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    projector->SetEnabled(false);
}

void RTSProjector::Project(Vector3 point, Color color) {
    projector->Overrides.SetColor("_Color", color);
    Enable();
    projector->FieldOfView = FovMax;
    // Starting the timer again lets a new point replay the animation from its beginning.
    timeout = AnimTimeout;
    GetTransform().SetPosition(point + Vector3::Up * Distance);
}

void RTSProjector::OnFrame() {
    timeout -= Time::Delta();
    if (timeout > 0.0f) {
        // The share falls from 1 to 0, and taking 0.5 off its upper half makes the view narrow
        // from `FovMax` to `FovMin` twice. With an `AnimTimeout` of 1, both 0.75 and 0.25 seconds
        // left give the middle value.
        float share = timeout / AnimTimeout;
        if (share > 0.5f) {
            share -= 0.5f;
        }
        projector->FieldOfView = FovMin + 2.0f * share * (FovMax - FovMin);
    } else {
        // The projector rests at full width and stays on until `Disable`.
        projector->FieldOfView = FovMax;
    }
}

}  // namespace Game::Character::Extras
