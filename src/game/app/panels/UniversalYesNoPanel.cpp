/*
 * Puts a question to the player and runs the action that belongs to the answer. DisplayOffer fills
 * in the widgets, stores both actions and pauses the game unless it is paused already. A click
 * hands its stored action to Answer, which runs it and then has HidePanel undo the panel's own
 * pause and drop both actions.
 */
#include "game/app/panels/UniversalYesNoPanel.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/core/utilities/GameplayUtils.h"

using namespace Engine;

namespace Game::UI {

REGISTER_CLASS(UniversalYesNoPanel);

void UniversalYesNoPanel::Describe(TypeBuilder<UniversalYesNoPanel>& type) {
    type.Priority(Priority::Managers);
    type.Field("m_MasterColor", &UniversalYesNoPanel::m_MasterColor);
    type.Field("m_SlaveColor", &UniversalYesNoPanel::m_SlaveColor);
    type.Field("m_MasterBackground", &UniversalYesNoPanel::m_MasterBackground);
    type.Field("m_SlaveBackground", &UniversalYesNoPanel::m_SlaveBackground);
    type.Field("Content", &UniversalYesNoPanel::Content);
    type.Field("HeaderContent", &UniversalYesNoPanel::HeaderContent);
    type.Field("HeaderText", &UniversalYesNoPanel::HeaderText);
    type.Field("MessageText", &UniversalYesNoPanel::MessageText);
    type.Field("YesButton", &UniversalYesNoPanel::YesButton);
    type.Property("IsOpen", &UniversalYesNoPanel::IsOpen);
    type.Method("YesClick", &UniversalYesNoPanel::YesClick);
    type.Method("NoClick", &UniversalYesNoPanel::NoClick);
}

void UniversalYesNoPanel::DisplayOffer(const std::string& title, const std::string& message, Action yesAction,
                                       bool invertColors, Action noAction, bool disableYes) {
    m_MasterBackground->Color = invertColors ? m_SlaveColor : m_MasterColor;
    m_SlaveBackground->Color = invertColors ? m_MasterColor : m_SlaveColor;
    Content->SetActive(true);
    HeaderContent->SetActive(!title.empty());
    HeaderText->SetText(Text::ToUpper(title));
    MessageText->SetText(message);
    currentYesAction = std::move(yesAction);
    currentNoAction = std::move(noAction);
    YesButton->Interactable = !disableYes;
    // A pause already in force is left alone, and so is the flag. Over a pause menu it stays
    // false, so closing does not resume play; when a second question replaces the first it stays
    // true, so closing the second still does.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

bool UniversalYesNoPanel::IsOpen() const {
    return Content->IsSwitchedOn();
}

// The action is taken by value because running it may change the member it was copied from. An
// empty one, such as the default for "no", just closes the panel.
void UniversalYesNoPanel::Answer(Action action) {
    if (action) {
        action();
    }
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // The flag is cleared as it is read, so hiding the panel twice cannot end a pause that
    // something else took in between.
    if (std::exchange(timeWasFrozen, false)) {
        GameplayUtils::ResumeGame();
    }
    Content->SetActive(false);
    currentYesAction = {};
    currentNoAction = {};
}

}  // namespace Game::UI
