/*
 * Measures the frame rate, the copying of objects and the processor's time as scores for the
 * benchmark. `Init` arms a test, the engine's frame or physics calls carry it forward, and
 * `EndTesting` hands its score to `CallEndTestingEvent`. Tests that run together load the device
 * for one another, so a score depends on its group as well.
 */
#include "game/core/quality/benchmark/PerformanceTests.h"

#include <chrono>
#include <numeric>
#include <regex>

#include "engine/scene/Essentials.h"
#include "game/core/utilities/Variants.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float FullScore = 100.0f;

/// One round of the processor's test. Its result only keeps the work from being optimised away.
std::size_t DoPatternWork() {
    // The pattern is compiled anew on each call, so a round costs that as well as the replacement.
    const std::string sequence = std::regex_replace(std::string(), std::regex(">.*\n|\n"), "");
    return sequence.size() + GlobalComponent::Variants::variantsCopy().size();
}

}  // namespace

void PerformanceTest::Describe(TypeBuilder<PerformanceTest>& type) {
    type.Field("IsEnd", &PerformanceTest::IsEnd);
    type.Field("IsNotReturnResults", &PerformanceTest::IsNotReturnResults);
    type.Field("DetectingTime", &PerformanceTest::DetectingTime);
    type.Field("Result", &PerformanceTest::Result);
}

void PerformanceTest::CallEndTestingEvent(float result, PerformanceTest& test) {
    // The flag must be set before the signal: the benchmark checks it inside the call, and would
    // otherwise not see the group as ended.
    IsEnd = true;
    Log::Info("{}: {}", GetObject().Name(), result);
    EndTestingEvent.Emit(result, test);
}

void FpsTest::Describe(TypeBuilder<FpsTest>& type) {
    type.Inherits<PerformanceTest>();
    type.Field("MaxFps", &FpsTest::MaxFps);
    type.State("fps", &FpsTest::fps);
    type.State("sumFps", &FpsTest::sumFps);
    type.State("absFps", &FpsTest::absFps);
}
REGISTER_CLASS(FpsTest);

void FpsTest::Init() {
    timer = DetectingTime;
    isInit = true;
}

void FpsTest::OnFrame() {
    // A frame without elapsed time would divide by zero below.
    if (!isInit || Time::Delta() <= 0.0f) {
        return;
    }
    fps = 1.0f / Time::Delta();
    sumFps += fps;
    ++fpsCounter;
    timer -= Time::Delta();
    if (timer <= 0.0f) {
        isInit = false;
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
}

void FpsTest::EndTesting() {
    // With the default 58, a rate of 29 scores 50 and 87 scores 150. There is no upper limit, so a
    // fast device can make up for a weak result elsewhere.
    Result = absFps * FullScore / MaxFps;
    CallEndTestingEvent(Result, *this);
}

void InstantiateTest::Describe(TypeBuilder<InstantiateTest>& type) {
    type.Inherits<PerformanceTest>();
    type.Field("InstantiateObjects", &InstantiateTest::InstantiateObjects);
    type.Field("InstantiatePoints", &InstantiateTest::InstantiatePoints);
    type.Field("MaxObjectOnScene", &InstantiateTest::MaxObjectOnScene);
    type.Field("InstantiateObjectsCount", &InstantiateTest::InstantiateObjectsCount);
    type.State("ObjectsInScene", &InstantiateTest::ObjectsInScene);
    type.State("count", &InstantiateTest::count);
}
REGISTER_CLASS(InstantiateTest);

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    // Sets how many copies fit in one physics step. For 1000 copies in 10 seconds and a step of
    // 0.02 seconds, 0.02 / 0.01 gives 2. For 100 copies the quotient is 0.2 and is raised to 1,
    // since below that the truncated count would be 0 and the test would not end.
    Counter = std::max(Time::PhysicsStep / timer, 1.0f);
    count = 0;
}

void InstantiateTest::OnPhysicsStep() {
    if (IsEnd) {
        return;
    }
    // The timer only delays the first copies; from then on every step makes some.
    timer -= Time::Delta();
    for (int made = 0; timer <= 0.0f && made < Math::TruncateToInt(Counter); ++made) {
        MakeCopy();
    }
    if (static_cast<float>(count) >= InstantiateObjectsCount) {
        EndTesting();
    }
}

void InstantiateTest::MakeCopy() {
    constexpr float FailurePenalty = 10.0f;
    // Counting before the attempt includes the failures, so the test ends even if no copy
    // succeeds.
    ++count;
    try {
        const Transform& point = *Random::Shared().Pick(InstantiatePoints);
        SceneObject& copy = Instantiate(*Random::Shared().Pick(InstantiateObjects), point.Position(), point.Rotation());
        copy.SetName(std::to_string(count));
        ObjectsInScene.push_back(copy);
    } catch (const std::exception& error) {
        Log::Warning("The benchmark could not make a copy: {}", error.what());
        // Three failures take a starting result of 100 down to 70.
        Result -= FailurePenalty;
    }
    // A call adds at most one copy, so removing one is enough to get back to the limit.
    if (static_cast<float>(ObjectsInScene.Count()) > MaxObjectOnScene) {
        Destroy(ObjectsInScene.front());
        ObjectsInScene.RemoveAt(0);
    }
}

void InstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, *this);
}

void CPUTest::Describe(TypeBuilder<CPUTest>& type) {
    type.Inherits<PerformanceTest>();
    type.Field("count", &CPUTest::count);
    type.State("absLeadTime", &CPUTest::absLeadTime);
    type.State("minLeadTime", &CPUTest::minLeadTime);
    type.State("maxLeadTime", &CPUTest::maxLeadTime);
}
REGISTER_CLASS(CPUTest);

void CPUTest::Init() {
    // Times from an earlier run would otherwise enter the mean.
    results.clear();
    timer = DetectingTime;
    isInit = true;
}

void CPUTest::OnPhysicsStep() {
    if (!isInit || IsEnd) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // The default count of 100 gives 27 rounds, as the product is truncated.
    for (int round = 0; round < Math::TruncateToInt(count * point); ++round) {
        [[maybe_unused]] const volatile std::size_t kept = DoPatternWork();
    }
    Record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

    timer -= Time::Delta();
    if (timer <= 0.0f) {
        isInit = false;
        EndTesting();
    }
}

// The new time goes in first, because the least and the most need a list that is not empty and the
// mean divides by its size.
void CPUTest::Record(double milliseconds) {
    results.push_back(milliseconds);
    minLeadTime = std::ranges::min(results);
    maxLeadTime = std::ranges::max(results);
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / results.Count();
}

void CPUTest::EndTesting() {
    // A mean of 10 milliseconds scores 80 and 50 scores 0. Slower work goes below zero, 75 giving
    // -50, and pulls the benchmark's mean down.
    Result = FullScore * static_cast<float>(1.0 - absLeadTime / MaxLeadTime);
    CallEndTestingEvent(Result, *this);
}

}  // namespace Game
