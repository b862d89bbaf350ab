/*
 * Plays through the kit's demo scenes and checks what comes of it. A test opens a scene or spawns
 * an object, acts on it through input events or direct calls, runs frames, and reads the state of
 * what it finds in the world. Time passes only while a test runs frames or seconds, so each
 * gesture is followed by frames that let it take effect. The ragdoll tests also take the logged
 * errors, since one left over fails the test.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/joints/ConfigurableJoint.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "kit/effects/Followers.h"
#include "kit/ragdoll/RagdollCharacter.h"
#include "kit/ragdoll/RagdollCreator.h"
#include "kit/screen/CameraRig.h"
#include "kit/screen/CanvasProfiles.h"
#include "kit/strategy/GridGenerator.h"
#include "kit/strategy/Units.h"
#include "kit/touch/FingerRelays.h"
#include "kit/touch/InputTranslate.h"
#include "kit/touch/MyButton.h"
#include "kit/touch/MyJoystick.h"
#include "kit/widgets/GoldManager.h"
#include "kit/widgets/SlotMachine.h"
#include "tests/support/WorldTest.h"

using namespace Engine;
using namespace Pellum::Framework;
using namespace Game::Kit::Strategy;

class KitDemos : public WorldTest {
protected:
    // The screen's size is static and outlives the world, so the tall-screen test would otherwise
    // hand its own to later tests.
    ~KitDemos() override { Screen::SetSize(1280, 720); }

    void Open(const char* scene) {
        Scenes::Load(scene);
        RunFrames(3);
    }

    void Touch(int finger, FingerEvent::Kind what, Vector2 pixel) {
        Input::Feed(FingerEvent{finger, what, pixel});
        RunFrames(2);
    }

    // Presses at the first point and releases at the second, with nothing sent in between. Equal
    // points make a plain click.
    void Drag(Vector2 from, Vector2 to) {
        for (const auto& [isDown, pixel] : {std::pair(true, from), std::pair(false, to)}) {
            Input::Feed(MouseMoveEvent{pixel, {}});
            Input::Feed(MouseButtonEvent{0, isDown, pixel});
            RunFrames(2);
        }
    }

    /// The frame that delivers a search does not wait for its worker.
    void AwaitSearches(const GridGenerator& grid) {
        while (grid.PendingSearches() > 0) {
            RunFrames(1);
        }
    }

    static Vector2 PixelOf(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }

    using enum FingerEvent::Kind;
};

TEST_F(KitDemos, ARelayFollowsOneFingerAndADraggedObjectStaysUnderIt) {
    Open("KitDemo");
    std::string heard;
    GameInput& relay = *GameInput::Instance();
    relay.onFingerDown.Connect([&] { heard += "down "; });
    relay.onFingerUp.Connect([&] { heard += "up "; });
    Transform& cube = relay.GetTransform();
    relay.Find<InputTranslate>()->OnTranslate.Connect([&](Vector3 point) { cube.SetPosition(point); });

    const Vector2 start = PixelOf(cube.Position());
    Touch(1, Down, start);
    Touch(1, Move, start + Vector2{90, 40});
    EXPECT_LT(Vector2::Distance(PixelOf(cube.Position()), start + Vector2{90, 40}), 0.5f);
    // Finger 2 comes and goes while finger 1 is held, and must add nothing to what the listeners
    // heard.
    Touch(2, Down, start);
    Touch(2, Up, start);
    Touch(1, Up, start);
    EXPECT_EQ(heard, "down up ");
}

TEST_F(KitDemos, TheJoystickAppearsUnderTheFingerAndACoolDownEndsAHeldButton) {
    Open("KitDemo");
    MyJoystick& stick = *FindInScene<MyJoystick>();
    Touch(1, Down, {200, 150});
    Touch(1, Move, {400, 150});
    // The stick's first child stays where the finger landed, though the finger has moved 200
    // pixels on. That pull reads as (1, 0), not as pixels.
    EXPECT_LT(Vector2::Distance(stick.GetTransform().Child(0).Position().XY(), {200, 150}), 0.5f);
    EXPECT_LT(Vector2::Distance(stick.pos, Vector2::Right), 0.01f);

    MyButton& button = *FindInScene<MyButton>();
    int updates = 0;
    button.onMouseUpdating.Connect([&] { ++updates; });
    button.onMouseUp.Connect([] { ADD_FAILURE(); });
    Touch(2, Down, button.GetTransform().Position().XY());
    EXPECT_EQ(updates, 2);
    // The button was held for two frames and gave two updates. After this call just one more may
    // come, in the seven frames up to the end, and the finger's release must not raise onMouseUp.
    button.SetDisableButton_CoolDown(true);
    RunFrames(5);
    Touch(2, Up, {});
    EXPECT_EQ(updates, 3);
}

TEST_F(KitDemos, ASpinThatIsRefusedLeavesTheRewardToTheFirstCaller) {
    Open("KitDemo");
    SlotMachineRewardController& wheel = *FindInScene<SlotMachineRewardController>();
    List<int> rewards;
    wheel.freeSpin(3, [&](int sector) { rewards.push_back(sector); });
    // The first spin is still under way, so this call is refused: its callback must stay silent
    // and the wheel must still stop for sector 3.
    wheel.freeSpin(5, [](int) { ADD_FAILURE(); });
    world.RunFor(4.0);
    EXPECT_EQ(rewards, List<int>{3});
    EXPECT_NEAR(wheel.GetTransform().EulerAngles().z, 135.0f, 9.0f);
}

TEST_F(KitDemos, EachCoinFliesOnceAndTheFollowerStaysBehind) {
    Open("KitDemo");
    GoldManager& gold = *GoldManager::Instance();
    // The first call puts 6 coins in flight. The second, with the same arguments, brings the total
    // to 10, not 12.
    for (const int flying : {6, 10}) {
        gold.SpawnGold({900, 600, 0}, &gold.GetTransform(), 1.0f, 6);
        EXPECT_EQ(FindAllInScene<GoldFly>().Count(), flying);
    }
    CameraHelper::OnFollow.Emit({10, 0, 0});
    world.RunFor(1.0);
    EXPECT_NEAR(FindInScene<GoldFly>()->GetTransform().Position().x, 900.0f, 0.1f);
    EXPECT_NEAR(FindInScene<CameraFollower_X>()->GetTransform().Position().x, 9.0f, 0.01f);
}

TEST_F(KitDemos, ATallScreenWidensTheViewAndPicksItsProfile) {
    // Set before the spawn, so that the components start on the tall screen. Its aspect is 1080 /
    // 2160 = 0.5, midway between the profiles' 0.75 and 0.25, and the scale of 3 means that the
    // 0.75 entry wins.
    Screen::SetSize(1080, 2160);
    SceneObject& object =
        Spawn(R"({"components": {"Camera": {}, "CameraResulation": {}, "TransformScaleProfile": {"profiles": [
        {"aspectRatio": 0.75, "localScale": [3, 3, 3]}, {"aspectRatio": 0.25, "localScale": [4, 4, 4]}]}}})");
    RunFrames(1);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 3.0f);
    // The second round starts from a view that is already widened, and must arrive at 67.5 again
    // instead of widening it further.
    for (int time = 0; time < 2; ++time) {
        object.Find<CameraResulation>()->Init(object.Find<Camera>());
        object.Find<CameraResulation>()->UpdateCameraField();
        EXPECT_FLOAT_EQ(object.Find<Camera>()->FieldOfView, 67.5f);
    }
}

TEST_F(KitDemos, SelectedUnitsWalkRoundTheRidgeToTheClickedSquare) {
    Open("StrategyDemo");
    const Vector2 group = PixelOf({45, 0, 42});
    const Vector3 goal{35, 0, 125};
    // This box reaches 120 pixels to either side of the group and 60 above and below. The next
    // drag has no length: it is the click on the goal.
    Drag(group - Vector2{120, 60}, group + Vector2{120, 60});
    Drag(PixelOf(goal), PixelOf(goal));
    AwaitSearches(*FindInScene<GridGenerator>());
    world.RunFor(9.0);
    for (const Ref<ControlObjHandler>& unit : FindAllInScene<ControlObjHandler>()) {
        EXPECT_LT(Vector3::Distance(unit->GetTransform().Position(), goal), 0.5f) << unit->GetObject().Name();
    }
}

TEST_F(KitDemos, QueuedSearchesSurviveLostUnitsAndPointsOffTheGrid) {
    Open("StrategyDemo");
    GridGenerator& grid = *FindInScene<GridGenerator>();
    UnitHandler& doomed = *FindInScene<ControlObjHandler>();
    grid.CalculateNewPath(doomed, {5, 0, 155});
    // This search starts off the grid, at x = -50. Of the three requests two count as pending, and
    // the wait for them must still end.
    grid.CalculateNewPath({-50, 0, 5}, {5, 0, 5});
    grid.CalculateNewPath({5, 0, 5}, {145, 6, 145});
    Destroy(doomed.GetObject());
    EXPECT_EQ(grid.PendingSearches(), 2);
    AwaitSearches(grid);

    const PathTiles& path = grid.getCalculatedPathTiles();
    // The path read here is that of the last request: (5, 5) lies in square (0, 0) and (145, 145)
    // in square (14, 14).
    EXPECT_EQ(path[0], grid.retrieveSpecificSquare(0, 0));
    EXPECT_EQ(path.back(), grid.retrieveSpecificSquare(14, 14));
    EXPECT_TRUE(std::ranges::any_of(path, [](const GridSquare* tile) { return tile->slopedAngle > 0.0f; }));
    EXPECT_EQ(grid.Quadrants().Count(), 9);
    grid.CalculateNewPath({5, 0, 5}, {145, 6, 145});  // still running when the world ends
}

TEST_F(KitDemos, TheRagdollStandsAloneAndStepsWhenPushed) {
    Open("RagdollDemo");
    // Every joint was found and wired, and the creator says so on the channel that a developer watches.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Generate Ragdoll Success"));
    const RagdollCharacter& doll = *FindInScene<RagdollCharacter>();
    world.RunFor(10.0);
    EXPECT_GT(doll.body->GetTransform().Position().y, 1.2f);

    const float start = doll.COM.z;
    int rightFrames = 0;
    int leftFrames = 0;
    // No release follows, so the key stays held for the 120 frames. The step flags add 0 or 1 a
    // frame, and both sums must pass 10, so a doll that steps with one leg fails.
    Input::Feed(KeyEvent{"W", true});
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        rightFrames += doll.StepR;
        leftFrames += doll.StepL;
    }
    EXPECT_GT(doll.COM.z, start + 2.0f);
    EXPECT_GT(std::min(rightFrames, leftFrames), 10);
}

TEST_F(KitDemos, ARagdollWiredWithoutSomeJointsNamesTheOnesThatCountAndStillReportsItsWiring) {
    Open("RagdollDemo");
    TakeErrors();
    const RagdollCharacter& doll = *FindInScene<RagdollCharacter>();
    Destroy(*doll.leg_r_1->Find<ConfigurableJoint>());
    Destroy(*doll.arm_l_2->Find<ConfigurableJoint>());
    RunFrames(1);
    // The missing leg joint is named and makes the result false, while the missing arm joint goes
    // unmentioned. The success message comes regardless, so callers must go by the return value.
    EXPECT_FALSE(FindInScene<RagdollCreator>()->GenerateRagdoll());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cant find leg_r_1_Joint", "Generate Ragdoll Success"));
}

TEST_F(KitDemos, TheRagdollsWiringLinksEachLimbToTheOneAboveAndLeavesThePelvisAsItWasGiven) {
    Open("RagdollDemo");
    TakeErrors();
    const RagdollCharacter& doll = *FindInScene<RagdollCharacter>();
    ConfigurableJoint& pelvis = *doll.pelvis->Find<ConfigurableJoint>();
    const Ref<RigidBody> anchor = SceneObject::Create("Anchor").Add<RigidBody>();
    pelvis.SetConnectedBody(anchor);
    EXPECT_TRUE(FindInScene<RagdollCreator>()->GenerateRagdoll());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Generate Ragdoll Success"));
    // The second wiring must keep the anchor that the pelvis was given just before, while the
    // limbs are linked to each other.
    EXPECT_EQ(pelvis.ConnectedBody(), anchor);
    EXPECT_EQ(doll.body->Find<ConfigurableJoint>()->ConnectedBody(), doll.pelvis);
    EXPECT_EQ(doll.leg_foot_l->Find<ConfigurableJoint>()->ConnectedBody(), doll.leg_l_2);
}
