#include "game/quest/QwestStart.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/Target.h"

using namespace Engine;

namespace Game::Quests {

void QwestStart::Describe(TypeBuilder<QwestStart>& type) {
    type.Field("target", &QwestStart::target);
    type.State("Qwest", &QwestStart::Qwest);
}
REGISTER_CLASS(QwestStart);

void QwestStart::OnEnable() {
    StartRoutine(KeepIndicator());
}

Routine QwestStart::KeepIndicator() {
    constexpr float CheckSeconds = 1.0f;
    while (true) {
        target->SetEnabled(!GameEventManager::Instance()->HadActiveQuest());
        co_await Seconds(CheckSeconds);
    }
}

void QwestStart::OnTriggerEnter(Collider& other) {
    if (other.Find<Character::CharacterSensor>() && !GameEventManager::Instance()->TimeQwestActive()) {
        GameEventManager::Instance()->StartQwest(Qwest);
        PoolManager::Instance()->ReturnToPool(this);
    }
}

}  // namespace Game::Quests
