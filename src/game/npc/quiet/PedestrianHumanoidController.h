#pragma once

#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/quiet/SimpleHumanoidController.h"

namespace Game::Traffic {
class RoadMap;
struct RoadMapPoint;
}  // namespace Game::Traffic

namespace Game::Enemy {

/// Walks a person along the footways, and turns him back when he has been held up for too long.
class PedestrianHumanoidController final : public SimpleHumanoidController {
public:
    static void Describe(Engine::TypeBuilder<PedestrianHumanoidController>& type);

    using Point = Engine::Ref<const Traffic::RoadMapPoint>;

    static constexpr float StayTimeout = 4.0f;  ///< seconds

    /// Starts from the nearest point of the footways, unless a path has been given.
    void Init(Engine::Ref<BaseNPC> npc) override;
    void DeInit() override;

    void InitPedestrianPath(Engine::Ref<Traffic::RoadMap> map, Point fromPoint, Point toPoint, int line);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void JoinNearestFootway();
    void SlowUpdate();
    void RecalcMovePoint();

    SlowUpdateProc slowUpdateProc;
    Point currentFromPoint;
    Point currentToPoint;
    Engine::Ref<Traffic::RoadMap> m_Map;
    int currentLine = 1;
    float stayingTime = 0.0f;
};

}  // namespace Game::Enemy
