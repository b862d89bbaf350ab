/*
 * Widgets that each follow one counter of PlayerInfoManager. The base class subscribes on creation
 * and reads the value once; after that each change passes through OnChangeValue() into InfoValue
 * and on to the derived class's Display(). LevelUpedButton follows the same pattern without the
 * base class, and switches its whole object instead of drawing a number.
 */
#include "game/ui/displays/PlayerInfoDisplays.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "game/character/progress/LevelManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/utilities/StringsUtility.h"

using namespace Engine;

namespace Game::UI {

using Character::PlayerInfoManager;
using StringsUtility::FormatNumber;

void PlayerInfoDisplayBase::Describe(TypeBuilder<PlayerInfoDisplayBase>& type) {
    type.State("InfoValue", &PlayerInfoDisplayBase::InfoValue);
}

void PlayerInfoDisplayBase::OnCreate() {
    // GetInfoType() is pure virtual in this class, so this cannot move into the constructor. It is
    // asked here once for the subscription: giving a PlayerIntInfoDisplay another InfoType later
    // would not move it to the other counter.
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(GetInfoType(), this, &PlayerInfoDisplayBase::OnChangeValue);
    // Fills the widget at once, without waiting for the counter to change.
    OnChangeValue(PlayerInfoManager::Instance()->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnChangeValue(int value) {
    InfoValue = value;
    Display();
}

void PlayerExperienceDisplay::Describe(TypeBuilder<PlayerExperienceDisplay>& type) {
    type.Inherits<PlayerInfoDisplayBase>();
    type.Field("SliderLink", &PlayerExperienceDisplay::SliderLink);
    type.Field("TextLink", &PlayerExperienceDisplay::TextLink);
}
REGISTER_CLASS(PlayerExperienceDisplay);

void PlayerExperienceDisplay::Display() {
    // Read afresh at each change of experience, as the threshold is not kept here.
    const int needed = Character::LevelManager::Instance()->ExpForNextLevel;
    TextLink->SetText(FormatNumber(InfoValue) + "/" + FormatNumber(needed));
    // The maximum goes first, so that the value is set against the new range.
    SliderLink->SetMaximum(static_cast<float>(needed));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

void PlayerIntInfoDisplay::Describe(TypeBuilder<PlayerIntInfoDisplay>& type) {
    type.Inherits<PlayerInfoDisplayBase>();
    type.Field("InfoType", &PlayerIntInfoDisplay::InfoType);
    type.Field("TextLink", &PlayerIntInfoDisplay::TextLink);
    type.Field("m_Prefix", &PlayerIntInfoDisplay::m_Prefix);
    type.Field("OnMax", &PlayerIntInfoDisplay::OnMax);
}
REGISTER_CLASS(PlayerIntInfoDisplay);

void PlayerIntInfoDisplay::Display() {
    TextLink->SetText(m_Prefix + FormatNumber(InfoValue));
    // Emitted at every display of the full value, the first one on creation included, so listeners
    // must bear repeats.
    if (InfoValue == PlayerInfoManager::Instance()->GetMaxValue(InfoType)) {
        OnMax.Emit();
    }
}

void PlayerVipLevelDisplay::Describe(TypeBuilder<PlayerVipLevelDisplay>& type) {
    type.Inherits<PlayerInfoDisplayBase>();
    type.Field("ImageLink", &PlayerVipLevelDisplay::ImageLink);
}
REGISTER_CLASS(PlayerVipLevelDisplay);

REGISTER_CLASS(LevelUpedButton);

void LevelUpedButton::OnCreate() {
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(Character::PlayerInfoType::UpgradePoints, this,
                                                          &LevelUpedButton::ShowFor);
    ShowFor(PlayerInfoManager::UpgradePoints());
}

// Zero or less hides the object that this component itself sits on, which is why the counter's
// event drives it and not a check every frame.
void LevelUpedButton::ShowFor(int upgradePoints) {
    GetObject().SetActive(upgradePoints > 0);
}

}  // namespace Game::UI
