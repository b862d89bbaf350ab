/*
 * Runs small scenes frame by frame and checks the order in which component hooks, signal listeners
 * and scene events take effect. Components append to the static Probe::Trace while RunFrames
 * drives the engine, and the tests compare the joined trace with one expected string. TakeTrace
 * also empties the list, so an expectation covers just what happened since the last call, and a
 * call whose result is dropped discards setup noise. The hierarchy tests at the end compare
 * transform poses instead.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/Near.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

REGISTER_CLASS(Probe);

namespace {

class EarlyProbe : public Probe {
public:
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.Priority(Priority::Early); }
};

// Not derived from Probe, so its entries carry no object name and it adds nothing on creation or
// start. It covers the step and after-frame hooks that Probe does not override.
class PhaseProbe : public Component {
    void OnPhysicsStep() override { Probe::Trace.push_back(fmt::format("step({})", Time::Delta())); }
    void OnFrame() override { Probe::Trace.push_back("frame"); }
    void OnAfterFrame() override { Probe::Trace.push_back("after"); }
};

using HookOrder = ProbeTest;
using Destruction = ProbeTest;
using SceneLoading = ProbeTest;
using Hierarchy = ProbeTest;

}  // namespace

TEST_F(HookOrder, AnInactiveTreeWaitsThenWakesByPriorityAndHierarchy) {
    Probe& parent = Probe::On("parent", nullptr, false);
    Probe::On("child", parent.GetTransform());
    // Inactive by its own switch, so waking the parent leaves it asleep and it appears in neither
    // later trace.
    Probe::On("asleep", parent.GetTransform(), false);
    SceneObject::Create("early", parent.GetTransform()).Add<EarlyProbe>();
    RunFrames(1);
    EXPECT_EQ(Probe::TakeTrace(), "");

    // Create and enable run as a pair for one component before the next begins. The early one
    // comes first although it is the last child, because priority outranks hierarchy.
    parent.GetObject().SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "early.create early.enable parent.create parent.enable child.create child.enable");
    RunFrames(1);
    EXPECT_EQ(Probe::TakeTrace(), "early.start parent.start child.start early.frame parent.frame child.frame");
}

TEST_F(HookOrder, CreationAndStartRunOnceHoweverOftenTheObjectIsSwitched) {
    Probe& probe = Probe::On("a");
    RunFrames(1);
    Probe::TakeTrace();
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Probe::TakeTrace(), "a.disable a.enable a.frame");
}

TEST_F(HookOrder, AHookMayActivateOthersAndDeactivateItself) {
    Probe& first = Probe::On("a");
    Probe& second = Probe::On("b", nullptr, false);
    // Note records "a.frame" before running this action, so b's create and enable follow it
    // directly. Two frames yield just one b.frame, which shows that an object woken during a frame
    // pass gets its start and first frame in the next one.
    first.Actions["frame"] = [&] {
        second.GetObject().SetActive(true);
        first.GetObject().SetActive(false);
    };
    Probe::TakeTrace();
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.start a.frame b.create b.enable a.disable b.start b.frame");
}

TEST_F(HookOrder, FollowsTheHierarchyWhenItChanges) {
    Probe& first = Probe::On("a");
    Probe& second = Probe::On("b");
    Probe& third = Probe::On("c");
    RunFrames(1);
    // A parent is called before its child, so a now comes after b; c moves ahead of both as the
    // first sibling.
    first.GetTransform().SetParent(second.GetTransform());
    third.GetTransform().SetAsFirstSibling();
    Probe::TakeTrace();
    RunFrames(1);
    EXPECT_EQ(Probe::TakeTrace(), "c.frame b.frame a.frame");
}

TEST_F(HookOrder, TheHookedCountIsWhomTheNextPassCalls) {
    Probe& first = Probe::On("a");
    Probe& second = Probe::On("b");
    Probe::On("asleep", nullptr, false);
    SceneObject::Create("phases").Add<PhaseProbe>();
    const Lifecycle& lifecycle = SystemOf<Lifecycle>();
    // Arrivals that no pass has taken in yet count too.
    EXPECT_EQ(lifecycle.HookedCount(Hook::Frame), 3);
    RunFrames(1);
    // Of the three hooked components, b drops out with its object and a through its own switch,
    // which leaves the phase probe. Switching b's object back on makes two.
    second.GetObject().SetActive(false);
    first.SetEnabled(false);
    EXPECT_EQ(lifecycle.HookedCount(Hook::Frame), 1);
    EXPECT_EQ(lifecycle.HookedCount(Hook::AfterFrame), 1);
    second.GetObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(lifecycle.HookedCount(Hook::Frame), 2);
}

TEST_F(HookOrder, SixFramesHoldFiveStepsAndAPauseNone) {
    SceneObject::Create("a").Add<PhaseProbe>();
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "frame after step(0.02) frame after");
    RunFrames(4);
    EXPECT_EQ(Time::StepCount(), 5);
    Probe::TakeTrace();
    // At scale zero frames still run, but no game time builds up for a step.
    Time::SetScale(0.0f);
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "frame after frame after");
}

TEST_F(Destruction, WaitsForTheEndOfTheFrameAndRunsAllHooksBeforeFreeing) {
    const Ref<Probe> parent = Probe::On("parent");
    const Ref<Probe> child = Probe::On("child", parent->GetTransform());
    // Reads the parent from the child's destroy hook, which works only if no object is freed until
    // all destroy hooks have run. The last "parent" in the expected text is this name, not a hook.
    child->Actions["destroy"] = [&] { Probe::Trace.push_back(parent->GetObject().Name()); };
    parent->Actions["frame"] = [&] { Destroy(parent->GetObject()); };
    Probe::TakeTrace();
    RunFrames(1);
    EXPECT_THAT(Probe::TakeTrace(),
                HasSubstr("child.frame parent.disable child.disable parent.destroy child.destroy parent"));
    EXPECT_FALSE(parent || child);
}

TEST_F(Destruction, UsingADeadRefIsLoggedAndTheNextFrameRuns) {
    const Ref<Probe> victim = Probe::On("victim");
    // From the second frame on, victim is gone and this action fails. The entry "user.frame" is
    // written before the action runs, so it still shows up, and bystander shows that the failure
    // does not end the pass.
    Probe::On("user").Actions["frame"] = [&] { Destroy(victim->GetObject()); };
    Probe::On("bystander");
    RunFrames(1);
    Probe::TakeTrace();
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "user.frame bystander.frame user.frame bystander.frame");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("user:Probe, in OnFrame"), HasSubstr("unset or destroyed")));
}

TEST_F(Destruction, ADispatchWalksItsSnapshotButSkipsListenersThatHaveEnded) {
    struct Listener : Object {
        void Hear(int number) { Probe::Trace.push_back(std::to_string(number)); }
    };
    Signal<int> signal;
    Listener removed;
    auto doomed = std::make_unique<Listener>();
    // On the first Emit this ends doomed, which is then skipped, and drops one of the two
    // connections of removed. Both are still in that call's snapshot, giving "1 1". The second
    // Emit starts with one connection left and gives "2"; the third finds none.
    signal.Connect([&] {
        doomed.reset();
        signal.Disconnect(&removed, &Listener::Hear);
    });
    signal.Connect(doomed.get(), &Listener::Hear);
    signal.Connect(&removed, &Listener::Hear);
    signal.Connect(&removed, &Listener::Hear);
    for (const int number : {1, 2, 3}) {
        signal.Emit(number);
    }
    EXPECT_EQ(Probe::TakeTrace(), "1 1 2");
}

TEST_F(Destruction, ASignalAssignedToItselfKeepsTheListenersThatCodeConnected) {
    Signal<int> signal;
    int heard = 0;
    signal.Connect([&](int number) { heard += number; });
    const Signal<int>& same = signal;
    // Source and target are one object here. An assignment that cleared the target before copying
    // would lose the listener and leave heard at 0.
    signal = same;
    signal.Emit(2);
    EXPECT_EQ(heard, 2);
}

TEST_F(SceneLoading, AHeldSceneWaitsThenReplacesAllButKeepAliveObjects) {
    Content::Provide("scenes/First", R"({"objects": {"old": {"components": {"Probe": {}}}}})");
    Content::Provide("scenes/Second", R"({"objects": {"new": {"components": {"Probe": {}}}}})");
    Scenes::LoadNow("First");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAlive();
    Scenes::Unloaded().Connect([](const std::string& name) { Probe::Trace.push_back("unloaded:" + name); });
    Scenes::Loaded().Connect([](const std::string& name) { Probe::Trace.push_back("loaded:" + name); });

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Second");
    // A held load stops at 0.9 however many frames pass, and the old scene stays active until the
    // hold is lifted.
    load->IsHeld = true;
    RunFrames(30);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "First");

    Probe::TakeTrace();
    load->IsHeld = false;
    // One frame does the whole exchange: the old scene gets its last frame hook, its objects are
    // destroyed, Unloaded is sent, the new objects wake, and Loaded comes last.
    RunFrames(1);
    EXPECT_EQ(Probe::TakeTrace(),
              "old.frame old.disable old.destroy unloaded:First new.create new.enable loaded:Second");
    EXPECT_TRUE(load->IsDone && kept && kept->IsActive());

    Scenes::Load("First", LoadMode::Additive);
    RunFrames(1);
    EXPECT_EQ(FindAllInScene<Probe>().Count(), 2);
    Scenes::Unload("First");
    RunFrames(1);
    EXPECT_EQ(FindInScene<Probe>()->GetObject().Name(), "new");
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child").GetTransform();
    parent.SetLocalPose({{1, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2}});
    child.SetPosition({5, 0, 0});
    // The child stays at world x = 5, which is 4 from the parent. Undoing the 90 degree turn puts
    // that offset on the z axis, and undoing the scale of 2 halves it, hence (0, 0, 2).
    child.SetParent(parent);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 2}));
    parent.Move(Vector3::Up);
    EXPECT_TRUE(IsNear(child.Position(), {5, 1, 0}));
    // Changes the pose that is drawn, and the child's drawn position follows it: 3 up instead of
    // the 1 of the real pose.
    parent.SetShownPose(Pose{{1, 3, 0}, parent.Rotation(), parent.WorldScale()});
    EXPECT_TRUE(IsNear(child.DrawPose().Position, {5, 3, 0}));
    // Taking its own child as parent would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(child), Error);
}

TEST_F(Hierarchy, ATransformRefusesWhatIsNotANumber) {
    Transform& transform = SceneObject::Create("a").GetTransform();
    // Each refused call leaves the pose as it was and logs one error.
    transform.SetPosition({NAN, 0, 0});
    transform.SetRotation({NAN, 0, 0, 1});
    EXPECT_EQ(transform.WorldPose(), Pose{});
    EXPECT_EQ(TakeErrors().Count(), 2);
}
