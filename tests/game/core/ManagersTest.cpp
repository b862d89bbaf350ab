/*
 * Exercises the services that other game code relies on: single managers, events, slow timers,
 * work posted to the main thread and the managed update. The manager tests make a second copy or
 * change the scene, and then look at which references are still alive. The event and timing tests
 * let callbacks write to a string, a sum or a list of step numbers, so that the order and the
 * number of calls can be compared exactly.
 */
#include "engine/scene/Assets.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/Server.h"
#include "game/core/managers/Holders.h"
#include "game/core/timing/MainThreadExecuter.h"
#include "game/core/timing/ManagedUpdate.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace Game::ManagersTests {

using ManagersTest = GameTest;

TEST_F(ManagersTest, AKeepAliveManagerMakesItselfOnceAndOutlivesScenesAndCopies) {
    const Ref<AssetManager> first = AssetManager::Instance();
    EXPECT_EQ(first->GetObject().Name(), "AssetManager_Singleton");

    ChangeScene();
    const Ref<AssetManager> copy = Make<AssetManager>();
    RunFrames(1);
    // A reference turns false once its object is destroyed, so these checks tell which of the two
    // managers gave way: the newcomer, within one frame.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first);
    EXPECT_EQ(AssetManager::Instance(), first);
}

struct EarlyAsker final : Component {
    // One below the managers' priority puts this OnCreate before theirs, so Instance is asked
    // while the PrefabManager on the same object is not yet set up.
    static void Describe(TypeBuilder<EarlyAsker>& type) { type.Priority(Priority::Managers - 1); }
    void OnCreate() override { EXPECT_TRUE(PrefabManager::Instance()); }
};
REGISTER_CLASS(EarlyAsker);

TEST_F(ManagersTest, ASceneManagerSurvivesBeingAskedForEarlyAndGoesWithItsScene) {
    const Ref<SceneObject> first = Spawn(R"({"components": {"PrefabManager": {}, "EarlyAsker": {}}})");
    const Ref<PrefabManager> copy = Make<PrefabManager>();
    RunFrames(1);
    // The early question has already made this manager the instance. Its own start must then
    // recognise itself, or it would remove its object as a duplicate.
    EXPECT_TRUE(first);
    EXPECT_FALSE(copy);

    ChangeScene();
    // Unlike AssetManager, this one is not made on demand: once its scene is gone, Instance has
    // nothing to give.
    EXPECT_FALSE(PrefabManager::Instance());
}

TEST_F(ManagersTest, AnUnknownSkinFallsBackOnTheFirst) {
    AssetManager& assets = *AssetManager::Instance();
    // Without skins there is nothing to fall back on, so the result is empty. Later -1 gives the
    // first skin, and both misses are reported as errors.
    EXPECT_FALSE(assets.GetGameItemSkin(0));
    assets.skins = {Make<GameSingleton>(), Make<GameSingleton>()};
    EXPECT_EQ(assets.GetGameItemSkin(1), assets.skins[1]);
    EXPECT_EQ(assets.GetGameItemSkin(-1), assets.skins[0]);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant find skin ID: 0", "Cant find skin ID: -1"));
}

struct Tally : Object {
    void Add(int amount) { Sum += amount; }
    int Sum = 0;
};

TEST_F(ManagersTest, TheHubGivesEveryoneTheSameEvent) {
    struct Scored : BaseEvent<int> {};
    Tally tally;
    Server::Get<Scored>().AddListener(&tally, &Tally::Add);
    // A listener added twice is called twice, and one removal takes off one registration. So 10
    // counts double and the later 1 counts once, which makes 21, and a listener is still there at
    // the end.
    Server::Get<Scored>().AddListener(&tally, &Tally::Add);
    Server::Get<Scored>().Dispatch(10);
    Server::Get<Scored>().RemoveListener(&tally, &Tally::Add);
    Server::Get<Scored>().Dispatch(1);
    EXPECT_EQ(tally.Sum, 21);
    EXPECT_TRUE(Server::HadListener<Scored>());
}

