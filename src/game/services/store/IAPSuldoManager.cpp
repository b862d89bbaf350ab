/*
 * Ties the store's currency products to what they pay out. At start, a callback goes into the
 * shared product table for the upgrade-point product and for each of the four gem products, with
 * its amount copied in from the pack list. Once these are in place, the grants are marked as
 * installed and waiting purchases are handed out. The gem store reads the same pack list through
 * this component to build its cards.
 */
#include "game/services/store/IAPSuldoManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/app/Rewards.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/services/store/IAPManager.h"

using namespace Engine;

namespace Game {

void GemPack::Describe(TypeBuilder<GemPack>& type) {
    type.Field("Item", &GemPack::Item);
    type.Field("Icon", &GemPack::Icon);
    type.Field("GemValue", &GemPack::GemValue);
}

REGISTER_CLASS(GemPacks);

void GemPacks::Describe(TypeBuilder<GemPacks>& type) {
    type.Inherits<BaseListScriptable<GemPack>>();
    type.Field("SpToAdd", &GemPacks::SpToAdd);
    type.Field("FreeGemsIcon", &GemPacks::FreeGemsIcon);
}

REGISTER_CLASS(IAPSuldoManager);

void IAPSuldoManager::Describe(TypeBuilder<IAPSuldoManager>& type) {
    type.Field("m_GemPacks", &IAPSuldoManager::m_GemPacks);
}

// The pack is returned by copy. When nothing matches, the result has `GemValue` 0 and the default
// `Item`, NoAds, so its `Item` need not equal the one asked for.
GemPack IAPSuldoManager::GetPack(IAPController::Item item) const {
    const GemPack* pack = m_GemPacks->m_Details.FindIf([&](const GemPack& each) { return each.Item == item; });
    return pack ? *pack : GemPack{};
}

void IAPSuldoManager::OnStart() {
    using Item = IAPController::Item;
    using Character::PlayerInfoManager;
    // The table outlives this scene, so its grants hold amounts and not this component.
    // They run inside the grouped write that also records the purchase, so the wallet writes them at once.
    IAPController::Items().At(Item::Money100).Callback = [points = m_GemPacks->SpToAdd](const std::string&,
                                                                                        bool success) {
        if (success) {
            PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::UpgradePoints, points);
        }
    };
    for (const Item item : {Item::Gems1, Item::Gems2, Item::Gems3, Item::Gems4}) {
        IAPController::Items().At(item).Callback = [gems = GetPack(item).GemValue](const std::string&, bool success) {
            if (success) {
                Rewards::Pay({CurrencyType::gem, gems});
            }
        };
    }
    // Must follow the assignments above: a waiting purchase that was granted earlier would not
    // find these callbacks.
    IAPController::MarkGrantsInstalled();
    IAPManager::Instance()->GrantWaitingPurchases();
}

}  // namespace Game
