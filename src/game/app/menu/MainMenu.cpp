/*
 * Prepares the menu scene and answers its buttons. At creation the item catalogue is initialised,
 * time is set to normal speed, and a pending request for the level list becomes the first panel to
 * open. At start the hero is dressed from the saved loadout, and owed rewards are offered ahead of
 * the daily one. Starting a new game and quitting go through UniversalYesNoPanel, which keeps the
 * action and runs it when the player answers yes.
 */
#include "game/app/menu/MainMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/app/Manager.h"
#include "game/app/Rewards.h"
#include "game/app/daily/PopupDailyReward.h"
#include "game/app/panels/UniversalYesNoPanel.h"
#include "game/app/spin/PopupSpin.h"
#include "game/core/managers/MApplication.h"
#include "game/core/saved/DataManager.h"
#include "game/core/scenes/LoadSceneController.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/loadout/StuffManager.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(SceneMenu);

void SceneMenu::Describe(TypeBuilder<SceneMenu>& type) {
    type.Field("stuffManager", &SceneMenu::stuffManager);
    type.Field("stuffHelper", &SceneMenu::stuffHelper);
}

void SceneMenu::OnCreate() {
    Items::ItemsManager::Instance()->Init();
}

// The loadout is loaded first because UpdateClothes is handed the address of CurrentLoadout, and
// would otherwise dress the hero from what it held before.
void SceneMenu::OnStart() {
    Shop::PlayerStoreProfile::LoadLoadout();
    stuffManager->UpdateAllAccesories(stuffHelper);
    stuffManager->UpdateClothes(stuffHelper, &Shop::PlayerStoreProfile::CurrentLoadout);
}

REGISTER_CLASS(MenuPreSetter);

void MenuPreSetter::Describe(TypeBuilder<MenuPreSetter>& type) {
    type.Field("MenuPanelManager", &MenuPreSetter::MenuPanelManager);
    type.Field("LevelsPanel", &MenuPreSetter::LevelsPanel);
}

void MenuPreSetter::OnCreate() {
    // The scale is shared by the whole engine, so one left at zero by a paused scene would freeze
    // the menu too.
    Time::SetScale(1.0f);
    if (MApplication::MenuState() == Constants::MenuState::Levels) {
        MenuPanelManager->FirstOpen = LevelsPanel;
        // Clearing the state uses the request up: the next visit to the menu opens on the level
        // list only if Levels has been set again.
        MApplication::SetMenuState(Constants::MenuState::None);
    }
}

REGISTER_CLASS(GameMainMenu);

void GameMainMenu::Describe(TypeBuilder<GameMainMenu>& type) {
    type.Method("ButtonDailyReward", &GameMainMenu::ButtonDailyReward);
    type.Method("ButtonSpin", &GameMainMenu::ButtonSpin);
}

void GameMainMenu::OnStart() {
    // What an earlier run earned and did not pay, as when it was stopped before a claim, comes first; the day's reward
    // follows it.
    Rewards::OfferOwed([] {
        // On day 0 nothing opens by itself; from day 1 on the popup may.
        if (DataManager::Instance()->DayPrefs().day != 0) {
            PopupDailyReward::ShowOncePerRun();
        }
    });
}

void GameMainMenu::ButtonDailyReward() {
    // Opened from the menu's button, it has had its showing of the run: the timed opening on the day of installation
    // must not bring back a window that the player has just seen, or has just closed.
    Manager::Instance()->isShowDailyRewardOneTime = true;
    PopupDailyReward::Show();
}

void GameMainMenu::ButtonSpin() {
    PopupSpin::Show({});
}

REGISTER_CLASS(LoadingFake);

namespace UI {

REGISTER_CLASS(UIMenu);

void UIMenu::Describe(TypeBuilder<UIMenu>& type) {
    type.Field("PanelManager", &UIMenu::PanelManager);
    type.Field("SceneController", &UIMenu::SceneController);
    type.Field("LoadingPanel", &UIMenu::LoadingPanel);
    type.Method("StartNewGame", &UIMenu::StartNewGame);
    type.Method("CloseApplication", &UIMenu::CloseApplication);
}

void UIMenu::StartNewGame() {
    // The panel stores this action until the player answers, long after the call has returned, so
    // it holds a Ref to the component and not a bare pointer.
    UniversalYesNoPanel::Instance->DisplayOffer("START A NEW GAME?", "All progress will be lost.",
                                                [self = Ref<UIMenu>(this)] {
                                                    // The saves are reset before the load begins, so
                                                    // that the next scene does not start from the old
                                                    // progress. The question panel hides only after this
                                                    // action returns.
                                                    self->PanelManager->ResetSaves();
                                                    self->PanelManager->OpenPanel(self->LoadingPanel);
                                                    self->SceneController->Load();
                                                });
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance->DisplayOffer("EXIT GAME", "Are you sure?",
                                                [panels = PanelManager] { panels->ExitApplication(); });
}

}  // namespace UI

}  // namespace Game
