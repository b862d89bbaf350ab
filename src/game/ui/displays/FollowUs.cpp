/*
 * Opens one of three pages and pays a single bonus for whichever is pressed first. The stored flag
 * is shared by all three buttons and decides both the payment and the label's words.
 */
#include "game/ui/displays/FollowUs.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/popups/PopupNotification.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game::FollowUs {

namespace {

constexpr const char* SocialBonusKey = "SocialBonus";

}  // namespace

void FollowUs::Describe(TypeBuilder<FollowUs>& type) {
    type.Field("bonus", &FollowUs::bonus);
    type.Field("bonusText", &FollowUs::bonusText);
    type.Field("Pages", &FollowUs::Pages);
    type.Property("BonusUsed", &FollowUs::BonusUsed);
    type.Method("openSocialPage1", &FollowUs::openSocialPage1);
    type.Method("openSocialPage2", &FollowUs::openSocialPage2);
    type.Method("openSocialPage3", &FollowUs::openSocialPage3);
}
REGISTER_CLASS(FollowUs);

bool FollowUs::BonusUsed() {
    // The default is false, so a profile that has never stored the flag still has its bonus to
    // come.
    return BaseProfile::ResolveValue(SocialBonusKey, false);
}

void FollowUs::SetBonusUsed(bool isUsed) {
    BaseProfile::StoreValue(isUsed, SocialBonusKey);
}

void FollowUs::Open(const std::string& page) {
    Phone::Device().OpenUrl(page);
    if (!BonusUsed()) {
        // Flag and money belong together: the flag alone would lose the player his bonus, the
        // money alone would let him collect it again.
        Preferences::Group([this] {
            SetBonusUsed(true);
            Character::PlayerInfoManager::AddMoney(bonus);
        });
        // The browser opens over the game; the player is told what came of it for when he is back.
        PopupNotification::Show(fmt::format("Thanks for following! +{} money", bonus));
    }
    // Comes after the flag is set, so that with a bonus of 15000 the label drops its offer of
    // 15000 money and reads just "Follow us".
    UpdateText();
}

void FollowUs::UpdateText() {
    bonusText->SetText(BonusUsed() ? "Follow us" : fmt::format("Follow us to get bonuses {} money", bonus));
}

}  // namespace Game::FollowUs
