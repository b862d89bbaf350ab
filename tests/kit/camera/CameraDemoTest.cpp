/*
 * Checks how the demo's monsters fight and how their corpses are cleared. The tests place monsters
 * around a registered hero who cannot act, let simulated time pass, and read the health lost, the
 * monsters' flags and the shared corpse count.
 */
#include "engine/navigation/NavigationAgent.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Human.h"
#include "kit/camera/demo/Monsters.h"
#include "tests/support/CombatTest.h"

using namespace Engine;
using namespace Game::Character;
using Game::Character::Extras::EnemyAI;

namespace Game::CameraDemoTests {

class CameraDemo : public CombatTest {
protected:
    // The count is static, so corpses from an earlier test's world would still be in it.
    CameraDemo() { EnemyAI::corpseCounter = 0; }

    static Human& Hero() {
        SceneObject& object = Spawn(R"({"layer": "Character", "components": {
            "RigidBody": {"UsesGravity": false, "IsKinematic": true}, "SphereCollider": {}, "Human": {}}})");
        Human& hero = *object.Find<Human>();
        hero.Initialization();
        EntityManager::Instance()->RegisterPlayer(hero);
        hero.SetEnabled(false);  // a target, with no body to steer
        return hero;
    }

    static EnemyAI& Monster(Vector3 position) {
        SceneObject& object = Spawn(R"({"layer": "Character", "components": {
            "SphereCollider": {}, "NavigationAgent": {}, "EnemyAI": {}}})");
        object.GetTransform().SetPosition(position);
        return *object.Find<EnemyAI>();
    }
};

TEST_F(CameraDemo, AMonsterNearTheHeroHitsHimOnceASecondAndRunsOnceHit) {
    Human& hero = Hero();
    EnemyAI& near = Monster({1.5f, 0, 0});
    EnemyAI& far = Monster({3.0f, 0, 0});
    world.RunFor(2.5);
    // A loss of 30 in 2.5 seconds fits three hits of 10, the first at once and the others a second
    // apart.
    EXPECT_FLOAT_EQ(Lost(hero), 30.0f);

    // The flag follows from being hit, not from hitting: the near monster has been striking the
    // hero and still lacks it at the end.
    EXPECT_FALSE(far.Aggresive);
    far.OnHit(DamageType::Bullet, hero, 1.0f, {}, {});
    EXPECT_TRUE(far.Aggresive);
    EXPECT_FALSE(near.Aggresive);
}

TEST_F(CameraDemo, CorpsesAreClearedOnlyWhileMoreThanTenLie) {
    Hero();
    List<Ref<EnemyAI>> monsters;
    for (int index = 0; index < 11; ++index) {
        monsters.push_back(Monster({20.0f + static_cast<float>(index), 0, 0}));
    }
    RunFrames(1);
    for (const Ref<EnemyAI>& monster : monsters) {
        monster->Die();
    }
    EXPECT_EQ(EnemyAI::corpseCounter, 11);
    world.RunFor(4.9);
    EXPECT_EQ(FindAllInScene<EnemyAI>().Count(), 11);
    // The clearing falls between 4.9 and 5.9 seconds after death. Removing one corpse brings the
    // count down to 10, which is no longer above the limit, so the other ten stay.
    world.RunFor(1.0);
    EXPECT_EQ(EnemyAI::corpseCounter, 10);
    EXPECT_EQ(FindAllInScene<EnemyAI>().Count(), 10);
}

}  // namespace Game::CameraDemoTests
