/*
 * Walks the hero to a point with two parts that run side by side. A routine waits until he is out
 * of his vehicle, takes over his agent and plans the path again every quarter second, while the
 * physics step steers him along that path. They share `walker`, which is none before the walk and
 * after it, so the physics step idles then. `EndScene` hands him back, whichever way the step
 * ends.
 */
#include "game/ui/cutscenes/CutscenePlayerMoveToPoint.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Steering.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(CutscenePlayerMoveToPoint);

void CutscenePlayerMoveToPoint::Describe(TypeBuilder<CutscenePlayerMoveToPoint>& type) {
    type.Inherits<Cutscene>();
    type.Field("MoveSpeed", &CutscenePlayerMoveToPoint::MoveSpeed);
    type.Field("StartPosition", &CutscenePlayerMoveToPoint::StartPosition);
    type.Field("EndPosition", &CutscenePlayerMoveToPoint::EndPosition);
    type.Field("DistanceToPoint", &CutscenePlayerMoveToPoint::DistanceToPoint);
}

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    velocityFilter.Reset({});
    StartRoutine(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    constexpr float PlanningPeriod = 0.25f;
    // This wait does not look at `IsPlaying`: a step that ends meanwhile is stopped by `EndScene`,
    // which stops the routine.
    while (PlayerInteractionsManager::Instance()->inVehicle || PlayerManager::Instance()->IsGettingInOrOut()) {
        co_await Seconds(PlanningPeriod);
    }

    walker = PlayerManager::Instance()->Player;
    walker->SetEnabled(false);
    walker->agent->SetEnabled(true);
    while (IsPlaying &&
           Vector3::Distance(EndPosition->Position(), walker->GetTransform().Position()) > DistanceToPoint) {
        walker->agent->SetDestination(EndPosition->Position());
        co_await Seconds(PlanningPeriod);
    }
    EndScene(true);
}

void CutscenePlayerMoveToPoint::OnPhysicsStep() {
    if (!IsPlaying || !walker) {
        return;
    }

    // Between two plans he would run past the point.
    const Vector3 goal = EndPosition->Position();
    // With the default 0.5, a hero 0.4 metres away stands still here until the routine next wakes
    // and ends the step.
    const bool hasArrived = Vector3::Distance(goal, walker->GetTransform().Position()) <= DistanceToPoint;
    const Vector3 way = hasArrived ? Vector3::Zero : SteerAlongPath(*walker->agent, velocityFilter) * MoveSpeed;
    walker->Find<AnimationController>()->Move({.camMove = way, .lookPos = goal + Vector3::Up});
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // Before the manager moves on, since its next step may take the hero or start this one anew.
    StopAllRoutines();
    // None if the step ends before the walk began: the hero was not taken, so there is nothing to
    // hand back.
    if (const Ref<Player> hero = std::exchange(walker, nullptr)) {
        hero->agent->SetEnabled(false);
        hero->SetEnabled(true);
    }
    Cutscene::EndScene(isCheck);
}

}  // namespace Game::Character
