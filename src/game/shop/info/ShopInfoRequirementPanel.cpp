/*
 * Tells the player which levels an item still demands, in a notice that fades and slides.
 * ShowItemRequirement sets only the texts and the target state. OnFrame then moves the progress
 * towards that state and derives opacity, blocking and position from it. The two jump methods lead
 * on to the panels of ShopManager.
 */
#include "game/shop/info/ShopInfoRequirementPanel.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/info/PanelReveal.h"

using namespace Engine;

namespace Game::Shop {

namespace {

// Takes a pointer to a member function so that both jumps share one check for the manager. Without
// a manager the jump only logs an error.
void JumpToPanel(void (ShopManager::*activate)(bool)) {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        (*shop.*activate)(true);
    } else {
        Log::Error("ShopManager Instance is Null");
    }
}

}  // namespace

REGISTER_CLASS(ShopInfoRequirementPanel);

void ShopInfoRequirementPanel::Describe(TypeBuilder<ShopInfoRequirementPanel>& type) {
    type.Field("m_Panel", &ShopInfoRequirementPanel::m_Panel);
    type.Field("m_CanvasPanel", &ShopInfoRequirementPanel::m_CanvasPanel);
    type.Field("m_SeparatorObject", &ShopInfoRequirementPanel::m_SeparatorObject);
    type.Field("m_VIPObject", &ShopInfoRequirementPanel::m_VIPObject);
    type.Field("m_VIPText", &ShopInfoRequirementPanel::m_VIPText);
    type.Field("m_LvlObject", &ShopInfoRequirementPanel::m_LvlObject);
    type.Field("m_LvlText", &ShopInfoRequirementPanel::m_LvlText);
    type.Field("m_AlphaCurve", &ShopInfoRequirementPanel::m_AlphaCurve);
    type.Field("m_AnimationSpeed", &ShopInfoRequirementPanel::m_AnimationSpeed);
    type.State("m_State", &ShopInfoRequirementPanel::m_State);
    type.State("vipLow", &ShopInfoRequirementPanel::vipLow);
    type.State("levelLow", &ShopInfoRequirementPanel::levelLow);
    type.Method("JumpToVIP", &ShopInfoRequirementPanel::JumpToVIP);
    type.Method("JumpToExp", &ShopInfoRequirementPanel::JumpToExp);
}

void ShopInfoRequirementPanel::ShowItemRequirement(Ref<Items::GameItem> item, bool isOwned) {
    const Items::ShopVariables& offer = item->ShopVariables;
    // An owned item lacks nothing, so both flags are false for it. Reaching the level is enough: a
    // VipLvl of 3 is too high for a player at 2, but not for one at 3.
    vipLow = !isOwned && offer.VipLvl > Character::PlayerInfoManager::VipLevel();
    levelLow = !isOwned && offer.playerLvl > Character::PlayerInfoManager::Level();
    m_State = vipLow || levelLow ? AnimationState::SHOW : AnimationState::HIDE;
    if (m_State == AnimationState::HIDE) {
        // It fades out as it stands.
        return;
    }
    // Both texts are written even if only one is shown, since the objects' active states decide
    // what is seen. The separator needs both parts.
    m_VIPText->SetText(fmt::format("VIP - {}", offer.VipLvl));
    m_VIPObject->SetActive(vipLow);
    m_LvlText->SetText(fmt::format("LVL - {}", offer.playerLvl));
    m_LvlObject->SetActive(levelLow);
    m_SeparatorObject->SetActive(vipLow && levelLow);
}

void ShopInfoRequirementPanel::OnEnable() {
    // m_State is kept, so a panel that is enabled again while in SHOW starts its reveal from the
    // beginning.
    m_AnimaitonProgress = 0.0f;
}

void ShopInfoRequirementPanel::OnFrame() {
    m_AnimaitonProgress = StepReveal(m_AnimaitonProgress, m_State == AnimationState::SHOW, m_AnimationSpeed);
    // Opacity, blocking and position all use the curve's value rather than the raw progress, which
    // keeps the fade and the slide in step.
    const float shown = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_CanvasPanel->SetAlpha(shown);
    m_CanvasPanel->Blocks = shown > 0.0f;
    // The offset shrinks as the panel appears: at 0.25 it is three quarters of RevealDistance
    // along y, and at 1 the panel is at its resting place.
    m_Panel->GetTransform().SetLocalPosition({0.0f, (1.0f - shown) * RevealDistance, 0.0f});
}

void ShopInfoRequirementPanel::JumpToVIP() const {
    JumpToPanel(&ShopManager::ActivateVipPanel);
}

void ShopInfoRequirementPanel::JumpToExp() const {
    JumpToPanel(&ShopManager::ActivateLevelPanel);
}

}  // namespace Game::Shop
