/*
 * Checks how explosions, projectiles and burning ground deal damage and when they end. Blasts,
 * shots and fire are taken from templates, given their values through `Init` or `Activate`, and
 * judged by what the dummies around them have lost. Counting bursts relies on the pool of
 * `SmallBurst`, whose items in use stand for the explosions so far.
 */
#include "engine/physics/Colliders.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/combat/blasts/EffectArea.h"
#include "game/combat/blasts/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "tests/support/CombatTest.h"

using namespace Engine;
using namespace Game::Effects;
using namespace Game::Weapons;
using Game::Character::DamageType;

namespace Game::BlastTests {

class BlastsTest : public CombatTest {
protected:
    static Explosion& Blast() { return Take<Explosion>("templates/explosions/Rocket"); }

    // Counts items still in use, so a burst that had gone back to its pool would drop out of the
    // number.
    static int BlastsSoFar() { return PoolManager::Instance()->GetConfig("SmallBurst")->ItemsInUse(); }

    static HomingProjectile& MissileAt(HitEntity& target) {
        auto& missile = Take<HomingProjectile>("templates/weapons/shots/Missile");
        missile.Init(Ref<HitEntity>(target), nullptr, 0.0f, 10.0f, DamageType::Explosion, 0.0f);
        return missile;
    }
};

TEST_F(BlastsTest, DamageFallsWithDistanceAndStopsAtWalls) {
    HitEntity& atTheCentre = Dummy({});
    HitEntity& halfWay = Dummy({5.5f, 0, 0});
    HitEntity& outside = Dummy({0, 10.6f, 0});
    HitEntity& sheltered = Dummy({0, 0, 4});
    HitEntity& ignored = Dummy({-2, 0, 0});
    // The limb gives the half-way dummy a second collider that passes damage on to it. The blast
    // finds both but must hurt the dummy once: 40, not 80.
    SceneObject& limb = SceneObject::Create("Limb", halfWay.GetTransform());
    limb.SetLayer(halfWay.GetObject().Layer());
    limb.Add<SphereCollider>();
    limb.Add<Character::BodyPartDamageReciever>();
    Wall(2.0f);

    // A blast of radius zero hurts nobody: the dummy at the centre loses 80 in all, which the
    // second blast accounts for alone.
    Blast().Init(nullptr, 80.0f, 0.0f);
    Blast().Init(nullptr, 80.0f, 10.0f, {ignored.GetObject()});
    EXPECT_NEAR(Lost(atTheCentre), 80.0f, 0.1f);
    EXPECT_NEAR(Lost(halfWay), 40.0f, 0.5f);
    EXPECT_EQ(Lost(outside) + Lost(sheltered) + Lost(ignored), 0.0f);
}

TEST_F(BlastsTest, OnlyBodiesOfSomeWeightAreThrown) {
    for (const auto& [mass, isThrown] : {std::pair{4.0f, false}, std::pair{4.5f, true}}) {
        SceneObject& hips = Spawn(R"({"layer": "SmallDynamic", "position": [3, 0, 0],
                                      "components": {"RigidBody": {"UsesGravity": false}, "SphereCollider": {}}})");
        hips.Add<Enemy::RagdollMark>();
        hips.Find<RigidBody>()->SetMass(mass);
        Blast().Init(nullptr, 1.0f, 10.0f, 20.0f);
        RunSteps(1);
        EXPECT_EQ(hips.Find<RigidBody>()->Velocity().x > 1.0f, isThrown);
        // Takes the first body out of the way, so that the next pass's blast meets just the
        // heavier one.
        hips.SetActive(false);
    }
}

TEST_F(BlastsTest, AGrenadeThatTouchesTwoThingsAtOnceBurstsOnce) {
    HitEntity& left = Dummy({-0.55f, 0, 0});
    HitEntity& right = Dummy({0.55f, 0, 0});
    Take<Projectile>("templates/weapons/shots/Grenade").Init(nullptr, 0.0f, 30.0f, DamageType::Explosion, 0.0f);
    RunSteps(3);
    // The sum leaves open which of the two is hit first; what counts is that the damage of 30 is
    // dealt a single time.
    EXPECT_EQ(Lost(left) + Lost(right), 30.0f);
    EXPECT_EQ(BlastsSoFar(), 1);
}

TEST_F(BlastsTest, AMissileSwingsOutAndCatchesAMovingTarget) {
    HitEntity& target = Dummy({0, 0, 40});
    target.Find<RigidBody>()->SetVelocity({12, 0, 0});
    HomingProjectile& missile = MissileAt(target);
    world.RunFor(0.2);
    // The target stays at height 0, so a missile flying straight at it would not rise at all.
    EXPECT_GT(missile.GetTransform().Position().y, 2.5f);
    world.RunFor(2.0);
    EXPECT_EQ(Lost(target), 10.0f);
    EXPECT_FALSE(missile.GetObject().IsActive());
}

TEST_F(BlastsTest, AMissileWhoseTargetIsGoneBurstsWhereThatWas) {
    HitEntity& target = Dummy({0, 0, 40});
    HomingProjectile& missile = MissileAt(target);
    world.RunFor(0.5);
    // The missile is already in flight. It has to go on without reading the destroyed target and
    // still burst once.
    Destroy(target.GetObject());
    world.RunFor(1.5);
    EXPECT_FALSE(missile.GetObject().IsActive());
    EXPECT_EQ(BlastsSoFar(), 1);
}

TEST_F(BlastsTest, FireSpreadsBurnsAtItsBeatAndLetsGoOfWhoeverIsTakenAway) {
    HitEntity& inside = Dummy({1, 0, 0});
    HitEntity& atTheRim = Dummy({0, 0, 3.6f});
    HitEntity& reused = Dummy({-1, 0, 0});
    auto& fire = Take<DamageOverTimeArea>("templates/weapons/effects/BurningGround");
    // One point a beat makes the health lost equal to the number of beats.
    fire.DamagePerTic = 1.0f;
    fire.Activate(nullptr);
    world.RunFor(0.2);
    EXPECT_EQ(Lost(inside), 1.0f);
    EXPECT_EQ(Lost(atTheRim), 0.0f);

    // Switched off and moved in one go, the dummy never walks out of the fire. It must still be
    // dropped, and keeps the single beat it had taken.
    reused.GetObject().SetActive(false);
    reused.GetTransform().SetPosition({50, 0, 0});
    reused.GetObject().SetActive(true);
    world.RunFor(10.0);
    // A fire of 5 seconds with a beat every 0.5 would give 10 beats; one more or less is allowed
    // for the beats at either end.
    EXPECT_NEAR(Lost(inside), fire.EffectDuration / fire.TicPeriod, 1.0f);
    EXPECT_GT(Lost(atTheRim), 0.0f);
    EXPECT_EQ(Lost(reused), 1.0f);
}

}  // namespace Game::BlastTests
