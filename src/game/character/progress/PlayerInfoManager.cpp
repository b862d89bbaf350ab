/*
 * Loads the player's counters from the profile, changes them within their limits, stores them and
 * tells listeners. Setters and ChangeInfoValue both pass through AnnounceChange, which stores the
 * counter if it is due and then emits its value. Loading a game or menu scene connects the
 * handlers that add gains of gems and money to the lifetime totals; unloading it drops all
 * listeners and writes every counter. The static getters and setters go through the one registered
 * instance, so OnCreate must have run before they are used.
 */
#include "game/character/progress/PlayerInfoManager.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "game/app/UIGame.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/CoreLinks.h"
#include "game/core/keys/Keys.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game::Character {

namespace {

// Loading, storing and clearing must all build the key here, or a stored counter would not be
// found again.
std::string CounterKey(PlayerInfoType type) {
    return EnumName(type) + PlayerInfoManager::SavedInfoSubstring;
}

InfoItem DefaultCounter(PlayerInfoType type) {
    using Wallet = PlayerInfoManager;
    // Money and experience come in many small gains, which are not each worth a write.
    constexpr int CoarseSaveStep = 1000;
    switch (type) {
        case PlayerInfoType::Money:
            return {0, 0, Wallet::MoneyMaxValue, Wallet::MoneyVipMultipler, CoarseSaveStep};
        case PlayerInfoType::Experience:
            return {0, 0, Wallet::UniversalMaxValue, Wallet::ExpVipMultipler, CoarseSaveStep};
        // The level starts at 1, and its lower limit also lifts a stored 0 to 1.
        case PlayerInfoType::LvL:
            return {1, 1, Wallet::LevelMaxValue, 1.0f, 1};
        case PlayerInfoType::VipLvL:
            return {0, 0, Wallet::VipLvLmaxValue, 1.0f, 1};
        // The multiplier of 0 keeps any VIP bonus out of this total, and the negative lower limit
        // lets it fall below zero.
        case PlayerInfoType::TotalSpentMoney:
            return {0, -Wallet::UniversalMaxValue, Wallet::UniversalMaxValue, 0.0f, CoarseSaveStep};
        // The defaults of InfoItem: from 0 to 1,000,000, with a save step of 1, so that each new
        // high since the last due write is stored.
        default:
            return {};
    }
}

bool IsLifetimeTotal(PlayerInfoType type) {
    return type == PlayerInfoType::AllReceivedGems || type == PlayerInfoType::TotalReceivedMoney ||
           type == PlayerInfoType::TotalSpentMoney || type == PlayerInfoType::TotalTimeInGame;
}

bool IsGameOrMenu(const std::string& sceneName) {
    return sceneName == SceneKeys::Game || sceneName == SceneKeys::Menu;
}

// The variable exists for its initialiser, which registers the reset during static initialisation,
// before any manager has to exist.
const bool isWalletLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Wallet] = &PlayerInfoManager::ClearPlayerInfo; });

}  // namespace

REGISTER_CLASS(PlayerInfoManager);

void PlayerInfoManager::Describe(TypeBuilder<PlayerInfoManager>& type) {
    type.Priority(Priority::Managers);
    type.Property("Money", &Money, [](int value) { SetMoney(value); });
    type.Property("Gems", &Gems, [](int value) { SetGems(value); });
    type.Property("AllRecievedGems", &AllRecievedGems, [](int value) { SetAllRecievedGems(value); });
    type.Property("Experience", &Experience, [](int value) { SetExperience(value); });
    type.Property("Level", &Level, [](int value) { SetLevel(value); });
    type.Property("VipLevel", &VipLevel, [](int value) { SetVipLevel(value); });
    type.Property("UpgradePoints", &UpgradePoints, [](int value) { SetUpgradePoints(value); });
    type.Property("TotalReceivedMoney", &TotalReceivedMoney, [](int value) { SetTotalReceivedMoney(value); });
    type.Property("TotalSpentMoney", &TotalSpentMoney, [](int value) { SetTotalSpentMoney(value); });
    type.Property("TotalTimeInGame", &TotalTimeInGame, [](int value) { SetTotalTimeInGame(value); });
    type.Method("SaveAllInfoValues", &PlayerInfoManager::SaveAllInfoValues);
}

