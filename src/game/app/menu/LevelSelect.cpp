/*
 * Builds the level buttons from the stored level records and starts the chosen level.
 * `LevelSelectManager` opens level 1, then gives each button its record and a callback; a click
 * returns the level number, which is made current before the game scene loads. The stars on the
 * buttons and on the winning panel are lit by the same helper, which never switches any off.
 */
#include "game/app/menu/LevelSelect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/app/Manager.h"
#include "game/core/keys/Keys.h"
#include "game/core/managers/GameManager.h"
#include "game/core/managers/MApplication.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/legacy/AdsManager_Old.h"

using namespace Engine;

namespace Game {

namespace {

// The count is capped by the list: 5 with three stars lights three, and 0 or less lights none.
// Stars beyond the count keep their state, so callers need them hidden beforehand.
void ShowFirstStars(const List<Ref<SceneObject>>& stars, int count) {
    for (int index = 0; index < std::min(count, stars.Count()); ++index) {
        stars[index]->SetActive(true);
    }
}

}  // namespace

REGISTER_CLASS(WinnerStarsController);

void WinnerStarsController::Describe(TypeBuilder<WinnerStarsController>& type) {
    type.Field("Stars", &WinnerStarsController::Stars);
}

// Gives `SetStarts` a dark row to start from. It has to run before that call, or it would put out
// the stars just shown.
void WinnerStarsController::OnCreate() {
    for (const Ref<SceneObject>& star : Stars) {
        star->SetActive(false);
    }
}

void WinnerStarsController::SetStarts(int starsCount) {
    ShowFirstStars(Stars, starsCount);
}

REGISTER_CLASS(LevelButtonController);

void LevelButtonController::Describe(TypeBuilder<LevelButtonController>& type) {
    type.Field("Stars", &LevelButtonController::Stars);
    type.Field("LevelText", &LevelButtonController::LevelText);
    type.Field("Button", &LevelButtonController::Button);
    type.Method("SelectLevel", &LevelButtonController::SelectLevel);
}

// Meant for a fresh copy of the template: it can disable the button but not enable it again, and
// it does not clear stars. It must run before `SelectLevel`, which calls the stored callback.
void LevelButtonController::Init(std::function<void(int)> levelSelected, const LevelInfo& info, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = info;
    _level = level;
    if (info.IsAvailable()) {
        ShowFirstStars(Stars, info.StarsCount());
    } else {
        Button->Interactable = false;
    }
    LevelText->SetText(std::to_string(level));
}

REGISTER_CLASS(LevelSelectManager);

void LevelSelectManager::Describe(TypeBuilder<LevelSelectManager>& type) {
    type.Field("MenuPanelManager", &LevelSelectManager::MenuPanelManager);
    type.Field("LoadingPanel", &LevelSelectManager::LoadingPanel);
    type.Field("LevelButtonPrefab", &LevelSelectManager::LevelButtonPrefab);
    type.Field("LevelsCount", &LevelSelectManager::LevelsCount);
    type.Method("SelectLevel", &LevelSelectManager::SelectLevel);
}

void LevelSelectManager::OnCreate() {
    // Later levels are opened by winning the one before, so the first has to be opened here. This
    // comes before the loop so that its button already reads the open record, and it happens even
    // without a button template.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(1); !first.IsAvailable()) {
        first.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(1, first);
    }
    // Levels count from 1, so a `LevelsCount` of 3 makes buttons 1, 2 and 3. Without a template
    // the loop does not start.
    for (int level = 1; LevelButtonPrefab && level <= LevelsCount; ++level) {
        LevelButtonController& button = Instantiate(*LevelButtonPrefab, Ref<Transform>(GetTransform()));
        button.GetTransform().SetLocalScale(Vector3::One);
        button.Init([self = Ref<LevelSelectManager>(this)](int chosen) { self->SelectLevel(chosen); },
                    LevelsProfile::GetLevelInfo(level), level);
        // Activated last, when its text, stars and callback are in place.
        button.GetObject().SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    constexpr float SecondsBeforeLoading = 0.5f;
    if (Managers::GameManager::ShowDebugs) {
        Log::Info("Selected level = {}", level);
    }
    // Must be set before the game scene loads: `UIGame::Complete` reads the current level to
    // decide which record a win belongs to.
    MApplication::SetCurrentLevel(level);
    MenuPanelManager->OpenPanel(LoadingPanel);
    AdsManager_Old::ShowFullscreenAd();
    Manager::Instance()->ShowInterstitialAdDefault(AdsUnitKeys::interstitialID(), "select_level");
    // The load waits half a second after the loading panel is opened. The callback captures
    // nothing, so it does not depend on this component.
    CallLater(SecondsBeforeLoading, [] { Scenes::Load(SceneKeys::Game); });
}

}  // namespace Game