TEST_F(ManagersTest, AGameEventRunsTheLastListenerFirstAndSkipsThoseThatLeft) {
    using Events::GameEventListener;
    Events::GameEvent& event = Assets::Create<Events::GameEvent>();
    std::string heard;
    List<Ref<GameEventListener>> listeners;
    for (const char name : std::string("ABCD")) {
        listeners.push_back(
            SceneObject::Create("Listener").Add<GameEventListener>([&](auto& it) { it.Event = event; }));
        listeners.back()->Response.Connect([&heard, name] { heard += name; });
    }
    // The listener for A has already joined by being enabled; registering it again must not make
    // it heard twice.
    event.RegisterListener(listeners[0]);
    event.Raise();
    EXPECT_EQ(heard, "DCBA");

    // D runs first and switches off A and C while the event is still being raised. Of those left
    // to run, C is skipped, B is heard and A is skipped, which adds DB.
    listeners[3]->Response.Connect([&] {
        listeners[0]->SetEnabled(false);
        listeners[2]->SetEnabled(false);
    });
    event.Raise();
    EXPECT_EQ(heard, "DCBADB");
}

struct Ticker final : Component {
    void OnPhysicsStep() override { Timer.ProceedOnFixedUpdate(); }
    List<std::int64_t> Steps;
    SlowUpdateProc Timer{[this] { Steps.push_back(Time::StepCount()); }, 1.0f};
};

TEST_F(ManagersTest, ASlowTimerFiresAtOnceThenEveryPeriodButNeverTwiceInAStep) {
    Ticker& slow = Make<Ticker>();
    Ticker& fast = Make<Ticker>();
    fast.Timer.SetUpdateTime(0.01f);
    RunSteps(160);
    // A second lasts 50 physics steps, so the slow timer fires at step 1 and then 50 steps apart.
    // The fast period of 0.01 seconds is half a step, yet it fires once per step and does not
    // catch up.
    EXPECT_THAT(slow.Steps, ElementsAre(1, 51, 101, 151));
    EXPECT_EQ(fast.Steps.Count(), 160);
}

TEST_F(ManagersTest, PostedWorkRunsFiveAFrameInOrderPastFailuresAndSceneChanges) {
    Make<MainThreadExecuter>();
    std::string ran;
    for (const char name : std::string("abcdefghijkl")) {
        MainThreadExecuter::Instance()->Run([&ran, name] {
            ran += name;
            if (name == 'g') {
                throw Error("failed");
            }
        });
    }
    RunFrames(1);
    EXPECT_EQ(ran, "abcde");

    ChangeScene();
    // The work left over from the old scene is not lost: the new executor carries on with f.
    Make<MainThreadExecuter>();
    RunFrames(1);
    // The failure of g ends the batch of this frame after two jobs. The five that remain, h to l,
    // fit into the next one.
    EXPECT_EQ(ran, "abcdefg");
    RunFrames(1);
    EXPECT_EQ(ran, "abcdefghijkl");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(ManagersTest, TheManagedUpdateMovesOnlyEnabledUnits) {
    UpdateContainer& container = Assets::Create<UpdateContainer>();
    Make<UpdateManager>().m_container = container;
    const auto join = [&](SimpleUnit& unit) { unit.m_Container = container; };
    const SimpleUnit& moving = SceneObject::Create("Moving").Add<SimpleUnit>(join);
    SimpleUnit& resting = SceneObject::Create("Resting").Add<SimpleUnit>(join);
    resting.SetEnabled(false);
    world.RunFor(1.0);
    // After one second a unit has covered its velocity times one, which is why a position can be
    // compared with a velocity here.
    EXPECT_LT(Vector3::Distance(moving.GetTransform().Position(), moving.velocity), 0.01f);
    EXPECT_EQ(resting.GetTransform().Position(), Vector3::Zero);
}

}  // namespace Game::ManagersTests