// A second manager destroys its own object and returns before it connects or loads anything, so
// the first keeps its counters and its scene handlers. KeepAlive carries that first one across
// scene changes.
void PlayerInfoManager::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    Scenes::Loaded().Connect(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Unloaded().Connect(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
    GetObject().KeepAlive();
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        InfoItem item = DefaultCounter(type);
        // SetValue cuts a stored value to the present limits, but the save mark stays at the
        // default. With 5000 money loaded, the mark is still 0, so the next change that leaves at
        // least 1000 is written at once. Listeners are not told of a load.
        item.SetValue(BaseProfile::ResolveValue(CounterKey(type), item.Value()));
        InfoItems[type] = item;
    }
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, long long value) {
    InfoItems.At(type).SetValue(value);
    AnnounceChange(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipBonus) {
    InfoItems.At(type).ChangeCurrentValue(amount, useVipBonus ? VipLevel() : 0);
    AnnounceChange(type);
}

// The counter is already changed, and stored if due, when the listeners run, so they may read it
// or change other counters. It emits even when the limits left the value as it was.
void PlayerInfoManager::AnnounceChange(PlayerInfoType type) {
    SaveItemInfoValue(type);
    ChangeOf(type).Emit(GetInfoValue(type));
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const {
    return GetVipMult(type, VipLevel());
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type, int vipLevel) const {
    return InfoItems.At(type).vipMultipler * static_cast<float>(vipLevel);
}

// Only the bonus is truncated: 7 experience at VIP level 1 and 20 percent gives 1.4, hence 1.
int PlayerInfoManager::GetVipAmount(PlayerInfoType type, int amount) const {
    return Math::TruncateToInt(InfoItems.At(type).VipBonus(amount, VipLevel()));
}

void PlayerInfoManager::AddSpendMoney(int amount) {
    ChangeInfoValue(PlayerInfoType::TotalSpentMoney, amount);
}

// TakeSaveRequest stands first in the condition because it also moves the save mark, which must
// happen inside a group too. A grouped write of a smaller rise leaves the mark where it was.
void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type) {
    InfoItem& item = InfoItems.At(type);
    // A change inside a grouped write is a payment or a charge whose record is in the same group: it cannot wait.
    if (item.TakeSaveRequest() || Preferences::IsGrouping()) {
        BaseProfile::StoreValue(item.Value(), CounterKey(type));
    }
}

void PlayerInfoManager::SaveAllInfoValues() {
    // A duplicate never got as far as loading, so it has no counters to write.
    if (instance != this) {
        return;
    }
    Preferences::Group([this] {
        for (const auto& [type, item] : InfoItems) {
            BaseProfile::StoreValue(item.Value(), CounterKey(type));
        }
    });
}

// Works on the profile alone, so it needs no instance. The gems are written after the clearing,
// which would otherwise remove them: a player who received 30 and spent 25 starts again with 30.
// The reload comes last because it reads what was just stored; without it, the old counters in
// memory would be written back by the next save.
void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        if (!IsLifetimeTotal(type)) {
            BaseProfile::ClearValue(CounterKey(type));
        }
    }
    const int gemsEverReceived = BaseProfile::ResolveValue(CounterKey(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(gemsEverReceived, CounterKey(PlayerInfoType::Gems));
    if (instance) {
        instance->InitInfoDictionary();
    }
}

void PlayerInfoManager::OnSceneLoaded(const std::string& name) {
    if (!IsGameOrMenu(name)) {
        return;
    }
    // Leaving the previous scene cleared these signals, so the totals must be connected anew at
    // each load.
    ChangeOf(PlayerInfoType::Gems).ConnectOnce(this, &PlayerInfoManager::CountReceivedGems);
    ChangeOf(PlayerInfoType::Money).ConnectOnce(this, &PlayerInfoManager::CountReceivedMoney);
    if (const Ref<UI::UIGame> gameInterface = UI::UIGame::Instance()) {
        gameInterface->OnPausePanelOpen.Connect(this, &PlayerInfoManager::SaveAllInfoValues);
    }
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& name) {
    if (!IsGameOrMenu(name)) {
        return;
    }
    for (Signal<int>& change : infoEvents) {
        change.Clear();
    }
    SaveAllInfoValues();
}

// The signal carries the new value and not the gain, which is why the counter is asked for its
// last change. That is the change before the limits: adding 50 gems at 999,990 stores 1,000,000
// but counts 50. Spending gives a negative change and is left out.
void PlayerInfoManager::CountReceivedGems() {
    if (const long long change = InfoItems.At(PlayerInfoType::Gems).LastValueChange(); change > 0) {
        SetAllRecievedGems(AllRecievedGems() + change);
    }
}

void PlayerInfoManager::CountReceivedMoney() {
    if (const long long change = InfoItems.At(PlayerInfoType::Money).LastValueChange(); change >= 0) {
        SetTotalReceivedMoney(TotalReceivedMoney() + change);
    }
}

void PlayerInfoManager::OnPause(bool isPaused) {
    if (isPaused) {
        SaveAllInfoValues();
    }
}

void PlayerInfoManager::OnQuit() {
    if (const Ref<PlayerManager> heroes = PlayerManager::Instance()) {
        heroes->DefaultWeaponController()->Deinitialization();
    }
    // Comes last, so that any counter changed while the weapon controller shuts down is still
    // written.
    SaveAllInfoValues();
}

}  // namespace Game::Character
