/*
 * Starts a boss by setting up his body and then his mind, and passes on questions about his
 * health. His parts are references set from content, and `Setup` needs the body, its config and
 * the state controller in place.
 */
#include "game/mission/boss/BossManager.h"

#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/attacks/BossShooting.h"
#include "game/mission/boss/mind/StateController.h"

using namespace Engine;

namespace Game::Mission::Boss {

void BossManager::Describe(TypeBuilder<BossManager>& type) {
    type.Field("m_Shooting", &BossManager::m_Shooting);
    type.Field("m_HitEntity", &BossManager::m_HitEntity);
    type.Field("m_StateController", &BossManager::m_StateController);
    type.Field("m_HitEntityConfig", &BossManager::m_HitEntityConfig);
    type.Method("GetHpStatus", &BossManager::GetHpStatus);
}
REGISTER_CLASS(BossManager);

void BossManager::Setup(const List<MissionPoint>& wayPoints) {
    // Comes before the AI, so that it starts with a body that already has its configured health.
    m_HitEntity->Setup(*m_HitEntityConfig);
    m_StateController->SetupAI(true, wayPoints);
}

float BossManager::GetHpStatus() const {
    return m_HitEntity->GetHpStatus();
}

}  // namespace Game::Mission::Boss
