/*
 * Leads one offer from the question to the asker's answer. OfferAssistance stores the chosen help
 * and the callback, SelectionChoosed starts the cool-down and, on a yes, the video, and Callback
 * passes the result to CallbackResolver, which applies the help. Both a refusal and a video's
 * result end in Conclude. The stored help and callback are single fields, so only one offer can be
 * under way.
 */
#include "game/services/help/HelpfullAdsManager.h"

#include "engine/scene/Essentials.h"
#include "game/app/panels/UniversalYesNoPanel.h"
#include "game/core/timing/MainThreadExecuter.h"
#include "game/services/help/HelpfulAds.h"
#include "game/services/legacy/AdsManager_Old.h"

using namespace Engine;

namespace Game::GlobalComponent::HelpfulAdverts {

REGISTER_CLASS(HelpfullAdsManager);

void HelpfullAdsManager::Describe(TypeBuilder<HelpfullAdsManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("HelpTimerLength", &HelpfullAdsManager::HelpTimerLength);
    type.Property("IsReady", &HelpfullAdsManager::IsReady);
    type.Method("OfferAssistance", [](HelpfullAdsManager& self, HelpfullAdsType kind) { self.OfferAssistance(kind); });
}

Ref<HelpfullAdsManager> HelpfullAdsManager::Instance() {
    if (!instance) {
        Log::Error("HelpfullAdsManager is not initialized");
    }
    return instance;
}

void HelpfullAdsManager::OnCreate() {
    instance = this;
    helps = FindAllInChildren<HelpfulAds>();
    // Backdated by a whole cool-down, so that the first offer need not wait for one: created at 5
    // with a length of 60, this is -55, and any time after 5 will do.
    lastHelpTime = Time::Now() - HelpTimerLength;
}

bool HelpfullAdsManager::IsReady() const {
    return Time::Now() > lastHelpTime + HelpTimerLength && AdsManager_Old::IsRewardReady();
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType kind) const {
    // When two components share a kind, the first one in the list is used.
    const Ref<HelpfulAds>* found = helps.FindIf([&](const Ref<HelpfulAds>& help) { return help->HelpType() == kind; });
    return found ? *found : nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType kind, Outcome callback) {
    // Replacing an open question would leave its asker without an answer.
    if (!IsReady() || UI::UniversalYesNoPanel::Instance->IsOpen()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    lastHelpfulAds = GetAdsByType(kind);
    if (!lastHelpfulAds) {
        throw Error("HelpfullAds for {} type not found!", EnumName(kind));
    }
    // Stored only once the help is found, so a kind that throws leaves no new callback behind.
    lastCallback = std::move(callback);
    const Ref<HelpfullAdsManager> self = this;
    UI::UniversalYesNoPanel::Instance->DisplayOffer(
        "", lastHelpfulAds->Question(), [self] { self->SelectionChoosed(true); }, false,
        [self] { self->SelectionChoosed(false); });
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    // Yes and no both start the cool-down, and the video's own length counts towards it. An offer
    // rejected in OfferAssistance does not move it.
    lastHelpTime = Time::Now();
    if (accepted) {
        AdsManager_Old::ShowRewardAd(
            [self = Ref<HelpfullAdsManager>(this)](AdsResult result) { self->Callback(result); });
    } else {
        Conclude(false);
    }
}

void HelpfullAdsManager::Callback(AdsResult result) {
    // Help changes game objects, so the result is handed to the main thread before anything acts
    // on it.
    MainThreadExecuter::Instance()->Run(
        [self = Ref<HelpfullAdsManager>(this), result] { self->CallbackResolver(result); });
}

void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    // Failed and Skipped give no help, and the asker hears false. On success the help is applied
    // first, so the asker already sees its effect.
    if (result == AdsResult::Finished) {
        lastHelpfulAds->HelpAccepted();
    }
    Conclude(result == AdsResult::Finished);
}

void HelpfullAdsManager::Conclude(bool wasHelped) {
    // The field is emptied before the call, so the callback runs once, and a new offer made from
    // inside it keeps its own callback.
    if (const Outcome callback = std::exchange(lastCallback, {})) {
        callback(wasHelped);
    }
}

}  // namespace Game::GlobalComponent::HelpfulAdverts
