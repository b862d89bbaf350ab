#include "game/shop/screen/ShopScreen.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"
#include "game/app/UIGame.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/dialog/DialogManager.h"
#include "game/shop/ShopManager.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ShopScreen);

void ShopScreen::Describe(TypeBuilder<ShopScreen>& type) {
    // The widgets below it are ready when the shop opens.
    type.Priority(Priority::Late);
    type.Field("Overlays", &ShopScreen::Overlays);
    type.Method("Open", &ShopScreen::Open);
    type.Method("Close", &ShopScreen::Close);
}

void ShopScreen::Open() {
    if (GetObject().IsActive()) {
        return;
    }
    // A look aside rather than the pause menu: play stands still, and no advertisement waits at the way out.
    GameplayUtils::PauseGame();
    UI::UIGame::Instance()->PanelManager->OpenPanel(Find<Animator>());
}

void ShopScreen::Close() {
    const Ref<UI::UIGame> gameInterface = UI::UIGame::Instance();
    gameInterface->PanelManager->OpenPanel(gameInterface->PanelManager->FirstOpen);
    GameplayUtils::ResumeGame();
}

void ShopScreen::OnEnable() {
    if (std::exchange(isUnderLine, false)) {
        ShopManager::Instance()->EnableAsLeft();
    } else {
        ShopManager::Instance()->Enable();
    }
}

void ShopScreen::OnFrame() {
    // Offers and advertisements let time run again when they end.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
    }
}

void ShopScreen::OnDisable() {
    isUnderLine = IsGivingWayToLine();
    if (!isUnderLine) {
        for (const Ref<SceneObject>& overlay : Overlays) {
            overlay->SetActive(false);
        }
    }
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->Disable();
    }
}

bool ShopScreen::IsGivingWayToLine() const {
    if (!DialogSystem::DialogManager::HasInstance()) {
        return false;
    }
    const Ref<DialogSystem::DialogManager> dialogs = DialogSystem::DialogManager::Instance();
    return dialogs->IsPlaying() && dialogs->PanelBeforeDialog() == Find<Animator>();
}

}  // namespace Game::Shop
