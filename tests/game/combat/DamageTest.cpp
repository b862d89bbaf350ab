/*
 * Checks how a hit becomes lost health and what else it sets off: events, blood, sparks, the
 * registry of entities and the body parts that pass it on. A hit enters through `OnHit` or `Die`,
 * the victim's `Defence` takes its share, and listeners and effects then react. Body parts and
 * driver statuses answer for another entity, so several cases hit one object and read the result
 * on another. The last case covers how long buffs run.
 */
#include "engine/effects/ParticleEmitter.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/damage/HitEffects.h"
#include "game/combat/combos/BaseBuff.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "tests/support/CombatTest.h"

using namespace Engine;
using namespace Game::Character;
using testing::ElementsAre;

namespace Game::DamageTests {

using DamageTest = CombatTest;

TEST_F(DamageTest, DefenceAbsorbsItsShareLessWhatTheHitIgnores) {
    struct Case {
        DamageType Type;
        float Reduction, Lost;
    };
    // The loss is 50 * (1 - (0.3 - reduction)), where the bracketed defence stops at zero: 35
    // without reduction, 40 with 0.1, and 50, not 60, with 0.5. Energy has no defence set here and
    // comes through whole.
    for (const auto& [type, reduction, lost] :
         {Case{DamageType::Bullet, 0.0f, 35.0f}, Case{DamageType::Bullet, 0.1f, 40.0f},
          Case{DamageType::Bullet, 0.5f, 50.0f}, Case{DamageType::Energy, 0.0f, 50.0f}}) {
        HitEntity& victim = Dummy({});
        victim.Defence->SetValue(DamageType::Bullet, 0.3f);
        victim.OnHit(type, nullptr, 50.0f, {}, {}, reduction);
        EXPECT_NEAR(Lost(victim), lost, 1e-3f) << reduction;
    }
}

TEST_F(DamageTest, DefencesKeepWithinLimitsThatSumsWiden) {
    Defence armour;
    // A single defence is cut to its limit of 1, so 1.7 is stored as 1. Adding two also adds their
    // limits, which is why 1 + 0.5 may stand at 1.5.
    armour.SetValue(DamageType::Bullet, 1.7f);
    EXPECT_EQ(armour.GetValue(DamageType::Bullet), 1.0f);
    EXPECT_EQ((armour + armour * 0.5f).GetValue(DamageType::Bullet), 1.5f);
    EXPECT_EQ((armour - armour * 0.25f).GetValue(DamageType::Bullet), 0.75f);
    // Subtracting widens the limit as well: 1 + 1 = 2, although the value itself drops to zero.
    EXPECT_EQ((armour - armour).MaxLimit, 2.0f);

    // With two entries for one type, the one added here is what `GetValue` reports, and `SetValue`
    // does not change it.
    armour.defencePrimitives.push_back({DamageType::Bullet, 0.2f});
    armour.SetValue(DamageType::Bullet, 0.6f);
    EXPECT_EQ(armour.GetValue(DamageType::Bullet), 0.2f);
}

TEST_F(DamageTest, AStandInSharesTheDefenceOfWhomItStandsForAndACopyHasItsOwn) {
    HitEntity& driver = Dummy({});
    SceneObject& seat = SceneObject::Create("Seat");
    seat.Add<Vehicle::DummyDriver>().DriverNPC = driver.GetObject();
    auto& standIn = SceneObject::Create("Driver status").Add<Enemy::DriverStatus>();
    standIn.Init(seat, true);
    HitEntity& copy = Instantiate(driver);

    // Set after both the status and the copy were made. The status still halves its hit to 25, so
    // it shares the driver's `Defence` object, while the copy has its own and loses all 50.
    driver.Defence->SetValue(DamageType::Bullet, 0.5f);
    standIn.OnHit(DamageType::Bullet, nullptr, 50.0f, {}, {}, 0.0f);
    copy.OnHit(DamageType::Bullet, nullptr, 50.0f, {}, {});
    EXPECT_EQ(Lost(standIn), 25.0f);
    EXPECT_EQ(Lost(copy), 50.0f);
}

TEST_F(DamageTest, AKillingBlowIsAnnouncedInOrderAndOnlyOnce) {
    HitEntity& victim = Dummy({});
    HitEntity& killer = Dummy({5, 0, 0});
    List<std::string> heard;
    victim.OnHitEvent.Connect([&] { heard.push_back("hit"); });
    victim.DiedEvent.Connect([&] { heard.push_back("died"); });
    victim.DamageEvent.Connect([&] { heard.push_back("damage"); });
    victim.ResurrectedEvent.Connect([&] { heard.push_back("rose"); });

    victim.Die(killer);
    // A second death adds no events and leaves `LastHitOwner` at the killer, although it names
    // nobody.
    victim.Die();
    EXPECT_EQ(victim.LastHitOwner, &killer);
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(victim));
    // The victim lies at the very centre of the search and the killer 5 away, so finding the
    // killer shows that the dead are passed over.
    EXPECT_EQ(EntityManager::Instance()->Find({}, 10.0f, "Player"), &killer);

    victim.Resurrect();
    victim.Resurrect();
    EXPECT_THAT(heard, ElementsAre("hit", "died", "damage", "rose"));
    EXPECT_FALSE(EntityManager::Instance()->EntityWasKilled(victim));
    EXPECT_EQ(Lost(victim), 0.0f);
}

TEST_F(DamageTest, TheImmortalOnlyRememberAHit) {
    HitEntity& victim = Dummy({});
    victim.Immortal = true;
    // Any call of this listener fails the test: an immortal's hit is recorded in its last-damage
    // fields but not announced as damage.
    victim.DamageEvent.Connect([] { ADD_FAILURE(); });
    victim.OnHit(DamageType::Water, nullptr, 50.0f, {}, Vector3::Up);
    EXPECT_EQ(Lost(victim), 0.0f);
    EXPECT_EQ(victim.LastDamage, 50.0f);
    EXPECT_EQ(victim.LastDamageType, DamageType::Water);
}

