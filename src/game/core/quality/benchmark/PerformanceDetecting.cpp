/*
 * Turns the mean of the test results into a stored quality level. `OnStart` adds up the expected
 * time and starts the first group; the tests report to `EndTest`, which moves on to the next group
 * until none is left or the mean is too low, and `Conclude` then stores the level and loads the
 * menu or shows the panel. The progress bar runs on its own clock and does not follow the tests.
 * The second component sends the menu here until the profile says that the benchmark was passed.
 */
#include "game/core/quality/benchmark/PerformanceDetecting.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/core/CoreLinks.h"
#include "game/core/keys/StringKeys.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/benchmark/PerformanceTests.h"
#include "game/core/scenes/LoadSceneController.h"
#include "game/core/scenes/MenuPanelManager.h"

using namespace Engine;

namespace Game {
namespace {

// The tests of a group overlap, so the group lasts as long as its longest one: 3 and 5 seconds
// count as 5, not 8. An empty group counts as 0.
float LongestTime(const TestGroup& group) {
    float longest = 0.0f;
    for (const Ref<PerformanceTest>& test : group.PerformanceTests) {
        longest = std::max(longest, test->DetectingTime);
    }
    return longest;
}

}  // namespace

void TestGroup::Describe(TypeBuilder<TestGroup>& type) {
    type.Field("Name", &TestGroup::Name);
    type.Field("PerformanceTests", &TestGroup::PerformanceTests);
}

void PerformanceDetecting::Describe(TypeBuilder<PerformanceDetecting>& type) {
    type.Field("ResultToUltraQuality", &PerformanceDetecting::ResultToUltraQuality);
    type.Field("ResultToHighQuality", &PerformanceDetecting::ResultToHighQuality);
    type.Field("ResultToMidQuality", &PerformanceDetecting::ResultToMidQuality);
    type.Field("ResultToLowQuality", &PerformanceDetecting::ResultToLowQuality);
    type.Field("MinRam", &PerformanceDetecting::MinRam);
    type.Field("TestGroups", &PerformanceDetecting::TestGroups);
    type.Field("ResultPanel", &PerformanceDetecting::ResultPanel);
    type.Field("MainMenuLoader", &PerformanceDetecting::MainMenuLoader);
    type.Field("BonusGameLoader", &PerformanceDetecting::BonusGameLoader);
    type.Field("ProgressBar", &PerformanceDetecting::ProgressBar);
    type.Field("ProgressText", &PerformanceDetecting::ProgressText);
    type.Field("Test", &PerformanceDetecting::Test);
    type.Field("IsDebug", &PerformanceDetecting::IsDebug);
    type.State("index", &PerformanceDetecting::index);
    type.State("testEnd", &PerformanceDetecting::testEnd);
    type.Method("PlayAnyway", &PerformanceDetecting::PlayAnyway);
    type.Method("PlayBonusGame", &PerformanceDetecting::PlayBonusGame);
}
REGISTER_CLASS(PerformanceDetecting);

void PerformanceDetecting::OnStart() {
    const int megabytes = Platform::MemoryMegabytes();
    Test->SetText(std::to_string(megabytes));
    // Too little memory settles the matter without a test: a result of 0 is not above even the
    // lowest default threshold, so the panel appears.
    if (static_cast<float>(megabytes) < MinRam) {
        Conclude(0.0f);
        return;
    }
    for (const TestGroup& group : TestGroups) {
        totalTime += LongestTime(group);
    }
    detectingTime = totalTime;
    ProgressBar->SetRange(0.0f, totalTime);
    StartGroup();
}

std::optional<float> PerformanceDetecting::CalcResult() const {
    float sum = 0.0f;
    for (const auto& [test, result] : testResults) {
        sum += result;
    }
    // Without results the caller picks the fallback. `IsTooLow` takes the middle threshold itself,
    // which is not below itself, so the first group can start; `StartGroup` concludes with 0.
    return testResults.empty() ? std::nullopt : std::optional(sum / static_cast<float>(testResults.Count()));
}

void PerformanceDetecting::StartGroup() {
    // Reached after the last group, and also when the mean drops early: with a middle threshold of
    // 50, results of 80 and 10 give 45, and the remaining groups are skipped.
    if (!TestGroups.HasIndex(index) || IsTooLow()) {
        Conclude(CalcResult().value_or(0.0f));
        return;
    }
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.ConnectOnce(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, PerformanceTest& test) {
    // A group cut short still has tests running, and they report later. Without this check they
    // would conclude a second time and load the menu again.
    if (testEnd) {
        return;
    }
    // A test left out here still has to end before its group does.
    if (!test.IsNotReturnResults) {
        testResults[test] = result;
    }
    const auto hasEnded = [](const Ref<PerformanceTest>& other) { return other->IsEnd; };
    // `IsEnd` is set before the signal goes out, so the last test to report finds itself ended
    // too. When the mean is too low, `StartGroup` concludes instead of starting another group.
    if (IsTooLow() || std::ranges::all_of(TestGroups[index].PerformanceTests, hasEnded)) {
        ++index;
        StartGroup();
    }
}

void PerformanceDetecting::Conclude(float result) {
    struct Verdict {
        float Threshold;
        QualityLvls Level;
        const char* EventName;
    };
    const Verdict verdicts[] = {
        {ResultToUltraQuality, QualityLvls::Ultra, "QUltra"},
        {ResultToHighQuality, QualityLvls::High, "QHigh"},
        {ResultToMidQuality, QualityLvls::Mid, "QMid"},
        {ResultToLowQuality, QualityLvls::Low, "QLow"},
    };
    testEnd = true;
    // With no time left, the next physics step takes the bar as finished and hides it.
    detectingTime = 0.0f;
    // The first threshold passed wins, so the table must run from the highest down. With the
    // defaults, 95 earns High, since the comparison is strict, and 95.5 earns Ultra.
    for (const Verdict& verdict : verdicts) {
        if (result > verdict.Threshold) {
            QualityManager::ChangeQuality(verdict.Level, false);
            // The levels are sent as 1 for Low up to 4 for Ultra, which leaves 0 for a device that
            // is too slow.
            CoreLinks::Get().BenchmarkConcluded.Emit(verdict.EventName, static_cast<int>(verdict.Level) + 1);
            PlayAnyway();
            return;
        }
    }
    // The profile is not marked here, only when the player chooses to play anyway. The lowest
    // level is stored already, so that choice needs no further setting.
    ResultPanel->SetActive(true);
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    CoreLinks::Get().BenchmarkConcluded.Emit("QToSlow", 0);
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    // This must precede the loading: `PerformanceDetectingManager` reads it when the menu starts
    // and would otherwise send the player back to the benchmark.
    BaseProfile::SetPerformanceDetected(true);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

void PerformanceDetecting::OnPhysicsStep() {
    detectingTime -= Time::Delta();
    const bool isOver = detectingTime <= 0.0f;
    // With 5 of 20 seconds left this gives 0.75. The division is reached only while time is left,
    // so the zero `totalTime` of a device with too little memory is not divided by.
    const float done = isOver ? 1.0f : 1.0f - detectingTime / totalTime;
    ProgressBar->SetFraction(done);
    ProgressBar->GetObject().SetActive(!isOver);
    ProgressText->SetText(fmt::format(StringKeys::percent, Math::TruncateToInt(done * 100.0f)));
}

void PerformanceDetecting::OnFrame() {
    if (IsDebug) {
        DebugGui::Label(fmt::format("Result: {}", CalcResult().value_or(0.0f)));
        DebugGui::Label(fmt::format("Test ended: {}", testResults.Count()));
        DebugGui::Label(fmt::format("RAM: {}", Test->Text()));
    }
}

void PerformanceDetectingManager::Describe(TypeBuilder<PerformanceDetectingManager>& type) {
    // It starts before the panel manager would open its first panel.
    type.Priority(Priority::Early);
    type.Field("MenuPanelManager", &PerformanceDetectingManager::MenuPanelManager);
}
REGISTER_CLASS(PerformanceDetectingManager);

void PerformanceDetectingManager::OnStart() {
    if (BaseProfile::PerformanceDetected()) {
        return;
    }
    // Taking the panel out of the manager leaves it no first panel to open while the benchmark
    // loads; if there was none, nothing needs hiding.
    if (const Ref<Animator> firstPanel = std::exchange(MenuPanelManager->FirstOpen, nullptr)) {
        firstPanel->GetObject().SetActive(false);
    }
    Find<LoadSceneController>()->Load();
}

}  // namespace Game
