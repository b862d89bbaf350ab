/*
 * Runs coroutines and timed calls on one component and checks what ends them: disabling,
 * deactivation, cancelling, destruction or an exception. Progress shows in two places, the
 * worker's tick count and the shared probe trace. Frames last 1/60 s, so the expected counts
 * follow from the number of frames run.
 */
#include "tests/engine/scene/Probe.h"

using namespace Engine;

namespace {

class Worker : public Component {
public:
    // Ticks before its first wait, so the count is already 1 when StartRoutine returns.
    Routine Count(float period) {
        for (;;) {
            ++Ticks;
            co_await Seconds(period);
        }
    }

    Routine WaitForEverything() {
        co_await NextPhysicsStep();
        Probe::Trace.push_back("step");
        co_await EndOfFrame();
        Probe::Trace.push_back("end");
        co_await Until([this] { return Ticks > 0; });
        co_await RealSeconds(0.1f);
        Probe::Trace.push_back("real");
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("inner failure");
    }

    Routine Nest() {
        co_await WaitForEverything();
        co_await Fail();
        Probe::Trace.push_back("unreachable");
    }

    Routine SwitchOwnObjectOff() {
        GetObject().SetActive(false);
        // Deactivating the object ends the routine, but a coroutine can stop only where it waits.
        // This tick therefore counts, and the one after the wait does not.
        Tick();
        co_await NextFrame();
        Tick();
    }

    void Tick() { ++Ticks; }

    int Ticks = 0;
};

class Routines : public ProbeTest {
protected:
    Worker& worker = SceneObject::Create("worker").Add<Worker>();
};

}  // namespace

TEST_F(Routines, SurviveDisablingButEndWithDeactivation) {
    const RoutineHandle counting = worker.StartRoutine(worker.Count(0.1f));
    EXPECT_EQ(worker.Ticks, 1);
    worker.SetEnabled(false);
    // Twelve frames are 0.2 s: ticks at 0, 0.1 and 0.2 s make three.
    RunFrames(12);
    EXPECT_EQ(worker.Ticks, 3);

    worker.GetObject().SetActive(false);
    // On an inactive object the routine never begins, so even its first tick is missing, and
    // reactivating revives neither routine.
    EXPECT_FALSE(worker.StartRoutine(worker.Count(0.1f)).IsRunning());
    worker.GetObject().SetActive(true);
    RunFrames(12);
    EXPECT_EQ(worker.Ticks, 3);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    worker.StartRoutine(worker.SwitchOwnObjectOff());
    RunFrames(3);
    EXPECT_EQ(worker.Ticks, 1);
}

TEST_F(Routines, NestWaitInAPauseAndReportWhatEscapes) {
    worker.StartRoutine(worker.Nest());
    // Ticks is still 0, so the nested routine stops at its Until after "end".
    RunFrames(10);
    EXPECT_EQ(Probe::TakeTrace(), "step end");
    Time::SetScale(0.0f);
    // Its immediate tick releases the Until. In the pause the 0.1 real seconds still pass, while
    // this routine's scaled wait never ends and Ticks stays 1. The error then leaves through Nest,
    // skipping "unreachable", and is logged once.
    worker.StartRoutine(worker.Count(0.01f));
    RunFrames(10);
    EXPECT_EQ(Probe::TakeTrace(), "real");
    EXPECT_EQ(worker.Ticks, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("inner failure")));
}

TEST_F(Routines, TimedCallsSurviveDeactivationUntilCancelledOrDestroyed) {
    // Due at 0.5 and 1.5 s, so two ticks in the first 2 s although the object is inactive. The
    // call due at 2.5 s is cancelled.
    worker.CallRepeating(0.5f, 1.0f, &Worker::Tick);
    worker.CallLater(4.0f, [] { Probe::Trace.push_back("late"); });
    worker.GetObject().SetActive(false);
    world.RunFor(2.0);
    EXPECT_EQ(worker.Ticks, 2);
    worker.CancelCall(&Worker::Tick);
    world.RunFor(1.0);
    EXPECT_EQ(worker.Ticks, 2);
    // Asked for at 3 s, so the object goes at 3.5 s, before the call due at 4 s.
    Destroy(worker.GetObject(), 0.5f);
    world.RunFor(2.0);
    EXPECT_EQ(Probe::TakeTrace(), "");
}