TEST_F(DamageTest, OnlyAHitWithAPlaceBleeds) {
    auto& blood = *Spawn(R"({"components": {"BloodHitEffect": {"m_Particles": ["."], "countEmit": 10},
        "ParticleEmitter": {"PlaysOnEnable": false}}})")
                       .Find<ParticleEmitter>();
    HitEntity& victim = Dummy({3, 0, 0});
    // A hit position of zero counts as having no place, so nothing is emitted. The later hit at
    // (3, 1, 0) emits the configured 10, and the death adds none.
    victim.OnHit(DamageType::Water, nullptr, 1.0f, {}, {});
    EXPECT_EQ(blood.ParticleCount(), 0);
    victim.OnHit(DamageType::Bullet, nullptr, 1.0f, {3, 1, 0}, {});
    EXPECT_EQ(blood.ParticleCount(), 10);
    victim.Die();
    EXPECT_EQ(blood.ParticleCount(), 10);
}

TEST_F(DamageTest, SparksFarOffBurstAtTheHitFromEachSystemAtTheirOwnSize) {
    SceneObject& sparks = Spawn(R"({"components": {"SparksHitEffect": {"m_Particles": [".", "Flash"], "countEmit": 3},
        "ParticleEmitter": {"PlaysOnEnable": false}},
        "children": {"Flash": {"components": {"ParticleEmitter": {}}}}})");
    HitEntity& victim = Dummy({40, 0, 0});
    victim.HitEffect = HitEffectType::Sparks;
    victim.OnHit(DamageType::Bullet, nullptr, 1.0f, {40, 1, 0}, {});
    EXPECT_EQ(sparks.GetTransform().Position(), Vector3(40, 1, 0));
    EXPECT_EQ(sparks.GetTransform().LocalScale(), Vector3::One);
    // The count of 3 applies to each system and is not shared out: the root and `Flash` emit 3
    // apiece.
    for (const Ref<ParticleEmitter>& system : sparks.FindAllInChildren<ParticleEmitter>()) {
        EXPECT_EQ(system->ParticleCount(), 3);
    }
}

TEST_F(DamageTest, ABodyPartStandsForTheEntityAboveIt) {
    HitEntity& whole = Dummy({}, Faction::Police);
    whole.NpcShootVectorOffset = {0, 1.2f, 0};
    SceneObject& limb = SceneObject::Create("Limb", whole.GetTransform());
    limb.GetTransform().SetLocalPosition({0, 1, 0});
    auto& part = limb.Add<BodyPartDamageReciever>();
    EXPECT_EQ(part.Faction, Faction::Police);
    // The limb sits 1 above the entity while the entity's offset is 1.2. The points agree because
    // the part hands out the entity's aim point, not one of its own.
    EXPECT_TRUE(part.AimPoint().Approximately(whole.AimPoint()));

    part.OnHit(DamageType::Bullet, nullptr, 100.0f, {}, {});
    EXPECT_TRUE(whole.Dead);
    EXPECT_TRUE(part.Dead);
}

// A fighter's brain is pooled, and its body part goes from one fighter to the next.
TEST_F(DamageTest, ABodyPartMovedUnderAnotherEntityStandsForTheNewOne) {
    HitEntity& first = Dummy({}, Faction::Police);
    HitEntity& next = Dummy({5, 0, 0}, Faction::Gang);
    SceneObject& limb = SceneObject::Create("Limb", first.GetTransform());
    auto& part = limb.Add<BodyPartDamageReciever>();
    first.OnHit(DamageType::Bullet, nullptr, 100.0f, {}, {});
    world.RunFor(0.1);
    EXPECT_TRUE(part.Dead);

    // The part takes over its new parent's faction and state during the following tenth of a
    // second, so it must not be read straight after the move.
    limb.GetTransform().SetParent(next.GetTransform());
    world.RunFor(0.1);
    EXPECT_EQ(part.Faction, Faction::Gang);
    EXPECT_FALSE(part.Dead);
    part.OnHit(DamageType::Bullet, nullptr, 30.0f, {}, {});
    EXPECT_NEAR(Lost(next), 30.0f, 1e-3f);
    EXPECT_EQ(BodyPartDamageReciever::WholeOf(part), Ref<HitEntity>(next));
}

TEST_F(DamageTest, TheRegistryForgetsAnUnloadedScene) {
    Dummy({});
    ChangeScene();
    EXPECT_FALSE(EntityManager::Instance()->Find({}, 10.0f, "Player"));
    // There is nothing to return; the call has to get through without touching the dummy that went
    // with its scene.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint({}, 10.0f);
}

TEST_F(DamageTest, ASecondStartOfABuffAddsTimeOnlyWhenThatIsStackable) {
    // A buff lasts 5 seconds and is started again after 1. Stackable, it ends at 5 + 5 = 10, which
    // is 9 after the second start; otherwise the second start begins a new 5 seconds. The checks
    // stand 0.1 seconds before and after that moment.
    for (const auto& [isStackable, secondsLeft] : {std::pair{true, 9.0}, std::pair{false, 5.0}}) {
        auto& buff = Make<Weapons::BaseBuff>();
        buff.StackableDuration = isStackable;
        buff.StartEffect();
        world.RunFor(1.0);
        buff.StartEffect();
        world.RunFor(secondsLeft - 0.1);
        EXPECT_TRUE(buff.IsActive());
        world.RunFor(0.2);
        EXPECT_FALSE(buff.IsActive());
    }
}

}  // namespace Game::DamageTests
