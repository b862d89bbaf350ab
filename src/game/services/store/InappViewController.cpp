/*
 * Builds the gem store's cards and reacts to presses on them. Enabling the component throws away
 * the old cards and creates a free-gems card followed by one card for each pack in the manager's
 * list. While it is enabled, it looks at intervals whether a rewarded video is ready and makes the
 * free card pressable to match. A press on a pack card starts a purchase, and a press on the free
 * card shows the video, whose callback pays the gems.
 */
#include "game/services/store/InappViewController.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/app/Rewards.h"
#include "game/app/popups/PopupFreeGem.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/help/HelpfullAdsManager.h"
#include "game/services/store/IAPSuldoManager.h"
#include "game/services/store/InAppView.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(InappViewController);

void InappViewController::Describe(TypeBuilder<InappViewController>& type) {
    type.Field("m_InappsManager", &InappViewController::m_InappsManager);
    type.Field("m_AudioClick", &InappViewController::m_AudioClick);
    type.Field("m_ViewObject", &InappViewController::m_ViewObject);
    type.Field("m_RewardViewObject", &InappViewController::m_RewardViewObject);
    type.Field("m_DelayRewardCheck", &InappViewController::m_DelayRewardCheck);
    type.Field("m_RecordsHolder", &InappViewController::m_RecordsHolder);
    type.State("m_RewardReady", &InappViewController::m_RewardReady);
}

void InappViewController::OnEnable() {
    m_Records.clear();
    for (const Ref<Transform>& old : m_RecordsHolder->Children()) {
        // Switching the old card off hides it right away, whatever moment `Destroy` removes it.
        old->GetObject().SetActive(false);
        Destroy(old->GetObject());
    }
    AddRewardRecord();
    for (const GemPack& pack : m_InappsManager->m_GemPacks->m_Details) {
        // The count is read before the card is added, so the first pack gets index 0; the free
        // card is kept outside this list and does not shift it.
        AddPackRecord(pack, m_Records.Count());
    }
    // Makes the readiness check due on the next frame instead of after whatever wait was left from
    // the last opening.
    m_LastCheckTime = 0.0f;
}

void InappViewController::AddRewardRecord() {
    m_RewardRecord = Instantiate(*m_RewardViewObject, m_RecordsHolder);
    m_RewardRecord->GetObject().SetName("FreeGems");
    m_RewardRecord->SetCount(fmt::format("+{}", PopupFreeGem::Gems));
    m_RewardRecord->SetIcon(m_InappsManager->FreeGemsIcon());
    m_RewardRecord->SetActiveBonusLabel(false);
    m_RewardRecord->SetActivePriceLabel(false);
    m_RewardRecord->OnBuyClick.Connect(this, &InappViewController::ShowReward);
    m_RewardRecord->SetActivationDelay(0.0f);
}

void InappViewController::AddPackRecord(const GemPack& pack, int index) {
    constexpr float FirstDelay = 0.3f;
    constexpr float DelayPerCard = 0.2f;
    const std::string& price = IAPController::Items().At(pack.Item).FormattedPrice;
    InAppView& record = *m_Records.emplace_back(Instantiate(*m_ViewObject, m_RecordsHolder));
    record.GetObject().SetName(EnumName(pack.Item));
    record.Init(index);
    record.SetCount(fmt::format("X{}!", pack.GemValue));
    record.SetIcon(pack.Icon);
    record.SetPrice(Text::ToUpper(price));
    record.SetActivePriceLabel(!price.empty());
    record.SetActiveBonusLabel(false);
    // The item is captured by value because `pack` is a reference that need not outlive this call,
    // while the press comes later.
    record.OnBuyClick.Connect(this, [this, item = pack.Item] {
        IAPController::Buy(item);
        PlayClick();
    });
    // Index 0 appears after 0.3 s, index 1 after 0.5 s and index 2 after 0.7 s, behind the free
    // card, which has no delay.
    record.SetActivationDelay(FirstDelay + static_cast<float>(index) * DelayPerCard);
}

void InappViewController::OnFrame() {
    if (Time::UnscaledNow() > m_LastCheckTime) {
        Refresh();
        // Despite its name, this holds the time when the next check falls due: a check at 12.0 s
        // with a delay of 1.0 sets it to 13.0.
        m_LastCheckTime = Time::UnscaledNow() + m_DelayRewardCheck;
    }
    m_RewardRecord->SetInteractable(m_RewardReady);
}

void InappViewController::Refresh() {
    m_RewardReady = HelpfullAdsManager::HasInstance() && HelpfullAdsManager::Instance()->IsReady();
}

void InappViewController::ShowReward() {
    // The callback captures nothing from this component, so the payment does not depend on the
    // store still being open when the video ends.
    AdsMediationManager::Instance()->ShowRewardedAd(AdsUnitKeys::rewardedID(), [] {
        Rewards::Pay({CurrencyType::gem, PopupFreeGem::Gems});
    });
    PlayClick();
}

void InappViewController::PlayClick() const {
    SoundManager::PlaySoundAtPosition(m_AudioClick, GetTransform().Position(), SoundType::Sound);
}

}  // namespace Game
