/*
 * Drives the quality settings, the benchmark that picks a level and the menu scenes around them,
 * and checks the state they leave behind. The fixture puts a small Menu scene into the content
 * store and writes the benchmark's conclusion into verdict, which the benchmark test reads both as
 * a result and as a stop signal. Whether Menu stays loaded or hands over to the benchmark scene
 * depends on the profile's performance flag, so tests that need the menu itself set that flag
 * before loading it. The quality level is static state, and the fixture's destructor puts it back
 * to fixed values.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Quality.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/QualityWidgets.h"
#include "game/core/quality/benchmark/PerformanceDetecting.h"
#include "game/core/quality/benchmark/PerformanceTests.h"
#include "game/core/scenes/AsyncSceneLoader.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::QualityTests {

/// A test that ends when it is told to.
struct ScriptedTest final : PerformanceTest {
    // The benchmark test reads HasBegun to learn whether the benchmark has reached this test.
    void Init() override { HasBegun = true; }
    // Reports whatever Result holds at this moment, so the caller has to set Result first.
    void EndTesting() override { CallEndTestingEvent(Result, *this); }
    bool HasBegun = false;
};

class QualityTest : public GameTest {
protected:
    QualityTest() {
        links.BenchmarkConcluded.Connect([this](const std::string& name, int) { verdict = name; });
        // Options starts inactive and is listed second, which the panel test relies on when it
        // picks the animator at index 1.
        Content::Provide("scenes/Menu", R"({"objects": {
            "Home": {"components": {"Animator": {}}},
            "Options": {"active": false, "components": {"Animator": {}}},
            "Root": {"components": {"MenuPanelManager": {"FirstOpen": "Home"},
                                    "PerformanceDetectingManager": {"MenuPanelManager": "Root"},
                                    "LoadSceneController": {"SceneToLoad": "PerformanceDetecting"}}}}})");
    }

    ~QualityTest() override {
        Quality::SetLevel(QualityManager::HighQualityLevelIndex);
        Quality::SetMaximumShaderDetail(900);
    }

    CoreLinks& links = OwnLinks();
    std::string verdict;
};

TEST_F(QualityTest, ALevelBringsItsClipDistanceAndTheLowestCapsTraffic) {
    int trafficLimit = 0;
    links.VehicleLimitSet.Connect([&](int count) { trafficLimit = count; });
    QualityManager::SetCountVehicles(12);
    EXPECT_EQ(trafficLimit, 12);

    // A row is the level asked for, the level expected, its clip distance and the car limit. 10
    // and 5 both come out as level 6. The 12 vehicles set above exceed the limit of each row, so
    // the listener hears 10 or 3 instead.
    const std::array<int, 4> cases[] = {
        {7, 7, 250, 10}, {8, 8, 450, 10}, {9, 9, 650, 10}, {10, 6, 180, 3}, {5, 6, 180, 3}};
    for (const auto& [asked, level, farClip, cars] : cases) {
        SCOPED_TRACE(asked);
        QualityManager::ChangeQuality(asked, false);
        EXPECT_EQ(QualityManager::QualityLevel(), level);
        EXPECT_EQ(QualityManager::FarClipPlane(), farClip);
        EXPECT_EQ(trafficLimit, cars);
    }
}

TEST_F(QualityTest, TheSettingsShowTheStoredChoiceWithoutChangingIt) {
    QualityManager::ChangeQuality(QualityLvls::High, false);
    const SceneObject& settings = Spawn(R"({"extends": "ui/settings/Quality"})");
    const List<Ref<QualityButton>> buttons = settings.FindAllInChildren<QualityButton>();
    Slider& slider = *settings.FindInChildren<Slider>();
    EXPECT_EQ(slider.Value(), 450.0f);

    // The slider moves from 450 to 250, which is the distance of level 7 in the table of the test
    // above.
    buttons[1]->Find<Button>()->Click();
    EXPECT_TRUE(buttons[1]->OnStateObject->IsActive());
    EXPECT_FALSE(buttons[2]->OnStateObject->IsActive());
    EXPECT_EQ(slider.Value(), 250.0f);

    // The fraction is dropped, not rounded: 333.7 becomes 333.
    slider.SetValue(333.7f);
    EXPECT_EQ(QualityManager::FarClipPlane(), 333);
}

TEST_F(QualityTest, TheMeanResultDecidesAndALowOneEndsTheBenchmarkEarly) {
    struct Case {
        std::array<float, 3> Results;  ///< two in the first group, one in the second
        int TestsRun;
        const char* Verdict;
    };
    // A mean of 96 gives QUltra, 95 QHigh and 60 QMid. In the fourth row 60 and 30 average 45 and
    // the benchmark stops there, although the 100 still to come would have lifted the mean to
    // about 63. In the fifth a first result of 20 is enough to stop.
    const Case cases[] = {
        {{100, 100, 88}, 3, "QUltra"}, {{95, 95, 95}, 3, "QHigh"},     {{60, 40, 80}, 3, "QMid"},
        {{60, 30, 100}, 2, "QLow"},    {{20, 100, 100}, 1, "QToSlow"},
    };
    for (const auto& [results, testsRun, expected] : cases) {
        SCOPED_TRACE(expected);
        // The rows share one profile, so what the previous row stored must go before the next run.
        BaseProfile::ClearProfile();
        verdict.clear();
        Scenes::LoadNow("PerformanceDetecting");
        const List<Ref<ScriptedTest>> tests{Make<ScriptedTest>(), Make<ScriptedTest>(), Make<ScriptedTest>()};
        PerformanceDetecting& benchmark = *FindInScene<PerformanceDetecting>();
        // The groups are replaced before a frame runs, so that the benchmark starts on the
        // scripted tests.
        benchmark.TestGroups = {{"First", {tests[0], tests[1]}}, {"Second", {tests[2]}}};
        RunFrames(1);

        int run = 0;
        // No frame passes inside this loop, so EndTesting itself has to start the next test or the
        // count comes out short. The verdict is looked at first, which ends the loop after the
        // third test without touching tests[3].
        for (; verdict.empty() && tests[run]->HasBegun; ++run) {
            tests[run]->Result = results.at(run);
            tests[run]->EndTesting();
        }
        EXPECT_EQ(run, testsRun);
        EXPECT_EQ(verdict, expected);
        EXPECT_EQ(benchmark.ResultPanel->IsActive(), verdict == "QToSlow");
        EXPECT_EQ(BaseProfile::PerformanceDetected(), verdict != "QToSlow");
    }
}

TEST_F(QualityTest, TheFirstVisitToTheMenuGoesThroughTheBenchmarkAndTheSecondDoesNot) {
    Scenes::LoadNow("Menu");
    RunFrames(3);
    ASSERT_EQ(Scenes::ActiveName(), "PerformanceDetecting");
    // The processor's score is real time, which a busy machine would spoil.
    FindInScene<CPUTest>()->IsNotReturnResults = true;

    world.RunFor(6.0);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Ultra);
    EXPECT_TRUE(SceneObject::FindByPath("Home"));
}

TEST_F(QualityTest, OnePanelIsOpenAtATimeAndSwitchingTheOpenOneGoesHome) {
    // Without the flag the menu would hand over to the benchmark scene, as the previous test
    // shows.
    BaseProfile::SetPerformanceDetected(true);
    Scenes::LoadNow("Menu");
    RunFrames(1);
    MenuPanelManager& panels = *FindInScene<MenuPanelManager>();
    const Ref<Animator> options = FindAllInScene<Animator>(Inactive::Include)[1];

    panels.OpenPanel(options);
    // Opening the open panel again must leave it open, unlike SwitchPanel below, which goes back
    // to FirstOpen.
    panels.OpenPanel(options);
    EXPECT_EQ(FindAllInScene<Animator>(), List<Ref<Animator>>{options});
    panels.SwitchPanel(options);
    EXPECT_EQ(FindAllInScene<Animator>(), List<Ref<Animator>>{panels.FirstOpen});
}

TEST_F(QualityTest, TheLoaderShowsItsPanelAndProgressUntilTheSceneIsThere) {
    BaseProfile::SetPerformanceDetected(true);
    // The three references name the same child, which carries both the picture and the text.
    const Ref<AsyncSceneLoader> loader = Spawn(R"({
        "components": {"AsyncSceneLoader": {"m_Panel": "Panel", "m_Slider": "Panel", "txtProgress": "Panel"}},
        "children": {"Panel": {"active": false, "components": {"Picture": {}, "Label": {}}}}})")
                                             .Find<AsyncSceneLoader>();
    loader->LoadScene("Menu");
    // The panel and its text are read halfway, because by 0.9 s Menu has become the active scene.
    world.RunFor(0.4);
    EXPECT_TRUE(loader->m_Panel->IsActive());
    EXPECT_EQ(loader->txtProgress->Text(), "10%");
    world.RunFor(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

}  // namespace Game::QualityTests
