/*
 * Checks how the hero's standing with the factions changes, and what of it outlasts a scene. Each
 * test starts in a new scene holding a pool and a factions manager built from the shipped
 * template, then drives that manager through direct changes, attacks on pooled people, crimes and
 * elapsed time. Calling EnterGame again within a test replaces both, so whatever standing survives
 * has come through the stored profile.
 */
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/factions/FactionsManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace Game::Factions {

class FactionsTest : public GameTest {
protected:
    FactionsTest() { EnterGame(); }

    // The scene is changed first so that the pool and the manager belong to the new one. The call
    // also repoints factions, so a reference to the earlier manager must not be kept across it.
    void EnterGame() {
        ChangeScene();
        Make<PoolManager>();
        factions = Instantiate(Template::Load("templates/game/Factions")).Find<FactionsManager>();
    }

    float Standing(Faction faction) const { return factions->GetPlayerRelationsValue(faction); }

    static Ref<Character::HitEntity> TakePerson(const std::string& faction) {
        const std::string person = fmt::format(R"({{"components": {{"HitEntity": {{"Faction": "{}"}}}}}})", faction);
        return PoolManager::Instance()->GetFromPool<Character::HitEntity>(TemplateNamed(faction, person));
    }

    Ref<FactionsManager> factions;
};

TEST_F(FactionsTest, RelationsHoldBothWaysAndFollowTheHerosStanding) {
    using enum Faction;
    // These values sit on the edges of the bands: 10 already makes a friend, 9.9 is still neutral
    // and -10 is already hostile.
    factions->ChangePlayerRelations(Mafia, 10.0f);
    factions->ChangePlayerRelations(Yakuza, 9.9f);
    factions->ChangePlayerRelations(Rednecks, -10.0f);
    for (const auto& [first, second, relations] : {std::tuple{Player, Player, Relations::Friendly},
                                                   {NoneFaction, NoneFaction, Relations::Neutral},
                                                   {Player, Mafia, Relations::Friendly},
                                                   {Player, Yakuza, Relations::Neutral},
                                                   {Player, Rednecks, Relations::Hostile},
                                                   {Mafia, Yakuza, Relations::Hostile},
                                                   {Rednecks, Yakuza, Relations::Neutral}}) {
        EXPECT_EQ(factions->GetRelations(first, second), relations) << EnumName(first) << EnumName(second);
        EXPECT_EQ(factions->GetRelations(second, first), relations) << EnumName(second) << EnumName(first);
    }
}

TEST_F(FactionsTest, EachFriendOfThePoliceIsOneCrimeUntilHeIsRecycled) {
    const Ref<Character::HitEntity> civilian = TakePerson("Civilian");
    factions->PlayerAttackHuman(civilian);
    // Attacking the same civilian again adds nothing, and neither does the gang member, so three
    // attacks cost a single point.
    factions->PlayerAttackHuman(civilian);
    factions->PlayerAttackHuman(TakePerson("Gang"));
    EXPECT_EQ(Standing(Faction::Police), -1.0f);

    PoolManager::Instance()->ReturnToPool(civilian);
    // Back in the pool, the civilian counts as someone new: -1 becomes -2, and the policeman makes
    // it -3.
    factions->PlayerAttackHuman(civilian);
    factions->PlayerAttackHuman(TakePerson("Police"));
    EXPECT_EQ(Standing(Faction::Police), -3.0f);
    EXPECT_EQ(Standing(Faction::Military), -3.0f);
    EXPECT_EQ(Standing(Faction::Mafia), 0.0f);
}

TEST_F(FactionsTest, CrimesStopAtHostilityButStillPutOffTheRecovery) {
    factions->ChangePlayerRelations(Faction::Police, -9.3f);
    // The first crime takes -9.3 to -10.3, which is hostile. The second, 15 seconds later, takes
    // no more off but restarts the wait, so nothing has recovered 19.5 seconds after it.
    factions->CommitedACrime();
    world.RunFor(15.0);
    factions->CommitedACrime();
    world.RunFor(19.5);
    EXPECT_NEAR(Standing(Faction::Police), -10.3f, 1e-4f);

    world.RunFor(30.0);
    EXPECT_NEAR(Standing(Faction::Police), 0.2f, 1e-4f);
}

TEST_F(FactionsTest, OnlySavedStandingsOutlastTheSceneAndNeverThatWithThePolice) {
    factions->ChangePlayerRelations(Faction::Mafia, 4.0f);
    factions->CommitedACrime();
    factions->SavePlayerRelations();
    // This point comes after the save, so the next scene starts from 4 and not 5.
    factions->ChangePlayerRelations(Faction::Mafia, 1.0f);
    EnterGame();
    EXPECT_EQ(Standing(Faction::Mafia), 4.0f);
    EXPECT_EQ(Standing(Faction::Police), 0.0f);

    FactionsManager::ClearPlayerRelations();
    EnterGame();
    EXPECT_EQ(Standing(Faction::Mafia), 0.0f);
}

TEST_F(FactionsTest, StoredArraysOfUnequalLengthLoadAsFarAsBothReach) {
    // Two factions are stored with one value: Mafia is paired with 3, and Yakuza, left without a
    // partner, stays at 0.
    BaseProfile::StoreArray(List<int>{static_cast<int>(Faction::Mafia), static_cast<int>(Faction::Yakuza)},
                            FactionsManager::PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(List<float>{3.0f}, FactionsManager::PlayerRelationsValuesArrayName);
    EnterGame();
    EXPECT_EQ(Standing(Faction::Mafia), 3.0f);
    EXPECT_EQ(Standing(Faction::Yakuza), 0.0f);
}

}  // namespace Game::Factions
