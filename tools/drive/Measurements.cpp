/*
 * Times the frames of a run, splits each into simulation and drawing, and turns the lists into a
 * JSON report. `Restart` empties the lists and takes the world's running totals as a baseline,
 * `TimeFrame` adds the figures of each frame, and `Report` averages them and reads the state of
 * the live world. The lists about simulated frames share one index and those about drawn frames
 * another, so entries of a kind must be added together. Times are held in seconds and become
 * milliseconds only in the report.
 */
#include "tools/drive/Measurements.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "engine/animation/Animator.h"
#include "engine/base/ProcessorClock.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/runtime/Lifecycle.h"
#include "tools/drive/Progress.h"

using namespace Engine;

namespace Drive {

namespace {

constexpr double MillisecondsPerSecond = 1000.0;

double SecondsSince(Measurements::Clock::time_point start) {
    return std::chrono::duration<double>(Measurements::Clock::now() - start).count();
}

double Sum(const List<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// With no frames the divisor is 1, so a run without drawing reports a mean of 0 instead of
// dividing by zero.
double MeanOf(double total, const List<double>& frames) {
    return total / std::max(frames.Count(), 1);
}

/// The time from which a frame is among the slowest hundredth of the run.
double SlowestHundredthFrom(List<double> seconds) {
    std::ranges::sort(seconds);
    // The index is rounded down: of 200 frames it is 199 * 99 / 100 = 197, so at least the three
    // frames 197 to 199 of the sorted list reach the threshold. `1LL` makes the product 64 bits
    // wide, so a long run cannot overflow it.
    return seconds.empty() ? 0.0 : seconds[(seconds.Count() - 1LL) * 99 / 100];
}

/// The drawing thread's time by pass, in milliseconds: the mean over some drawn frames.
template <typename Frames>
Json MillisecondsByPass(const Frames& frames) {
    // The passes are summed in seconds and scaled once at the end; without any frame the divisor
    // is 1 and each pass reports 0.
    DrawTimes sum;
    int count = 0;
    for (const auto& frame : frames) {
        sum.ShadowSeconds += frame.Times.ShadowSeconds;
        sum.SceneSeconds += frame.Times.SceneSeconds;
        sum.InterfaceSeconds += frame.Times.InterfaceSeconds;
        sum.WaitingSeconds += frame.Times.WaitingSeconds;
        ++count;
    }
    const double scale = MillisecondsPerSecond / std::max(count, 1);
    return {{"shadows", sum.ShadowSeconds * scale},
            {"scene", sum.SceneSeconds * scale},
            {"interface", sum.InterfaceSeconds * scale},
            {"waiting", sum.WaitingSeconds * scale}};
}

Json Milliseconds(List<double> seconds) {
    std::ranges::sort(seconds);
    // Uses the same rounding as `SlowestHundredthFrom`, so "p99" is the threshold of the slowest
    // frames. At 100 percent the index is the last one, which makes it the maximum.
    const auto percentile = [&](int percent) {
        return seconds.empty() ? 0.0 : seconds[(seconds.Count() - 1LL) * percent / 100] * MillisecondsPerSecond;
    };
    return {{"mean", MeanOf(Sum(seconds), seconds) * MillisecondsPerSecond},
            {"p99", percentile(99)},
            {"max", percentile(100)}};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, so one division by 1024 yields megabytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// What the process holds in memory now, from the kernel's page counts.
double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two numbers of this file are the total and the resident pages. The total is read
    // only to get past it; if the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int LiveObjectCount() {
    int count = 0;
    // The visitor answers true for inactive objects too, unlike those of `StateHash` and
    // `RunningCount`, which answer with the object's activity.
    VisitScenes([&](SceneObject&) { return ++count > 0; });
    return count;
}

// A fingerprint of the active objects: their names and the raw bytes of their world poses, in the
// order of the visit. A change in the last bit of one coordinate gives another hash, and so does
// another order. The result of `std::hash` depends on the standard library, so only hashes from
// builds with the same one can be compared.
std::string StateHash() {
    std::string state;
    VisitScenes([&](SceneObject& object) {
        if (object.IsActive()) {
            const Pose& pose = object.GetTransform().WorldPose();
            state.append(object.Name()).append(reinterpret_cast<const char*>(&pose), sizeof pose);
        }
        return object.IsActive();
    });
    return fmt::format("{:016x}", std::hash<std::string>()(state));
}

/// Under `valgrind --tool=callgrind --instr-atstart=no`, instructions are counted from `measure` to the report, so
/// that a count holds the measured frames only, without the set-up, the report or the end. Elsewhere they do nothing.
void StartCountingInstructions() {
#ifdef CALLGRIND_START_INSTRUMENTATION
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

void StopCountingInstructions() {
#ifdef CALLGRIND_STOP_INSTRUMENTATION
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

int RunningCount(const ClassType& type) {
    int count = 0;
    VisitScenes([&](SceneObject& object) {
        for (int index = 0; object.IsActive() && index < object.ComponentCount(); ++index) {
            const Component& component = object.ComponentAt(index);
            // `IsA` takes in derived classes, so each running component that descends from the
            // type is counted.
            count += component.IsRunning() && component.Class().IsA(type) ? 1 : 0;
        }
        return object.IsActive();
    });
    return count;
}

/// What each system works through now (for physics the bodies that are awake, since the still city costs it little),
/// under the names that `sim_ms_by_system` uses, so that a system's cost can be set beside the number of its objects.
Json ObjectsBySystem() {
    const Lifecycle& lifecycle = SystemOf<Lifecycle>();
    return {{"physics", SystemOf<PhysicsSystem>().Simulation().AwakeCount()},
            {"animation", RunningCount(TypeOf<Animator>())},
            {"step hooks", lifecycle.HookedCount(Hook::PhysicsStep)},
            {"frame hooks", lifecycle.HookedCount(Hook::Frame)},
            {"after-frame hooks", lifecycle.HookedCount(Hook::AfterFrame)}};
}

std::set<std::string> RegisteredComponentClasses() {
    std::set<std::string> names;
    for (const ClassType* type : ClassRegistry::All()) {
        // Only component classes that have a `MakeObject` are listed, and `Transform` is left out
        // by name.
        if (type->MakeObject && type->IsA(TypeOf<Component>()) && type != &TypeOf<Transform>()) {
            names.insert(ReportedName(*type));
        }
    }
    return names;
}

}  // namespace

std::string ReportedName(const ClassType& type) {
    // The list is taken at the first call and kept, so classes registered after it would not be
    // seen when names are checked for clashes. Where two classes share a short name, both are
    // reported by their full names.
    static const List<const ClassType*> all = ClassRegistry::All();
    return std::ranges::count(all, type.Name, &ClassType::Name) > 1 ? type.FullName : type.Name;
}

void Measurements::Restart() {
    StartCountingInstructions();
    simulationSeconds.clear();
    simulationProcessorSeconds.clear();
    drawSeconds.clear();
    drawProcessorSeconds.clear();
    drawnFrames.clear();
    systemSecondsByFrame.clear();
    triangles = 0.0;
    drawCalls = 0.0;
    // The world's tally only grows as far as this class is concerned; nothing here resets it. The
    // copy is what `Report` subtracts, and the list beside it holds the same totals by position,
    // for the differences from frame to frame. `loadSeconds` is left alone, so a load noted
    // earlier survives.
    secondsSpentBefore = World::Current().SecondsSpent();
    secondsSpentLastFrame.clear();
    for (const auto& entry : secondsSpentBefore) {
        secondsSpentLastFrame.push_back(entry.second);
    }
}

// Turns running totals into the cost of one frame: a system that stood at 0.50 s after the last
// frame and stands at 0.53 s now gets 0.03 s. It must run once for each frame, or one row would
// hold the time of several.
void Measurements::NoteSystemsOfFrame() {
    const OrderedMap<std::string, double>& spent = World::Current().SecondsSpent();
    List<double>& frame = systemSecondsByFrame.emplace_back();
    int index = 0;
    for (const auto& entry : spent) {
        // A system that joined the tally since the last frame has no earlier total, so it starts
        // from 0 and its whole time falls on this frame. Matching by position holds only while
        // newcomers join at the end of the tally.
        if (index == secondsSpentLastFrame.Count()) {
            secondsSpentLastFrame.push_back(0.0);
        }
        frame.push_back(entry.second - secondsSpentLastFrame[index]);
        secondsSpentLastFrame[index++] = entry.second;
    }
}

/// Where the slowest hundredth of the frames went, system by system, and which frames they were: a cost that
/// gathers on a few frames shows here though the means spread it thin.
Json Measurements::SlowestFrames() const {
    const double threshold = SlowestHundredthFrom(simulationSeconds);
    List<int> slowest;
    double slowestSeconds = 0.0;
    for (int frame = 0; frame < simulationSeconds.Count(); ++frame) {
        // The comparison includes the threshold, so a run with frames has at least one slowest
        // frame, and equal times can bring in more than a hundredth.
        if (simulationSeconds[frame] >= threshold) {
            slowest.push_back(frame);
            slowestSeconds += simulationSeconds[frame];
        }
    }
    // At least 1, so that an empty run reports zeros.
    const double count = std::max(slowest.Count(), 1);
    Json bySystem = Json::object();
    int column = 0;
    // The names come from the world's tally as it is now, and `column` counts along with them to
    // find the same system in each stored row.
    for (const auto& entry : World::Current().SecondsSpent()) {
        double seconds = 0.0;
        for (const int frame : slowest) {
            const List<double>& systems = systemSecondsByFrame[frame];
            // Rows from before a system appeared are shorter, and the missing entry counts as 0.
            seconds += systems.HasIndex(column) ? systems[column] : 0.0;
        }
        bySystem[entry.first] = seconds / count * MillisecondsPerSecond;
        ++column;
    }
    return {{"count", slowest.Count()},
            {"sim_ms", slowestSeconds / count * MillisecondsPerSecond},
            {"sim_ms_by_system", bySystem},
            {"frames", slowest}};
}

/// The drawn frames at or above the 99th percentile of drawing, with their work and where their time went: the
/// busiest pictures, which a mean over the whole run hides.
Json Measurements::SlowestDrawnFrames() const {
    const double threshold = SlowestHundredthFrom(drawSeconds);
    List<DrawnFrame> slowest;
    double seconds = 0.0;
    double processorSeconds = 0.0;
    double triangleSum = 0.0;
    double drawCallSum = 0.0;
    for (int index = 0; index < drawSeconds.Count(); ++index) {
        if (drawSeconds[index] >= threshold) {
            // The same index serves `drawSeconds`, `drawProcessorSeconds` and `drawnFrames`,
            // because `TimeFrame` adds to all three for each drawn frame.
            slowest.push_back(drawnFrames[index]);
            seconds += drawSeconds[index];
            processorSeconds += drawProcessorSeconds[index];
            triangleSum += drawnFrames[index].Counts.Triangles;
            drawCallSum += drawnFrames[index].Counts.DrawCalls;
        }
    }
    List<int> numbers;
    for (const DrawnFrame& frame : slowest) {
        // These are numbers of simulated frames, not places among the drawn ones, so they can be
        // set beside the frames that `SlowestFrames` lists.
        numbers.push_back(frame.Frame);
    }
    const double count = std::max(slowest.Count(), 1);
    return {{"count", slowest.Count()},
            {"draw_ms", seconds / count * MillisecondsPerSecond},
            {"draw_cpu_ms", processorSeconds / count * MillisecondsPerSecond},
            {"draw_ms_by_pass", MillisecondsByPass(slowest)},
            {"triangles", triangleSum / count},
            {"draw_calls", drawCallSum / count},
            {"frames", numbers}};
}

void Measurements::TimeFrame(Application& application, double seconds, bool isDrawn) {
    // All three clocks are read before the frame and again after it: one for elapsed time, one for
    // this thread's processor time and one for that of the whole process.
    const Clock::time_point start = Clock::now();
    const double processorStart = ProcessorClock::ThreadSeconds();
    const double processStart = ProcessorClock::ProcessSeconds();
    application.RunFrame(seconds, isDrawn);
    const double threadSeconds = ProcessorClock::ThreadSeconds() - processorStart;
    // The drawing waits for the rasteriser's threads, so their share of the frame is all the picture's.
    const double otherThreadsSeconds = ProcessorClock::ProcessSeconds() - processStart - threadSeconds;
    // The frame holds both simulation and drawing, so the drawing is taken off: of 20 ms with 12
    // ms of drawing, 8 ms are simulation. The subtraction is made for undrawn frames too and so
    // relies on the world reporting no drawing for them.
    simulationProcessorSeconds.push_back(threadSeconds - World::Current().LastDrawProcessorSeconds());
    simulationSeconds.push_back(SecondsSince(start) - World::Current().LastDrawSeconds());
    // Called once for each entry of `simulationSeconds`, which lets `SlowestFrames` use one frame
    // number for both lists.
    NoteSystemsOfFrame();
    if (isDrawn) {
        drawSeconds.push_back(World::Current().LastDrawSeconds());
        drawProcessorSeconds.push_back(World::Current().LastDrawProcessorSeconds() + otherThreadsSeconds);
        const DrawCounts counts = application.LastDrawCounts();
        // The frame's own simulation time has already been added, so the count less one is its
        // number, starting from 0.
        drawnFrames.push_back({simulationSeconds.Count() - 1, counts, application.LastDrawTimes()});
        triangles += counts.Triangles;
        drawCalls += counts.DrawCalls;
    }
}

void Measurements::NoteLoad(Clock::time_point start) {
    loadSeconds = SecondsSince(start);
}

Json Measurements::Report(const Progress& progress) const {
    // Comes first, so that the work of building the report stays out of the instruction count.
    StopCountingInstructions();
    Json bySystem = Json::object();
    for (const auto& [name, seconds] : World::Current().SecondsSpent()) {
        // A system that was not in the tally at `Restart` has no baseline, and its whole total
        // belongs to the measured frames.
        const double* before = secondsSpentBefore.Find(name);
        bySystem[name] = MeanOf(seconds - (before ? *before : 0.0), simulationSeconds) * MillisecondsPerSecond;
    }
    // Simulation means are taken over all measured frames, but triangles and draw calls over the
    // drawn ones only, so skipping pictures does not lower them.
    return {{"frames", simulationSeconds.Count()},
            {"wall_seconds", Sum(simulationSeconds) + Sum(drawSeconds)},
            {"load_seconds", loadSeconds},
            {"sim_ms", Milliseconds(simulationSeconds)},
            {"sim_cpu_ms", Milliseconds(simulationProcessorSeconds)},
            {"draw_ms", Milliseconds(drawSeconds)},
            {"draw_cpu_ms", Milliseconds(drawProcessorSeconds)},
            {"draw_ms_by_pass", MillisecondsByPass(drawnFrames)},
            {"slowest_drawn_frames", SlowestDrawnFrames()},
            {"sim_ms_by_system", bySystem},
            {"slowest_frames", SlowestFrames()},
            {"objects_by_system", ObjectsBySystem()},
            {"triangles", MeanOf(triangles, drawSeconds)},
            {"draw_calls", MeanOf(drawCalls, drawSeconds)},
            {"peak_rss_mb", PeakMegabytes()},
            {"rss_mb", ResidentMegabytes()},
            {"live_objects", LiveObjectCount()},
            {"errors", progress.Errors.size()},
            {"state_hash", StateHash()},
            {"classes_registered", RegisteredComponentClasses()},
            {"classes_created", progress.ClassesCreated}};
}

}  // namespace Drive
