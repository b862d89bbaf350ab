/*
 * Owns the systems and drives them through each frame. RunFrame alternates between phases, which
 * go to every system that asked for them in order of installation, and the work of the lifecycle,
 * the scheduler and the scene director. Time is advanced first, then as many physics steps run as
 * are due, then the once-per-frame part; destruction and scene loads come last. A held frame takes
 * a shorter path. Constructor and destructor keep the single current world, through which systems
 * are installed.
 */
#include "engine/scene/World.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/ProcessorClock.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/content/AssetStore.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "engine/scene/runtime/SceneDirector.h"
#include "engine/scene/runtime/Scheduler.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Moment = RunningRoutine::Moment;

World* current = nullptr;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

System::System(std::string name, std::initializer_list<Phase> phases) : name(std::move(name)) {
    for (const Phase phase : phases) {
        // One bit for each phase: Solver, with value 2, sets bit 2, which adds 4 to the mask.
        this->phases |= 1U << static_cast<unsigned>(phase);
    }
}

void InstallSystem(std::unique_ptr<System> system, System*& slot) {
    // The address of the slot is kept as well, so that the world can clear it when the system
    // ends.
    slot = World::Current().systems.emplace_back(World::Installed{std::move(system), &slot}).Service.get();
}

World::World(std::uint64_t seed) {
    if (current) {
        throw Error("a world exists already");
    }
    // Set before the first SystemOf below, because installing a system asks for the current world.
    current = this;
    Time::Reset();
    Random::Shared() = RandomSource(seed);
    // Made first, so that they outlast every other system.
    SystemOf<Scheduler>();
    SystemOf<SceneDirector>();
    SystemOf<AssetStore>();
}

World::~World() {
    // Objects go first, then assets, then systems from the newest to the oldest. The current world
    // stays set until the last system has gone.
    SystemOf<Lifecycle>().DestroyEverything();
    SystemOf<AssetStore>().FreeAssets();
    while (!systems.empty()) {
        Installed last = systems.TakeLast();
        last.Service.reset();
        *last.Slot = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) {
        throw Error("there is no world");
    }
    return *current;
}

template <class Step>
void World::Timed(std::string_view name, Step step) {
    const Clock::time_point start = Clock::now();
    step();
    // Looked up after the step has run, so no pointer into the map is held while the step adds
    // times of its own. A step that throws adds no time.
    double* total = secondsSpent.Find(name);
    (total ? *total : secondsSpent[std::string(name)]) += SecondsSince(start);
}

void World::RunFrame(double realSeconds, bool isDrawn) {
    // Cleared at the start, so a frame that is not drawn reports zero.
    lastDrawSeconds = 0.0;
    lastDrawProcessorSeconds = 0.0;
    if (isHeld) {
        return RunHeldFrame(realSeconds, isDrawn);
    }
    Lifecycle& lifecycle = SystemOf<Lifecycle>();
    Scheduler& scheduler = SystemOf<Scheduler>();

    Time::BeginFrame(realSeconds);
    RunPhase(Phase::Input);
    while (Time::BeginStepIfDue()) {
        RunPhysicsStep();
        Time::EndStep();
    }
    Timed("frame hooks", [&] { lifecycle.RunPass(Hook::Frame); });
    Timed(scheduler.Name(), [&] {
        scheduler.RunDueCalls();
        scheduler.ResumeRoutines(Moment::Frame);
    });
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    Timed("after-frame hooks", [&] { lifecycle.RunPass(Hook::AfterFrame); });
    RunPhase(Phase::Late);
    if (isDrawn) {
        DrawNow();
    }
    Timed(scheduler.Name(), [&] { scheduler.ResumeRoutines(Moment::EndOfFrame); });
    RunPhase(Phase::EndOfFrame);
    Timed("destruction and loading", [&] {
        lifecycle.DestroyDue();
        SystemOf<SceneDirector>().CarryOutRequests();
    });
}

void World::RunHeldFrame(double realSeconds, bool isDrawn) {
    const float scale = Time::Scale();
    // The scale is zero only while the frame begins, then the game's own value returns. Physics
    // steps, hooks and scheduled routines are not run at all here.
    Time::SetScale(0.0f);
    Time::BeginFrame(realSeconds);
    Time::SetScale(scale);
    RunPhase(Phase::Input);
    RunPhase(Phase::Late);
    if (isDrawn) {
        DrawNow();
    }
}

void World::RunPhysicsStep() {
    RunPhase(Phase::BeforeStep);
    Timed("step hooks", [] { SystemOf<Lifecycle>().RunPass(Hook::PhysicsStep); });
    RunPhase(Phase::Solver);
    RunPhase(Phase::Contacts);
    Timed(SystemOf<Scheduler>().Name(), [] { SystemOf<Scheduler>().ResumeRoutines(Moment::PhysicsStep); });
}

void World::DrawNow() {
    const Clock::time_point start = Clock::now();
    const double processorStart = ProcessorClock::ThreadSeconds();
    RunPhase(Phase::BeforeDraw);
    RunPhase(Phase::Draw);
    lastDrawSeconds = SecondsSince(start);
    lastDrawProcessorSeconds = ProcessorClock::ThreadSeconds() - processorStart;
}

void World::RunPhase(Phase phase) {
    const bool isDrawing = phase == Phase::BeforeDraw || phase == Phase::Draw;
    // By index, with the count read each time: a system that runs may use another for the first
    // time and so lengthen the list.
    for (int index = 0; index < systems.Count(); ++index) {
        System& system = *systems[index].Service;
        if (!system.RunsIn(phase)) {
            continue;
        }
        try {
            // The drawing phases stay out of the times by system; DrawNow measures both together.
            isDrawing ? system.Run(phase) : Timed(system.Name(), [&] { system.Run(phase); });
        } catch (const std::exception& error) {
            // One system's failure does not keep the later ones from this phase.
            Log::Error("{}: {}", system.Name(), error.what());
        }
    }
}

void World::RunFor(double seconds) {
    // Rounded to whole frames: 0.5 seconds give 30, 0.01 seconds give 1, and 0.008 seconds give
    // none.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
        RunFrame();
    }
}

void World::NotifyPause(bool isPaused) {
    Hooks::DeliverPause(isPaused);
}

void World::NotifyQuit() {
    Hooks::DeliverQuit();
}

}  // namespace Engine
