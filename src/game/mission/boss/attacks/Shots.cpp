/*
 * Implements what a boss lets loose: a smash that hits at once, a rocket that flies to where the
 * hero stood, and a volley that spawns further shots. The spawner calls `Init` on each new copy,
 * and that call starts its work. Blasts share one test of the hero's distance and deal their
 * damage through his `HitEntity`. A shot's object goes away by its life time, not by hitting.
 */
#include "game/mission/boss/attacks/Shots.h"

#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/PlayerManager.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/mission/boss/BossManager.h"
#include "game/mission/boss/mind/StateController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Mission::Boss {

namespace {

Vector3 HeroPosition() {
    return Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
}

}  // namespace

void ShotWeapon::Describe(TypeBuilder<ShotWeapon>& type) {
    type.Field("m_MaxLifeTime", &ShotWeapon::m_MaxLifeTime);
}
REGISTER_CLASS(ShotWeapon);

void ShotWeapon::OnStart() {
    // The life time has to cover all that the shot does, such as a rocket's flight and its
    // explosion, or a whole volley.
    Destroy(GetObject(), m_MaxLifeTime);
}

void BlastShot::Describe(TypeBuilder<BlastShot>& type) {
    type.Inherits<ShotWeapon>();
    type.Field("m_Damage", &BlastShot::m_Damage);
    type.Field("m_ExplosionRadius", &BlastShot::m_ExplosionRadius);
    type.Field("dmgType", &BlastShot::dmgType);
}

bool BlastShot::IsHeroWithin(float radius) const {
    return Vector3::Distance(HeroPosition(), GetTransform().Position()) < radius;
}

void BlastShot::HitHeroInReach(Ref<Character::HitEntity> shooter) const {
    if (IsHeroWithin(m_ExplosionRadius)) {
        const Ref<Character::HitEntity> hero = Character::PlayerManager::Instance()->PlayerAsTarget();
        // The damage is the same anywhere within the radius; it does not fall off with distance.
        hero->OnHit(dmgType, shooter, m_Damage, HeroPosition(), Vector3::Zero);
    }
}

REGISTER_CLASS(SmashShot);

void SmashShot::Init(float damageMultiplier, BossManager& /*boss*/) {
    // Scales the copy's own field, so `Init` may run only once for each copy: 40 at 1.5 becomes
    // 60, and a second call would make it 90.
    m_Damage *= damageMultiplier;
    HitHeroInReach();
}

void RocketShot::Describe(TypeBuilder<RocketShot>& type) {
    type.Inherits<BlastShot>();
    type.Field("m_FlySpeed", &RocketShot::m_FlySpeed);
    type.Field("m_DetectionRadius", &RocketShot::m_DetectionRadius);
    type.Field("m_Model", &RocketShot::m_Model);
    type.Field("m_Explotion", &RocketShot::m_Explotion);
    type.Field("m_Xoffset", &RocketShot::m_Xoffset);
    type.Field("m_Yoffset", &RocketShot::m_Yoffset);
    type.Field("m_Zoffset", &RocketShot::m_Zoffset);
    type.State("isFlying", &RocketShot::isFlying);
}
REGISTER_CLASS(RocketShot);

void RocketShot::Init(float damageMultiplier, BossManager& boss) {
    m_Damage *= damageMultiplier;
    shooter = boss.m_HitEntity;
    basePoint = GetTransform().Position();
    // Fixed at launch: the rocket does not follow the hero, who can step out of its way.
    end = HeroPosition();
    GetTransform().LookAt(end);
    flightDistance = Vector3::Distance(basePoint, end);
    isFlying = true;
    // With the hero at the muzzle there is no flight, and `OnPhysicsStep` would divide by a length
    // near zero.
    if (flightDistance < TinyLength) {
        Explode();
    }
}

void RocketShot::OnPhysicsStep() {
    constexpr float ArrivalDistance = 0.5f;
    if (!isFlying) {
        return;
    }
    // The base point runs straight to the end. The offset is added to the shown position only, so
    // it bends the path without piling up from step to step.
    basePoint = Vector3::MoveTowards(basePoint, end, m_FlySpeed * Time::Delta());
    const float distanceLeft = Vector3::Distance(basePoint, end);
    // Runs from 1 at the muzzle down to 0 at the end, so the curves are read from right to left:
    // with 5 of 20 metres to go it is 0.25.
    const float shareLeft = distanceLeft / flightDistance;
    const Vector3 offset{m_Xoffset.Evaluate(shareLeft), m_Yoffset.Evaluate(shareLeft), m_Zoffset.Evaluate(shareLeft)};
    GetTransform().SetPosition(basePoint + offset);
    // Arrival is measured from the base point, but the hero's nearness from the bent position
    // where the rocket is seen.
    if (distanceLeft < ArrivalDistance || IsHeroWithin(m_DetectionRadius)) {
        Explode();
    }
}

void RocketShot::Explode() {
    // Ends the flight, so that later physics steps cannot set it off again.
    isFlying = false;
    m_Explotion->SetActive(true);
    m_Model->SetActive(false);
    HitHeroInReach(shooter);
}

void LaserRingShot::Describe(TypeBuilder<LaserRingShot>& type) {
    type.Inherits<ShotWeapon>();
    type.Field("countShot", &LaserRingShot::countShot);
    type.Field("m_ShotPrefab", &LaserRingShot::m_ShotPrefab);
}
REGISTER_CLASS(LaserRingShot);

void LaserRingShot::Init(float damageMultiplier, BossManager& boss) {
    StartRoutine(FireVolley(damageMultiplier, boss));
}

// Takes a `Ref` by value, so that the routine keeps its own handle on the boss across the waits.
Routine LaserRingShot::FireVolley(float damageMultiplier, Ref<BossManager> boss) {
    constexpr float SecondsBetweenShots = 0.5f;
    // Tested before each shot, as the boss may be gone after a wait. With a `countShot` of 6 the
    // last shot comes 2.5 seconds after the first.
    while (boss && countShot > 0) {
        // Read anew each time, so the shots follow his gaze as he turns.
        const Transform& eyes = *boss->m_StateController->eyes;
        Instantiate(*m_ShotPrefab, eyes.Position(), eyes.Rotation()).Init(damageMultiplier, *boss);
        --countShot;
        co_await Seconds(SecondsBetweenShots);
    }
}

}  // namespace Game::Mission::Boss
