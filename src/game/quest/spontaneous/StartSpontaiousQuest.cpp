/*
 * Settles which spontaneous quest a visit may bring and which item goes with it, then tries at
 * intervals to start it. StartSpontaiousQuest draws unowned rewards, picks a branch and lets an
 * unfinished quest replace both; questTimer copies its settings and asks GameEventManager for a
 * start until one succeeds. The branch and the drawn items are shared state, which BuyItemReward
 * reads too. The summoned car belongs to the pool, and questCar refers to it only while it is out.
 */
#include "game/quest/spontaneous/StartSpontaiousQuest.h"

#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/authoring/QwestNode.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemVehicle.h"
#include "game/shop/items/ItemsManager.h"

using namespace Engine;

namespace Game::Quests {

namespace {

/// None when the player owns them all.
Ref<Items::GameItem> DrawUnowned(const List<Ref<Items::GameItem>>& items) {
    if (items.empty()) {
        return nullptr;
    }
    const auto isUnowned = [](Ref<Items::GameItem> item) { return !Shop::ShopManager::BoughtAlredy(item); };
    // One random pick is kept if it is unowned; otherwise the list is searched instead of drawn
    // from again, so the work stays bounded however many items are owned.
    const Ref<Items::GameItem> drawn = items[Random::Range(0, items.Count() - 1)];
    const Ref<Items::GameItem>* unowned = isUnowned(drawn) ? &drawn : items.FindIf(isUnowned);
    return unowned ? *unowned : nullptr;
}

}  // namespace

void StartSpontaiousQuest::Describe(TypeBuilder<StartSpontaiousQuest>& type) {
    type.Priority(Priority::Early);
    type.Field("probability", &StartSpontaiousQuest::probability);
    type.Field("timeBeforQuestRun", &StartSpontaiousQuest::timeBeforQuestRun);
    type.Field("spontaneousQuestBranches", &StartSpontaiousQuest::spontaneousQuestBranches);
    type.Field("bunchOfWeaponRewards", &StartSpontaiousQuest::bunchOfWeaponRewards);
    type.Field("bunchOfVehicleRewards", &StartSpontaiousQuest::bunchOfVehicleRewards);
    type.Field("discountValue", &StartSpontaiousQuest::discountValue);
    type.Field("timer", &StartSpontaiousQuest::timer);
    type.State("timerTime", &StartSpontaiousQuest::timerTime);
    type.State("spontaneousQuestBranche", &StartSpontaiousQuest::spontaneousQuestBranche);
    type.State("rewardItemCar", &StartSpontaiousQuest::rewardItemCar);
    type.State("rewardItemWeapon", &StartSpontaiousQuest::rewardItemWeapon);
    type.State("questCar", &StartSpontaiousQuest::questCar);
}
REGISTER_CLASS(StartSpontaiousQuest);

Ref<StartSpontaiousQuest> StartSpontaiousQuest::Instance() {
    if (!instance) {
        throw Error("StartSpontaiousQuest is not initialized");
    }
    return instance;
}

void StartSpontaiousQuest::OnCreate() {
    // Set at creation rather than at start, since questTimer::OnStart calls Instance(), which
    // throws while this is empty.
    instance = this;
}

void StartSpontaiousQuest::OnStart() {
    // With no branch set yet, this draws one item of each kind, so either branch finds its reward
    // ready. The unfinished quest comes last because it overrides both the branch and the draw.
    DrawRewards();
    ChooseBranch(Math::TruncateToInt(Time::Now()));
    if (probability < 0.0f) {
        probability = 1.0f;
    }
    timerTime = timeBeforQuestRun;
    ResumeUnfinishedQuest();
}

void StartSpontaiousQuest::ResumeUnfinishedQuest() {
    const std::string name = QwestProfile::SpontaneousQwest();
    const auto isNamed = [&](Ref<SceneObject> branch) { return branch && branch->Name() == name; };
    const Ref<SceneObject>* branch = name.empty() ? nullptr : spontaneousQuestBranches.FindIf(isNamed);
    // An empty or unknown name leaves this visit's own branch and draws as they are.
    if (!branch) {
        return;
    }
    spontaneousQuestBranche = *branch;
    // Draws again for the resumed branch, which clears the branch if nothing unowned is left for
    // it; hence the second check.
    DrawRewards();
    if (!spontaneousQuestBranche) {
        return;
    }
    const Ref<Items::GameItem> kept = Items::ItemsManager::Instance()->GetItem(QwestProfile::SpontaneousQwestReward());
    const List<Ref<Items::GameItem>>& bunch = IsBranchOfCar() ? bunchOfVehicleRewards : bunchOfWeaponRewards;
    // The remembered item replaces the fresh draw only if it still belongs to the bunch of the
    // branch's kind and is not owned; otherwise the fresh draw stands.
    if (kept && bunch.Contains(kept) && !Shop::ShopManager::BoughtAlredy(kept)) {
        (IsBranchOfCar() ? rewardItemCar : rewardItemWeapon) = kept;
    }
    // The timer goes only when the offer was made; if it was not, the timer keeps trying.
    if (GameEventManager::Instance()->OfferSpontaneousQuestAgain(name) && timer) {
        Destroy(*timer);
    }
}

void StartSpontaiousQuest::ChooseBranch(int wholeSeconds) {
    constexpr int BranchesInUse = 2;
    // 37 % 2 = 1 picks the second branch, 38 % 2 = 0 the first. A list too short for the index
    // gives no branch.
    const int branch = wholeSeconds % BranchesInUse;
    spontaneousQuestBranche = spontaneousQuestBranches.HasIndex(branch) ? spontaneousQuestBranches[branch] : nullptr;
}

// Needs a branch, so callers check for one first. Its first buy node decides, switched on or not,
// and a branch without such a node counts as a weapon's.
bool StartSpontaiousQuest::IsBranchOfCar() const {
    const auto nodes = spontaneousQuestBranche->FindAllInChildren<QuestNodeBuyItem>(Inactive::Include);
    return !nodes.empty() && nodes.front()->BuyItemReward.rewardIsACarNotAWeapon;
}

Ref<Items::GameItem> StartSpontaiousQuest::BranchReward() const {
    if (!spontaneousQuestBranche) {
        return nullptr;
    }
    return IsBranchOfCar() ? rewardItemCar : rewardItemWeapon;
}

void StartSpontaiousQuest::DrawRewards() {
    if (!spontaneousQuestBranche) {
        rewardItemWeapon = DrawUnowned(bunchOfWeaponRewards);
        rewardItemCar = DrawUnowned(bunchOfVehicleRewards);
        return;
    }
    // The nodes are gathered once, before the loop, so clearing the branch inside does not disturb
    // the walk. One node with nothing to offer is enough to clear it, even if another found its
    // item.
    for (const auto& node : spontaneousQuestBranche->FindAllInChildren<QuestNodeBuyItem>(Inactive::Include)) {
        const bool isCar = node->BuyItemReward.rewardIsACarNotAWeapon;
        Ref<Items::GameItem>& reward = isCar ? rewardItemCar : rewardItemWeapon;
        reward = DrawUnowned(isCar ? bunchOfVehicleRewards : bunchOfWeaponRewards);
        if (!reward) {
            spontaneousQuestBranche = nullptr;
        }
    }
}

void StartSpontaiousQuest::SummonCar(Vector3 point, Quaternion rotation) {
    // The earlier car goes back before questCar is overwritten, or the reference needed to return
    // it would be lost. It goes even if the drawn item turns out to have no vehicle to place.
    HideTheCar();
    const Ref<Items::GameItemVehicle> item = rewardItemCar.As<Items::GameItemVehicle>();
    if (item && item->VehiclePrefab) {
        questCar = PoolManager::Instance()->GetFromPool(item->VehiclePrefab, point, rotation);

        // Once it has been wrecked or left behind, the same copy may be somebody else's.
        PoolManager::Instance()->AddBeforeReturnEvent(questCar, this, [this](SceneObject&) { questCar = nullptr; });
    }
}

void StartSpontaiousQuest::HideTheCar() {
    if (questCar) {
        // questCar is not cleared here: the callback registered in SummonCar does that as the pool
        // takes the car back.
        PoolManager::Instance()->ReturnToPool(questCar);
    }
}

void questTimer::Describe(TypeBuilder<questTimer>& type) {
    type.State("probability", &questTimer::probability);
    type.State("timeBeforQuestRun", &questTimer::timeBeforQuestRun);
    type.Field("timerTime", &questTimer::timerTime);
}
REGISTER_CLASS(questTimer);

void questTimer::OnStart() {
    // A single copy, so later changes to the settings do not reach this timer.
    // StartSpontaiousQuest::OnStart must have run by now: a negative probability, which it turns
    // into 1, would never pass the draw below.
    probability = StartSpontaiousQuest::Instance()->probability;
    timeBeforQuestRun = StartSpontaiousQuest::Instance()->timeBeforQuestRun;
}

void questTimer::OnFrame() {
    timerTime -= Time::Delta();
    if (timerTime >= 0.0f) {
        return;
    }
    // Reset before the draw, so a failed try costs a whole interval too.
    timerTime = timeBeforQuestRun;
    GameEventManager& quests = *GameEventManager::Instance();
    // The order matters: a quest is started only after the draw succeeds and no time quest is
    // active, and the timer's object is destroyed only if that start succeeded.
    if (Random::Value() <= probability && !quests.TimeQwestActive() && quests.StartSpontaiousQuestMethod()) {
        Destroy(GetObject());
    }
}

}  // namespace Game::Quests
