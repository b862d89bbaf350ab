/*
 * Checks the wallet's counters and when they reach the stored profile. The static calls change the
 * values in memory, and Stored reads the profile directly, so a test can tell the two apart. Scene
 * signals are emitted by hand, because leaving the game both writes what is pending and drops the
 * listeners.
 */
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/profile/BaseProfile.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Character;

namespace {

using Wallet = PlayerInfoManager;

class WalletTest : public GameTest {
protected:
    // The fallback of -1 tells a counter that has no record from one stored as 0.
    static int Stored(const std::string& counter) { return BaseProfile::ResolveValue(counter + "PlayerInfo", -1); }

    Wallet& wallet = Make<Wallet>();
};

TEST_F(WalletTest, MoneyIsWrittenOnlyOnceItHasRisenByAStepOrTheGameIsLeft) {
    Wallet::AddMoney(999);
    EXPECT_EQ(Stored("Money"), 0);
    // The thousandth coin completes a step and is written. Spending 400 is not, so the record
    // stays at 1000 while the wallet holds 600.
    Wallet::AddMoney(1);
    EXPECT_EQ(Stored("Money"), 1000);
    Wallet::AddMoney(-400);
    EXPECT_EQ(Stored("Money"), 1000);

    Scenes::Unloaded().Emit("ShopRoom");
    EXPECT_EQ(Stored("Money"), 1000);
    // Only leaving the game scene writes the pending 600; leaving the shop did not.
    Scenes::Unloaded().Emit("Game");
    EXPECT_EQ(Stored("Money"), 600);
}

TEST_F(WalletTest, AChangeInsideAGroupedWriteIsWrittenWithItAndUndoneWithIt) {
    // The net 30 is far below a step, yet it is written because the group writes a record of its
    // own.
    Preferences::Group([] {
        Wallet::AddMoney(50);
        Wallet::AddMoney(-20);
        BaseProfile::StoreValue(true, "Claimed");
    });
    EXPECT_EQ(Stored("Money"), 30);

    // A write that fails takes the change to the wallet back with the record.
    EXPECT_THROW(Preferences::Group([] {
                     Wallet::AddMoney(70);
                     throw Error("the record cannot be written");
                 }),
                 Error);
    EXPECT_EQ(Stored("Money"), 30);
    Wallet::AddMoney(5);
    EXPECT_EQ(Stored("Money"), 30);
}

TEST_F(WalletTest, CountersStopAtTheirLimitsInsteadOfWrapping) {
    Wallet::SetLevel(60);
    Wallet::SetVipLevel(-1);
    EXPECT_EQ(Wallet::Level(), 50);
    EXPECT_EQ(Wallet::VipLevel(), 0);

    Wallet::SetVipLevel(5);
    Wallet::SetMoney(Wallet::MoneyMaxValue - 5);
    // The sum goes far past the limit and must stop there. The call below tries the same with a
    // VIP bonus on top.
    Wallet::AddMoney(Wallet::MoneyMaxValue);
    EXPECT_EQ(Wallet::Money(), Wallet::MoneyMaxValue);
    wallet.ChangeInfoValue(PlayerInfoType::Money, Wallet::MoneyMaxValue, true);
    EXPECT_EQ(Wallet::Money(), Wallet::MoneyMaxValue);
}

TEST_F(WalletTest, TheVipBonusIsPaidOnlyWhenAskedFor) {
    Wallet::SetVipLevel(3);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 1000, true);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 1000, false);
    wallet.ChangeInfoValue(PlayerInfoType::Experience, 100, true);
    // At VIP level 3 the first 1000 brings 300 more and the second brings nothing extra.
    // Experience has a larger share, 60 on 100.
    EXPECT_EQ(Wallet::Money(), 2300);
    EXPECT_EQ(Wallet::Experience(), 160);
    EXPECT_EQ(wallet.GetVipAmount(PlayerInfoType::Money, 1000), 300);
}

TEST_F(WalletTest, ANewGameKeepsTheTotalsAndHandsBackEveryGemEverReceived) {
    Scenes::Loaded().Emit("Menu");
    Wallet::AddGems(120);
    Wallet::AddGems(-80);
    Wallet::AddMoney(5000);
    Wallet::SetLevel(7);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // Only 40 gems were left, but all 120 received come back; the 80 spent are not deducted.
    EXPECT_EQ(Wallet::Gems(), 120);
    EXPECT_EQ(Wallet::Money(), 0);
    EXPECT_EQ(Wallet::Level(), 1);
    EXPECT_EQ(Wallet::TotalReceivedMoney(), 5000);
}

TEST_F(WalletTest, ListenersHearTheNewValueUntilTheSceneIsLeft) {
    List<int> heard;
    wallet.AddOnValueChangedEvent(PlayerInfoType::Gems, &wallet, [&](int gems) { heard.push_back(gems); });
    Wallet::AddGems(3);
    Wallet::AddMoney(9);
    Scenes::Unloaded().Emit("Game");
    Wallet::AddGems(3);
    // The listener gets the new total once. Money is not its counter, and the later gems come
    // after the scene has dropped it.
    EXPECT_EQ(heard, List<int>{3});
}

}  // namespace
