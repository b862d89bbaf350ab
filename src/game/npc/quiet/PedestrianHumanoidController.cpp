/*
 * Leads a pedestrian from link to link of the footway map. Init finds him a starting link if he
 * has none, RecalcMovePoint turns the current link and line into MovePoint, and the base class
 * walks him there frame by frame. SlowUpdate, run from the physics step, moves on to the next link
 * on arrival and reverses him when he is stuck. A null currentFromPoint means that he has no path.
 */
#include "game/npc/quiet/PedestrianHumanoidController.h"

#include "engine/scene/Essentials.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/quiet/DummyNPCSensor.h"
#include "game/traffic/TrafficManager.h"

using namespace Engine;

namespace Game::Enemy {

using Traffic::TrafficManager;

REGISTER_CLASS(PedestrianHumanoidController);

void PedestrianHumanoidController::Describe(TypeBuilder<PedestrianHumanoidController>& type) {
    type.Inherits<SimpleHumanoidController>();
    type.State("stayingTime", &PedestrianHumanoidController::stayingTime);
}

void PedestrianHumanoidController::OnCreate() {
    constexpr float Period = 0.5f;
    slowUpdateProc = {[this] { SlowUpdate(); }, Period};
}

void PedestrianHumanoidController::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::Init(Ref<BaseNPC> npc) {
    // The base class sets MovePoint to the NPC's own position, so it must go before the path puts
    // its own point there.
    SimpleHumanoidController::Init(npc);
    if (!currentFromPoint) {
        JoinNearestFootway();
    }
}

void PedestrianHumanoidController::DeInit() {
    // Cleared so that the next Init looks for a path afresh.
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::JoinNearestFootway() {
    const TrafficManager& traffic = *TrafficManager::Instance();
    const Vector3 position = CurrentControlledNpc->GetTransform().Position();
    // The points are not filed by sector until traffic begins.
    const Point from = traffic.Awaked() ? traffic.FindClosestPedestrianPoint(position)
                                        : traffic.FindClosestPedestrianPointFullSearch(position);
    // With no point, or one that leads nowhere, he gets no path and stands where Init left
    // MovePoint.
    if (!from || from->links.empty()) {
        return;
    }
    const Ref<Traffic::RoadMap> map = traffic.m_RoadMapPedestrian;
    const int line = Random::Range(1, from->LineCount + 1);
    InitPedestrianPath(map, from, TrafficManager::BestDestinationPoint(*map, *from), line);
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<Traffic::RoadMap> map, Point fromPoint, Point toPoint,
                                                      int line) {
    m_Map = map;
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    Vector3 laneStart;
    TrafficManager::Instance()->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine,
                                                        laneStart, MovePoint);
    stayingTime = 0.0f;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!currentFromPoint) {
        return;
    }
    // `IsMoving` is a frame old, and would skip the first link of a walk that has only just begun.
    const float distance = Vector3::Distance(CurrentControlledNpc->GetTransform().Position(), MovePoint);
    if (distance <= StoppingDistance && ObstacleSensor->CanMove()) {
        TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // With ticks of 0.5 s, eight still ones make 4.0, which is not over the limit; the ninth makes
    // 4.5, and the tenth turns him back along the same link.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = IsMoving() ? 0.0f : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Enemy
