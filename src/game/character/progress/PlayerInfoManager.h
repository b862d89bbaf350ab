#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/character/progress/InfoItem.h"
#include "game/character/progress/PlayerInfoType.h"

namespace Game::Character {

/// The player's wallet and progress; one for the whole run. A counter is written when it has risen by its save step,
/// and all are written at a pause, at quit and when the game or the menu is left.
///
/// What pays, charges or grants makes its changes and the record that says so in one `Engine::Preferences::Group`;
/// a counter that changes inside one is written at once, as part of it, so that a killed process keeps both or neither:
///
///     Preferences::Group([&] { PlayerInfoManager::AddMoney(reward); slot.Claim();
///     DataManager::Instance()->StoreRecord(); });
class PlayerInfoManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerInfoManager>& type);

    static constexpr int UniversalMaxValue = InfoItem::UniversalMaxValue;
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 5;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10.0f;  ///< percent for each VIP level
    static constexpr float ExpVipMultipler = 20.0f;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    static Engine::Ref<PlayerInfoManager> Instance() { return instance; }

    // These need an instance. Money comes close to the limit of an int: add with `AddMoney`, never to `Money()`.
    static int Money() { return Get(PlayerInfoType::Money); }
    static void SetMoney(long long value) { Set(PlayerInfoType::Money, value); }
    static void AddMoney(long long amount) { SetMoney(Money() + amount); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static void SetGems(long long value) { Set(PlayerInfoType::Gems, value); }
    static void AddGems(long long amount) { SetGems(Gems() + amount); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    static void SetAllRecievedGems(long long value) { Set(PlayerInfoType::AllReceivedGems, value); }
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static void SetExperience(long long value) { Set(PlayerInfoType::Experience, value); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static void SetLevel(long long value) { Set(PlayerInfoType::LvL, value); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static void SetVipLevel(long long value) { Set(PlayerInfoType::VipLvL, value); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(long long value) { Set(PlayerInfoType::UpgradePoints, value); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static void SetTotalReceivedMoney(long long value) { Set(PlayerInfoType::TotalReceivedMoney, value); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static void SetTotalSpentMoney(long long value) { Set(PlayerInfoType::TotalSpentMoney, value); }
    static int TotalTimeInGame() { return Get(PlayerInfoType::TotalTimeInGame); }
    static void SetTotalTimeInGame(long long value) { Set(PlayerInfoType::TotalTimeInGame, value); }

    /// Starts a new game: keeps the lifetime totals, and hands back every gem ever received.
    static void ClearPlayerInfo();

    int GetInfoValue(PlayerInfoType type) const { return InfoItems.At(type).Value(); }
    void SetInfoValue(PlayerInfoType type, long long value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipBonus = false);
    int GetMaxValue(PlayerInfoType type) const { return InfoItems.At(type).maxValue; }

    /// The bonus in percent, at the player's VIP level or at a given one.
    float GetVipMult(PlayerInfoType type) const;
    float GetVipMult(PlayerInfoType type, int vipLevel) const;

    /// The bonus on an amount, without the amount itself.
    int GetVipAmount(PlayerInfoType type, int amount) const;

    void AddSpendMoney(int amount);

    /// The listener may take the new value. All listeners are dropped when the game or the menu is left.
    template <class Owner, class Listener>
    void AddOnValueChangedEvent(PlayerInfoType type, Owner* owner, Listener listener) {
        ChangeOf(type).Connect(owner, listener);
    }

    template <class Method>
    void RemoveOnValueChangedEvent(PlayerInfoType type, const Engine::Object* owner, Method method) {
        ChangeOf(type).Disconnect(owner, method);
    }

    /// Writes the counter if it has risen by its save step.
    void SaveItemInfoValue(PlayerInfoType type);
    void SaveAllInfoValues();

protected:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    static constexpr std::size_t CounterCount = static_cast<std::size_t>(PlayerInfoType::TotalTimeInGame) + 1;

    static int Get(PlayerInfoType type) { return instance->GetInfoValue(type); }
    static void Set(PlayerInfoType type, long long value) { instance->SetInfoValue(type, value); }

    Engine::Signal<int>& ChangeOf(PlayerInfoType type) { return infoEvents.at(static_cast<std::size_t>(type)); }
    void InitInfoDictionary();
    void AnnounceChange(PlayerInfoType type);
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void CountReceivedGems();
    void CountReceivedMoney();

    static inline Engine::Ref<PlayerInfoManager> instance;

    Engine::OrderedMap<PlayerInfoType, InfoItem> InfoItems;
    std::array<Engine::Signal<int>, CounterCount> infoEvents;
};

}  // namespace Game::Character
