/*
 * Runs a promotional strip through a timed cycle: hidden, sliding in, shown, sliding out, hidden
 * again. Configure must succeed first, as it measures the strip, copies the durations and link
 * from the config and enters the first state. After that OnFrame counts one shared timer down,
 * moves to the next state when it runs out, and places the strip by the share of it that should be
 * visible. With the default values a full cycle takes 300 + 1 + 7 + 1 = 309 seconds.
 */
#include "game/services/small/CrossPromotionPanel.h"

#include "engine/phone/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game {

using PromoState = CrossPromotionPanel::CrossPromotionPanelState;

REGISTER_CLASS(CrossPromoConfig);

void CrossPromoConfig::Describe(TypeBuilder<CrossPromoConfig>& type) {
    type.Field("ShowPromo", &CrossPromoConfig::ShowPromo);
    type.Field("GameIconSprite", &CrossPromoConfig::GameIconSprite);
    type.Field("PromotionText", &CrossPromoConfig::PromotionText);
    type.Field("DurabilityOfPromo", &CrossPromoConfig::DurabilityOfPromo);
    type.Field("FrequencyOfPromoInMinutes", &CrossPromoConfig::FrequencyOfPromoInMinutes);
    type.Field("PromoLink", &CrossPromoConfig::PromoLink);
}

bool CrossPromoConfig::CheckConfigCompleteness() const {
    bool isComplete = true;
    // Records a failure without stopping, so one pass names every gap.
    const auto require = [&](bool isThere, const char* name) {
        if (!isThere) {
            Log::Warning("{} is missing", name);
            isComplete = false;
        }
    };
    require(static_cast<bool>(GameIconSprite), "GameIconSprite");
    require(!PromotionText.empty(), "PromotionText");
    require(!PromoLink.empty(), "PromoLink");
    return isComplete;
}

REGISTER_CLASS(CrossPromotionPanel);

void CrossPromotionPanel::Describe(TypeBuilder<CrossPromotionPanel>& type) {
    type.Field("imageComponent", &CrossPromotionPanel::imageComponent);
    type.Field("textComponent", &CrossPromotionPanel::textComponent);
    type.Field("animationDuration", &CrossPromotionPanel::animationDuration);
    type.Field("config", &CrossPromotionPanel::config);
    type.State("currentState", &CrossPromotionPanel::currentState);
    type.State("timer", &CrossPromotionPanel::timer);
    type.Method("GoToLink", &CrossPromotionPanel::GoToLink);
    type.Method("HidePromo", &CrossPromotionPanel::HidePromo);
}

void CrossPromotionPanel::OnStart() {
    // Any failed setup switches the whole object off, including a config that merely has ShowPromo
    // unset.
    if (!Configure()) {
        GetObject().SetActive(false);
    }
}

bool CrossPromotionPanel::Configure() {
    rectTransform = Find<Widget>();
    if (!rectTransform) {
        Log::Warning("Can't find RectTransform");
        return false;
    }
    // The height is read before the anchors change and is then set again as extra size, because
    // both anchors lie on the parent's top edge and give the strip no height of their own.
    const float height = rectTransform->Size().y;
    rectTransform->SetPivot({0.5f, 0.5f});
    rectTransform->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rectTransform->SetExtraSize({0.0f, height});
    // The pivot is the strip's centre, so half a height above the top edge hides it and half a
    // height below shows it whole. A height of 100 gives 50 and -50.
    hideYPos = height / 2.0f;
    showYPos = -hideYPos;
    rectTransform->SetPosition({0.0f, hideYPos});
    if (!config) {
        Log::Warning("No config file");
        return false;
    }
    if (!config->ShowPromo || !config->CheckConfigCompleteness()) {
        return false;
    }
    durabilityOfPromo = config->DurabilityOfPromo;
    frequencyOfPromo = config->FrequencyOfPromoInMinutes * 60.0f;
    promoLink = config->PromoLink;
    // Must follow the copies above, since entering the hidden state takes its duration from
    // frequencyOfPromo. The state was None until now, so the switch does start the timer.
    SwitchState(PromoState::IsHidden);
    imageComponent->Sprite = config->GameIconSprite;
    textComponent->SetText(config->PromotionText);
    return true;
}

void CrossPromotionPanel::OnFrame() {
    timer -= Time::UnscaledDelta();
    if (timer <= 0.0f) {
        // The enum's order is the cycle: each state leads to the next number, and the last one
        // returns to IsHidden. The new state starts with its full duration, so any overshoot of
        // the timer is dropped.
        const bool wraps = currentState == PromoState::IsGoingToHide;
        SwitchState(wraps ? PromoState::IsHidden : static_cast<PromoState>(static_cast<int>(currentState) + 1));
    }
    const Vector2 position{0.0f, Math::Lerp(hideYPos, showYPos, ShownShare())};
    // The strip rests for most of the cycle, and its position is written only when it differs.
    if (position != rectTransform->Position()) {
        rectTransform->SetPosition(position);
    }
}

float CrossPromotionPanel::ShownShare() const {
    // The timer runs down, so progress rises from 0 to 1. With 0.25 of a 1 second slide left it is
    // 0.75: sliding in, a strip 100 high stands at 50 - 0.75 * 100 = -25.
    const float progress = Math::InverseLerp(currentStateFullDuration, 0.0f, timer);
    switch (currentState) {
        case PromoState::IsGoingToShow:
            return progress;
        case PromoState::IsShown:
            return 1.0f;
        case PromoState::IsGoingToHide:
            return 1.0f - progress;
        default:
            return 0.0f;
    }
}

void CrossPromotionPanel::SwitchState(PromoState state) {
    // Entering the current state again does not restart its timer, so a second HidePromo during
    // the slide out changes nothing.
    if (std::exchange(currentState, state) != state) {
        timer = currentStateFullDuration = DurationOf(state);
    }
}

float CrossPromotionPanel::DurationOf(PromoState state) const {
    switch (state) {
        case PromoState::IsHidden:
            return frequencyOfPromo;
        case PromoState::IsShown:
            return durabilityOfPromo;
        case PromoState::None:
            return timer;
        default:
            return animationDuration;
    }
}

void CrossPromotionPanel::GoToLink() {
    Phone::Device().OpenUrl(promoLink);
    // The strip starts to leave at once instead of staying for the rest of its time.
    HidePromo();
}

}  // namespace Game
