/*
 * Checks how the sector grid follows the camera and how stashed objects, respawn points and
 * breakable props follow the grid. The camera starts in the middle of sector 55, and a test moves
 * it in physics steps with Travel or by jumps with LeaveAndReturn. The SectorManager reports
 * sectors going on and off, which the fixture collects in switchedOn and switchedOff. The
 * StashManager, which a test makes when it needs one, activates and deactivates objects to match.
 * Time has to run after a camera move before the change shows.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sectors/SectorManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace Game::SectorTests {

class SectorsTest : public GameTest {
protected:
    SectorsTest() {
        // The lists grow through a whole test and are not cleared, so a sector reported twice
        // would appear twice.
        sectors.AddOnActivateListener(&sectors, [this](const List<int>& list) { switchedOn.Append(list); });
        sectors.AddOnDeactivateListener(&sectors, [this](const List<int>& list) { switchedOff.Append(list); });
    }

    /// Moves the camera for a time.
    void Travel(Vector3 velocity, float seconds) {
        // The step count is rounded because a quotient of floats may land just below a whole
        // number. Moving a little before each step gives the camera a steady speed, which the test
        // of the block ahead depends on.
        for (int step = 0; step < Math::RoundToInt(seconds / Time::PhysicsStep); ++step) {
            camera.Move(velocity * Time::PhysicsStep);
            RunSteps(1);
        }
    }

    /// Takes the camera far away and back, which switches its block off and on.
    void LeaveAndReturn() {
        const Vector3 home = camera.Position();
        // (-450, 0, -450) is the middle of sector 0, whose block of 0, 1, 10 and 11 shares nothing
        // with the block around 55. The 2.1 s at each end give the manager time to switch.
        for (const Vector3 place : {Vector3{-450, 0, -450}, home}) {
            camera.SetPosition(place);
            world.RunFor(2.1);
        }
    }

    ObjectRespawner& MakePoint(RespawnedObjectType type) {
        Make<StashManager>();
        // The point starts inactive so that its prefab and type are in place before it first runs.
        // The stash then activates it, since (60, 0, 60) lies in sector 55.
        SceneObject& point = Spawn(R"({"active": false, "position": [60, 0, 60], "components": {"ObjectRespawner": {}},
                                       "children": {"Placeholder": {}}})");
        ObjectRespawner& respawner = *point.Find<ObjectRespawner>();
        respawner.ObjectPrefab = TemplateNamed("Guard");
        respawner.ObjectType = type;
        RunFrames(2);
        return respawner;
    }

    CoreLinks& links = OwnLinks();
    // Members are built in the order they are declared, so the camera exists before the
    // SectorManager does.
    Transform& camera = Make<Camera>({50, 0, 50}).GetTransform();
    SectorManager& sectors = Make<SectorManager>();
    PoolManager& pools = Make<PoolManager>();
    List<int> switchedOn;
    List<int> switchedOff;
};

TEST_F(SectorsTest, TheGridNumbersItsSectorsRowByRow) {
    // Sectors are 100 units wide and the grid runs from -500 up to, but not including, 500. x
    // gives the units and z the tens: the origin is (0 + 500) / 100 = 5 on both axes, hence 55.
    const std::pair<Vector3, int> cases[] = {
        {{-500, 0, -500}, 0}, {{499, 9, 499}, 99}, {{0, 0, 0}, 55}, {{500, 0, 0}, NoSector}, {{501, 0, 0}, NoSector}};
    for (const auto& [position, sector] : cases) {
        EXPECT_EQ(sectors.GetSector(position), sector) << position.x;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Out of sector net for Position: (501.0, 0.0, 0.0)"));
    EXPECT_THAT(sectors.GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    // The eight neighbours come first, then the centre of the block, then the camera's own sector
    // once more, so 55 appears twice.
    EXPECT_THAT(sectors.GetAllActiveSectors(), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55));
    EXPECT_EQ(sectors.GetSectorCenter(56), (Vector3{150, 0, 50}));
}

TEST_F(SectorsTest, CrossingABorderSwitchesThreeSectorsOnAndThreeOff) {
    // A second manager in the scene must not make the listeners hear a change twice.
    Make<SectorManager>();
    List<int> heldWhenTold;
    sectors.AddOnActivateListener(&sectors, [&](const List<int>&) { heldWhenTold = sectors.GetAllActiveSectors(); });
    // 5 units a second for 12 s are 60 units, from x = 50 to 110 and so into sector 56.
    Travel({5, 0, 0}, 12.0f);
    EXPECT_THAT(switchedOn, UnorderedElementsAre(47, 57, 67));
    EXPECT_THAT(switchedOff, UnorderedElementsAre(44, 54, 64));
    // The listeners hear of the change before the block and the camera's sector move.
    EXPECT_THAT(heldWhenTold, ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55));
    EXPECT_FALSE(sectors.IsInActiveSector({-50, 0, 0}));
}

TEST_F(SectorsTest, AtSpeedTheBlockAheadIsActiveToo) {
    // 80 units take the camera to x = 130, in sector 56. At this speed the block around 57 is
    // active as well, which adds 48, 58 and 68 to what the slower crossing switches on.
    Travel({20, 0, 0}, 4.0f);
    EXPECT_THAT(switchedOn, UnorderedElementsAre(47, 57, 67, 48, 58, 68));
    EXPECT_EQ(sectors.DynamicSectorSize(), 200.0f);

    Travel({-15, 0, -15}, 4.5f);
    // The camera ends near (62, 0, -17) in sector 45, moving diagonally. The blocks around 45 and
    // 34 share four sectors, so 9 + 9 - 4 = 14, and the camera's own sector is repeated at the
    // end.
    EXPECT_EQ(sectors.GetAllActiveSectors().Count(), 14 + 1);
}

TEST_F(SectorsTest, ADeathSwitchesEverythingOffEvenAfterAJumpAndThenTheNewBlockOn) {
    RunSteps(1);
    sectors.PlayerDieEvent();
    camera.SetPosition({150, 0, 50});
    // Going one step at a time stops at the first report, so the next two checks see the lists
    // before the new block is switched on.
    while (switchedOff.empty()) {
        RunSteps(1);
    }
    EXPECT_THAT(switchedOff, testing::IsSupersetOf(sectors.GetAroundSectors(55)));
    EXPECT_THAT(switchedOn, testing::IsEmpty());

    world.RunFor(2.0);
    EXPECT_THAT(switchedOn, testing::UnorderedElementsAreArray(sectors.GetAroundSectors(56)));
}

TEST_F(SectorsTest, TheStashFollowsTheSectors) {
    // This object lies in sector 54 and the other in 57. Each starts in the opposite of the state
    // it should have, so the stash has to change both.
    const SceneObject& near = Spawn(R"({"active": false, "position": [-50, 0, 0], "components": {"CityObject": {}}})");
    const SceneObject& far = Make<CityObject>({250, 0, 0}).GetObject();
    Make<StashManager>();
    RunFrames(1);
    EXPECT_TRUE(near.IsActive());
    EXPECT_FALSE(far.IsActive());

    Travel({5, 0, 0}, 12.0f);
    EXPECT_FALSE(near.IsActive());
    EXPECT_TRUE(far.IsActive());
}

TEST_F(SectorsTest, ADespawnedEntityIsBackAtOnceButAKilledOneOnlyAfterItsTime) {
    bool wasKilled = false;
    // The lambda reads the local by reference, so its answer can change halfway through the test.
    links.EntityWasKilled = [&](SceneObject&) { return wasKilled; };
    ObjectRespawner& point = MakePoint(RespawnedObjectType::Entity);
    EXPECT_EQ(point.controlledObject->GetTransform().Position(), (Vector3{60, 0, 60}));
    EXPECT_EQ(point.GetTransform().ChildCount(), 0);

    pools.ReturnToPool(point.controlledObject);
    LeaveAndReturn();
    ASSERT_TRUE(point.controlledObject);

    wasKilled = true;
    pools.ReturnToPool(point.controlledObject);
    LeaveAndReturn();
    // Waiting alone brings nothing back: the point has to be switched off and on once more after
    // the time has passed.
    world.RunFor(60.0);
    EXPECT_FALSE(point.controlledObject);
    LeaveAndReturn();
    EXPECT_TRUE(point.controlledObject);
}

TEST_F(SectorsTest, ACollectedItemNeverComesBack) {
    int timesPlaced = 0;
    links.IsCollectionPickup = [](SceneObject&) { return true; };
    links.CollectionItemPlaced.Connect([&] { ++timesPlaced; });
    ObjectRespawner& point = MakePoint(RespawnedObjectType::Pickup);
    LeaveAndReturn();
    // The item is placed once at the start and once after the return. A single item in use shows
    // that no second copy was left out.
    EXPECT_EQ(timesPlaced, 2);
    EXPECT_EQ(pools.ItemInUseCount, 1);

    point.SetIsTaken(true);
    pools.ReturnToPool(point.controlledObject);
    LeaveAndReturn();
    EXPECT_FALSE(point.controlledObject);
}

TEST_F(SectorsTest, AControlledPointSwapsItsObjectAtOnce) {
    links.EntityWasKilled = [](SceneObject&) { return true; };
    auto& garage = Make<ControlableObjectRespawner>();
    garage.SetNewObject(TemplateNamed("Van"), RespawnedObjectType::Entity, true);
    // No time passes between the two calls and the entity counts as killed, yet the bus replaces
    // the van immediately. A single item in use means that the van went back to its pool.
    garage.SetNewObject(TemplateNamed("Bus"), RespawnedObjectType::None, true);
    EXPECT_EQ(pools.PrefabOf(garage.GetControlledObject())->Name(), "Bus");
    EXPECT_EQ(pools.ItemInUseCount, 1);
}

TEST_F(SectorsTest, AParkingBumpLeavesALampPostStandingATownSpeedCarFellsItAndItStandsAgainAfterASwitchOff) {
    Spawn(R"({"layer": "Terrain", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [300, 1, 300]}}})");
    SceneObject& post = Spawn(R"({"layer": "SmallDynamic", "position": [0, 2.5, 0], "components": {
        "BoxCollider": {"Size": [0.3, 5, 0.3]}, "PseudoDynamicObject": {"m_Config": "data/Props#Heavy"}}})");
    RigidBody& car = *Spawn(R"({"layer": "BigDynamic", "components": {"BoxCollider": {"Size": [2, 1, 4]},
        "RigidBody": {"Mass": 1500, "UsesGravity": false, "LockedRotation": "All"}}})")
                          .Find<RigidBody>();
    const auto ram = [&](float speed) {
        // The box is 1 high and 4 long, so here its underside clears the ground by 0.3 and its
        // front stands 0.85 short of the post. Even at 2 m/s it gets there well within the 1.5 s.
        car.GetTransform().SetPosition({0, 0.8f, -3});
        car.SetVelocity({0, 0, speed});
        world.RunFor(1.5);
    };
    Make<StashManager>();

    ram(2.0f);
    // A RigidBody on the post is the sign that it was knocked loose.
    EXPECT_FALSE(post.Find<RigidBody>());
    ram(5.0f);
    EXPECT_GT(car.Velocity().z, 3.0f);
    // Up().y falls to 0.9 at a lean of about 26 degrees.
    EXPECT_LT(post.GetTransform().Up().y, 0.9f);

    LeaveAndReturn();
    EXPECT_FALSE(post.Find<RigidBody>());
    EXPECT_EQ(post.GetTransform().Position(), (Vector3{0, 2.5f, 0}));
    EXPECT_EQ(post.GetTransform().Up(), Vector3::Up);
}

TEST_F(SectorsTest, ALoosePropIsHeldToItsFamilysTopSpeedWhileItsComponentIsEnabled) {
    Spawn(R"({"components": {"PDOManager": {"m_PdoConfigs": ["data/Props#Light"]}}})");
    const auto makeProp = [&](float x) -> PseudoDynamicObject& {
        // fmt reads single braces as placeholders, so the JSON's own are doubled and the lone pair
        // takes x.
        return *Spawn(fmt::format(R"({{"layer": "SmallDynamic", "position": [{}, 50, 0], "components": {{
            "BoxCollider": {{"Size": [0.5, 1, 0.5]}}, "PseudoDynamicObject": {{"m_Config": "data/Props#Light"}}}}}})",
                                  x))
                    .Find<PseudoDynamicObject>();
    };
    PseudoDynamicObject& flung = makeProp(0.0f);
    PseudoDynamicObject& laterFlung = makeProp(20.0f);
    PseudoDynamicObject& switchedOff = makeProp(40.0f);
    RunSteps(1);
    switchedOff.SetEnabled(false);
    // 40 kg at 100 m/s, where the family's top speed is 30.
    const Vector3 blow{4000, 0, 0};
    flung.ReplaceOnDynamic(blow);
    switchedOff.ReplaceOnDynamic(blow);
    RunSteps(3);
    // This prop joins three steps after the others, when flung is already being held back, and
    // must be limited all the same.
    laterFlung.ReplaceOnDynamic(blow);
    RunSteps(3);
    EXPECT_NEAR(flung.Body()->Velocity().x, 30.0f, 0.1f);
    EXPECT_NEAR(laterFlung.Body()->Velocity().x, 30.0f, 0.1f);
    EXPECT_NEAR(switchedOff.Body()->Velocity().x, 100.0f, 0.1f);

    // Enabling the component has to catch a prop that is already flying, and within two steps.
    switchedOff.SetEnabled(true);
    RunSteps(2);
    EXPECT_NEAR(switchedOff.Body()->Velocity().x, 30.0f, 0.1f);
}

}  // namespace Game::SectorTests
