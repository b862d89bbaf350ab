#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Game {

class LoadSceneController;
class MenuPanelManager;
class PerformanceTest;

/// Tests that run at the same time.
struct TestGroup {
    static void Describe(Engine::TypeBuilder<TestGroup>& type);

    std::string Name;
    Engine::List<Engine::Ref<PerformanceTest>> PerformanceTests;
};

/// The first-run benchmark. It runs its groups in turn, stopping early on a slow device, stores the quality level that
/// the mean result earns, and loads the menu. A device that is too slow even for the lowest level gets a panel instead.
class PerformanceDetecting final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PerformanceDetecting>& type);

    // The result must be above these.
    float ResultToUltraQuality = 95.0f;
    float ResultToHighQuality = 70.0f;
    float ResultToMidQuality = 50.0f;  ///< below it, no further test is run
    float ResultToLowQuality = 20.0f;
    float MinRam = 600.0f;  ///< megabytes

    Engine::List<TestGroup> TestGroups;
    Engine::Ref<Engine::SceneObject> ResultPanel;  ///< tells the player that the device is too slow
    Engine::Ref<LoadSceneController> MainMenuLoader;
    Engine::Ref<LoadSceneController> BonusGameLoader;
    Engine::Ref<Engine::Slider> ProgressBar;
    Engine::Ref<Engine::Label> ProgressText;
    Engine::Ref<Engine::Label> Test;  ///< shows the memory size
    bool IsDebug = false;             ///< shows the running result

    /// The buttons of the panel. After the bonus game the benchmark comes back at the next visit to the menu.
    void PlayAnyway();
    void PlayBonusGame();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    /// The mean of the results so far; none without any.
    std::optional<float> CalcResult() const;
    bool IsTooLow() const { return CalcResult().value_or(ResultToMidQuality) < ResultToMidQuality; }
    void StartGroup();
    void EndTest(float result, PerformanceTest& test);
    void Conclude(float result);

    float totalTime = 0.0f;
    float detectingTime = 0.0f;  ///< seconds left on the progress bar
    int index = 0;
    Engine::OrderedMap<Engine::Ref<PerformanceTest>, float> testResults;
    bool testEnd = false;
};

/// Sends the menu off to the benchmark, through the scene loader on its object, until that has been passed once.
class PerformanceDetectingManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PerformanceDetectingManager>& type);

    Engine::Ref<Game::MenuPanelManager> MenuPanelManager;

protected:
    void OnStart() override;
};

}  // namespace Game
