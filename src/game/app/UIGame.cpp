/*
 * Runs the pause, exit and end-of-level flow of the game scene and writes its readouts. A level's
 * end arrives in `Complete`, which stops the game, opens the winning or losing panel and, after a
 * win, passes the result to `RecordWin` for the stored level profile. The completion flag and the
 * current instance are static, so `OnCreate` sets both anew for each scene. Leaving goes through a
 * confirmation, then a signal to listeners, then the menu scene.
 */
#include "game/app/UIGame.h"

#include <thread>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/Manager.h"
#include "game/app/menu/LevelSelect.h"
#include "game/app/panels/UniversalYesNoPanel.h"
#include "game/core/keys/Keys.h"
#include "game/core/managers/MApplication.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/quest/panels/AchievmentCompleteViewController.h"
#include "game/quest/panels/QwestCompleteViewController.h"
#include "game/services/ads/AdsUnitKeys.h"

using namespace Engine;

namespace Game::UI {

namespace {

// Keeps the best result: with 1 star stored, a win with 2 stores 2, while with 3 stored the record
// stays as it is. `GetLevelInfo` hands over a copy here, so a change counts once `SetLevelInfo`
// has put it back.
void RecordWin(int level, int starsCount) {
    if (LevelInfo record = LevelsProfile::GetLevelInfo(level); record.StarsCount() < starsCount) {
        record.SetStarsCount(starsCount);
        LevelsProfile::SetLevelInfo(level, record);
    }
    // The next level is written only while it is closed. Replacing an open one with this fresh
    // record would wipe the stars already won there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable()) {
        LevelInfo next;
        next.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(level + 1, next);
    }
}

}  // namespace

REGISTER_CLASS(UIGame);

void UIGame::Describe(TypeBuilder<UIGame>& type) {
    type.Priority(Priority::Managers);
    type.Field("ScreenshotKey", &UIGame::ScreenshotKey);
    type.Field("PauseKey", &UIGame::PauseKey);
    type.Field("HDScreenshots", &UIGame::HDScreenshots);
    type.Field("PanelManager", &UIGame::PanelManager);
    type.Field("PausePanel", &UIGame::PausePanel);
    type.Field("achievmentUI", &UIGame::achievmentUI);
    type.Field("questCompleteUI", &UIGame::questCompleteUI);
    type.Field("LoosePanel", &UIGame::LoosePanel);
    type.Field("WinPanel", &UIGame::WinPanel);
    type.Field("Timer", &UIGame::Timer);
    type.Field("Score", &UIGame::Score);
    type.Field("ProgeressBar", &UIGame::ProgeressBar);
    type.Field("HpBar", &UIGame::HpBar);
    type.Property("IsCompleted", &UIGame::IsCompleted);
    type.Method("Pause", &UIGame::Pause);
    type.Method("Resume", &UIGame::Resume);
    type.Method("ExitInMenu", &UIGame::ExitInMenu);
    type.Method("Win", &UIGame::Win);
    type.Method("Loose", &UIGame::Loose);
}

void UIGame::OnCreate() {
    // `Complete` and `Pause` both stop the game, and the scene can be left in that state, so a new
    // scene starts it again.
    GameplayUtils::ResumeGame();
    _isCompleted = false;
    instance = this;
}

void UIGame::OnFrame() {
    if (Input::KeyDown(ScreenshotKey)) {
        GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    }
    if (Input::KeyDown(PauseKey)) {
        Platform::BreakIntoDebugger();
    }
}

void UIGame::Pause() {
    // Listeners hear of the pause while the game is still running.
    OnPausePanelOpen.Emit();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
    Manager::Instance()->ShowInterstitialAdDefault(AdsUnitKeys::interstitialID(), "resume");
}

void UIGame::ExitInMenu() {
    // The answer comes later, so the callback holds its own reference to this component.
    UniversalYesNoPanel::Instance->DisplayOffer("Exit game", "Are you sure?",
                                                [self = Ref<UIGame>(this)] { self->LeaveForMenu(); });
}

void UIGame::LeaveForMenu() {
    constexpr std::chrono::milliseconds TimeForListeners{500};
    // The signal goes out before the load, while this scene and its listeners still exist. The
    // thread is then held for half a second before the menu is asked for.
    OnExitInMenu.Emit();
    std::this_thread::sleep_for(TimeForListeners);
    Scenes::Load(SceneKeys::Menu);
}

void UIGame::Complete(bool won, int starsCount) {
    // The exchange sets the flag and tells whether it was set before, so a `Loose` that follows a
    // `Win` changes neither the panel nor the record.
    if (std::exchange(_isCompleted, true)) {
        return;
    }
    GameplayUtils::PauseGame();
    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    if (const Ref<SoundSource> sound = panel->Find<SoundSource>()) {
        sound->Play();
    }
    if (!won) {
        return;
    }
    // The stars are optional: a winning panel without them still has its win recorded below.
    if (const Ref<WinnerStarsController> stars = panel->Find<WinnerStarsController>()) {
        stars->SetStarts(starsCount);
    }
    RecordWin(MApplication::CurrentLevel(), starsCount);
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) {
        ProgeressBar->SetValue(value);
    }
}

void UIGame::SetHP(float value) {
    if (HpBar) {
        HpBar->SetValue(value);
    }
}

void UIGame::SetTime(TimeSpan time) {
    if (Timer) {
        // The span is added to a default date so that the date's formatter can be used: 75.5
        // seconds reads 01:15.5.
        Timer->SetText((DateTime() + time).Format("mm:ss.f"));
    }
}

void UIGame::SetScore(int score) {
    if (Score) {
        Score->SetText(std::to_string(score));
    }
}

}  // namespace Game::UI
