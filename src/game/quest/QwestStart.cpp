/*
 * Starts an offered quest when one of the hero's sensors enters its trigger, and points the start
 * out while the manager reports no active quest. A routine begun on enabling keeps the marker up
 * to date, and `OpensAt` works out from the colliders how far away the hero is when the trigger
 * opens. Once used, the start goes back to the pool.
 */
#include "game/quest/QwestStart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/Target.h"

using namespace Engine;

namespace Game::Quests {

void QwestStart::Describe(TypeBuilder<QwestStart>& type) {
    type.Field("target", &QwestStart::target);
    type.State("Qwest", &QwestStart::Qwest);
    type.Property("OpensAt", &QwestStart::OpensAt);
}
REGISTER_CLASS(QwestStart);

void QwestStart::OnEnable() {
    StartRoutine(KeepIndicator());
}

// The check comes before the wait, so the marker is right at once and afterwards at most about a
// second late.
Routine QwestStart::KeepIndicator() {
    constexpr float CheckSeconds = 1.0f;
    while (true) {
        target->SetEnabled(!GameEventManager::Instance()->HadActiveQuest());
        co_await Seconds(CheckSeconds);
    }
}

namespace {

/// How far round him the nearest of the hero's sensors reaches; 0 without a hero.
float HeroSensorReach() {
    const Ref<Transform> hero = CoreLinks::Hero();
    if (!hero) {
        return 0.0f;
    }
    // Zero means that none has been found yet, so the first reach is taken as it is and later ones
    // only if smaller: 4 and then 2.5 give 2.5.
    float nearest = 0.0f;
    for (const Ref<Character::CharacterSensor>& sensor :
         hero->GetObject().FindAllInChildren<Character::CharacterSensor>()) {
        if (const Ref<SphereCollider> sphere = sensor->Find<SphereCollider>()) {
            const float reach = sphere->Radius() * sphere->GetTransform().WorldScale().x;
            nearest = nearest > 0.0f ? std::min(nearest, reach) : reach;
        }
    }
    return nearest;
}

}  // namespace

// Two spheres touch when their middles are as far apart as their radii together: a trigger of 2 m
// and a sensor of 1.5 m open at 3.5 m.
float QwestStart::OpensAt() const {
    const Ref<SphereCollider> trigger = Find<SphereCollider>();
    const float own = trigger ? trigger->Radius() * GetTransform().WorldScale().x : 0.0f;
    // The hero keeps his sensors for the whole game; asked every frame, they are looked for once.
    if (sensorReach <= 0.0f) {
        // Without a hero this stays 0, and the next call looks again.
        sensorReach = HeroSensorReach();
    }
    return own + sensorReach;
}

Ref<QwestStart> StartOf(const Qwest& quest) {
    return GameEventManager::Instance()->StartOf(quest);
}

void QwestStart::OnTriggerEnter(Collider& other) {
    if (other.Find<Character::CharacterSensor>() && !GameEventManager::Instance()->TimeQwestActive()) {
        // The quest is handed over before the start is returned, since a pooled object may be
        // given out again.
        GameEventManager::Instance()->StartQwest(Qwest);
        PoolManager::Instance()->ReturnToPool(this);
    }
}

}  // namespace Game::Quests
