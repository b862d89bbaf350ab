/*
 * Casts a shot along the z axis past a shooter, a trigger and a victim, and checks where it stops.
 * A table gives the positions and the expected stop; the loop builds the three objects, casts once
 * and clears them away before the next case, so that no case sees the objects of another.
 */
#include "game/combat/aiming/ShotRay.h"
#include "tests/support/CombatTest.h"

using namespace Engine;
using namespace Game::Weapons;

namespace Game::ShotRayTests {

class ShotRayTest : public CombatTest {
protected:
    /// A ball trigger on the line of fire, standing for an entity or for nobody.
    static SceneObject& TriggerAt(float z, bool isEntity) {
        SceneObject& trigger = Spawn(isEntity ? R"({"layer": "Character", "components": {
                "SphereCollider": {"IsTrigger": true}, "HitEntity": {}}})"
                                              : R"({"layer": "Character", "components": {
                "SphereCollider": {"IsTrigger": true}}})");
        trigger.GetTransform().SetPosition({0, 0, z});
        return trigger;
    }
};

TEST_F(ShotRayTest, AShotPassesThroughItsShooterAndLoneTriggersAndStopsAtTheNearestOfTheRest) {
    const LayerMask people = LayerMask::Of({"Character"});
    const Ray fromBehind({0, 0, -5}, Vector3::Forward);
    struct Case {
        const char* Name;
        float TriggerZ;
        bool TriggerIsEntity;
        float VictimZ;
        std::optional<float> StopsAtZ;
    };
    // The ray starts at z -5 and is 30 long, so it ends at z 25 and a victim at 40 is out of
    // reach. A stop lies half a unit before the centre of what was hit: 5.5 for the victim at 6,
    // 2.5 for the entity's trigger at 3.
    for (const auto& [name, triggerZ, triggerIsEntity, victimZ, stopsAtZ] : {
             Case{"a lone trigger in front of the victim", 3.0f, false, 6.0f, 5.5f},
             Case{"a lone trigger behind the victim", 9.0f, false, 6.0f, 5.5f},
             Case{"an entity's trigger in front of the victim", 3.0f, true, 6.0f, 2.5f},
             Case{"nothing beyond the lone trigger", 3.0f, false, 40.0f, std::nullopt},
         }) {
        SCOPED_TRACE(name);
        // The shooter stands at the origin, ahead of the ray's start, so a cast that failed to
        // skip it would stop there first.
        HitEntity& shooter = Dummy({});
        SceneObject& trigger = TriggerAt(triggerZ, triggerIsEntity);
        HitEntity& victim = Dummy({0, 0, victimZ});

        const std::optional<RayHit> hit = CastShotRay(fromBehind, 30.0f, people, shooter);
        // This must abort rather than go on: with a hit but no expected stop, the comparison below
        // would read an empty optional.
        ASSERT_EQ(hit.has_value(), stopsAtZ.has_value());
        if (hit) {
            EXPECT_NEAR(hit->Point.z, *stopsAtZ, 0.01f);
        }
        for (SceneObject* object : {&shooter.GetObject(), &trigger, &victim.GetObject()}) {
            Destroy(*object);
        }
        RunFrames(1);
    }
}

}  // namespace Game::ShotRayTests
