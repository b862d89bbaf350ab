#include "game/app/panels/RateGamePanel.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/app/panels/PanelVisibility.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/time/TimeManager.h"

using namespace Engine;

namespace Game {

std::string StorePageAddress() {
    return RateGamePanel::AndroidRatingURLPrefix + Phone::Setting("Identifier");
}

REGISTER_CLASS(RateGamePanel);

void RateGamePanel::Describe(TypeBuilder<RateGamePanel>& type) {
    type.Field("hoursAfterWhichShowPanel", &RateGamePanel::hoursAfterWhichShowPanel);
    type.Field("canvasGroup", &RateGamePanel::canvasGroup);
    type.Method("OpenLink", &RateGamePanel::OpenLink);
    type.Method("HidePanel", &RateGamePanel::HidePanel);
}

void RateGamePanel::OnStart() {
    link = StorePageAddress();
    if (IsNotYetShown() && IsItRightTime()) {
        StartRoutine(ShowOnceThePopupsAreClosed());
    } else {
        GetObject().SetActive(false);
    }
}

Routine RateGamePanel::ShowOnceThePopupsAreClosed() {
    // The menu opens the day's reward, and what an earlier run owes, as it starts: the question waits for them to be
    // closed rather than open under them, where the player cannot answer it, or over them.
    do {
        co_await NextFrame();
    } while (PopupManager::Instance() && PopupManager::Instance()->IsModalShown());
    ShowPanel(true);
}

void RateGamePanel::ShowPanel(bool isShown) {
    SetPanelVisible(*canvasGroup, isShown);
}

void RateGamePanel::OpenLink() {
    Phone::Device().OpenUrl(link);
    HidePanel();
}

void RateGamePanel::HidePanel() {
    GetObject().SetActive(false);
    RememberThatPanelIsShown();
}

bool RateGamePanel::IsNotYetShown() const {
    return !BaseProfile::ResolveValue(StringKey, false);
}

bool RateGamePanel::IsItRightTime() const {
    return TimeManager::GetHoursFromFirstGame() > hoursAfterWhichShowPanel;
}

void RateGamePanel::RememberThatPanelIsShown() {
    BaseProfile::StoreValue(true, StringKey);
}

}  // namespace Game
