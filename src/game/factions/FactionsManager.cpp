/*
 * Combines two sources into one answer about who is hostile to whom: the hero's numeric standings
 * and a fixed table of pairs, both held by the RelationManager. Crimes push the standing with the
 * police and their friends down, and a timer driven by the physics steps brings it back up after a
 * quiet spell. On creation the standings are rebuilt from defaults and then from the profile,
 * which holds them as two parallel arrays. Changes made here raise the change event for each
 * faction touched.
 */
#include "game/factions/FactionsManager.h"

#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/CoreLinks.h"
#include "game/core/events/GameEvent.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/factions/RelationManager.h"

using namespace Engine;

namespace Game::Factions {

namespace {

constexpr float RecoveryPeriod = 1.0f;
constexpr float CrimeWeight = -1.0f;

// The constant exists for its initializer, which runs as the program loads and hands the core a
// way to wipe the stored standings without its knowing this class.
const bool areFactionsLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Factions] = &FactionsManager::ClearPlayerRelations; });

}  // namespace

REGISTER_CLASS(FactionsManager);

void FactionsManager::Describe(TypeBuilder<FactionsManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("m_RelationManager", &FactionsManager::m_RelationManager);
    type.Field("m_RelationChangeEvent", &FactionsManager::m_RelationChangeEvent);
    type.Property("PoliceStanding",
                  [](const FactionsManager& self) { return self.GetPlayerRelationsValue(Faction::Police); });
    // The method is overloaded, so its bare address would be ambiguous; the lambda picks the
    // version that takes an amount.
    type.Method("ChangePlayerRelations", [](FactionsManager& self, Faction faction, float delta) {
        self.ChangePlayerRelations(faction, delta);
    });
    type.Property("PoliceStars", &FactionsManager::PoliceStars);
    type.Method("GetRelations", &FactionsManager::GetRelations);
    type.Method("GetPlayerRelationsValue", &FactionsManager::GetPlayerRelationsValue);
    type.Method("CommitedACrime", &FactionsManager::CommitedACrime);
    type.Method("ResetPoliceRelations", &FactionsManager::ResetPoliceRelations);
    type.Method("SavePlayerRelations", &FactionsManager::SavePlayerRelations);
}

Ref<FactionsManager> FactionsManager::Instance() {
    if (!instance) {
        throw Error("FactionsManager is not initialized");
    }
    return instance;
}

void FactionsManager::OnCreate() {
    instance = this;
    slowUpdateProc = {[this] { RecoverPoliceStanding(); }, RecoveryPeriod};
    // The working standings outlive the scene, and must not outlive a reset of the progress.
    m_RelationManager->LoadDefaultPlayerRelationValues();
    // An empty profile leaves the defaults loaded above in place.
    LoadPlayerRelations();
    // This comes last because loading would overwrite it: each scene starts with the police and
    // their friends neutral, whatever the defaults or the profile say.
    ResetPoliceRelations();
}

void FactionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

// The order of the checks matters. NoneFaction comes first, so that two entities without a side
// are neutral rather than friends, and equal factions are friends without any table entry. The
// hero may stand on either side of the question, and the answer is the same.
Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) const {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) {
        return Relations::Neutral;
    }
    if (entityFaction == targetFaction) {
        return Relations::Friendly;
    }
    if (entityFaction == Faction::Player) {
        return GetPlayerRelations(targetFaction);
    }
    if (targetFaction == Faction::Player) {
        return GetPlayerRelations(entityFaction);
    }
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

Relations FactionsManager::GetNPCRelations(Faction first, Faction second) const {
    return m_RelationManager->GetNpcRelations(first, second);
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

int FactionsManager::PoliceStars() const {
    const float standing = GetPlayerRelationsValue(Faction::Police);
    // The sign is dropped and the fraction cut off: at two points a star, a standing of -3 gives
    // 1.5 and so one star, while -1.5 gives 0.75 and so none.
    return Math::TruncateToInt(std::abs(standing) / PlayerRelations::OneStarWeight);
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) const {
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float delta) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(delta);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations relations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(relations);
    RelationChanged();
}

// A call that changes several factions raises the event once for each: a crime, where the police
// have two friends, raises it three times.
void FactionsManager::RelationChanged() {
    if (m_RelationChangeEvent) {
        m_RelationChangeEvent->Raise();
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float delta) {
    for (const Faction faction : FriendsOf(rootFaction)) {
        ChangePlayerRelations(faction, delta);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations) {
    for (const Faction faction : FriendsOf(rootFaction)) {
        ChangePlayerRelations(faction, relations);
    }
}

// Each matching pair adds an entry, so a friend listed in two pairs would appear twice and take a
// change of standing twice.
List<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    List<Faction> friends;
    for (int index = 0; index < m_RelationManager->CountNPCRelations(); ++index) {
        const auto [first, second, relations] = m_RelationManager->GetNPCRelation(index);
        // Exactly one side must be the root. A pair of the police with themselves is passed over,
        // or ChangePoliceStanding would apply its change to them twice.
        const bool isAboutRoot = (first == rootFaction) != (second == rootFaction);
        const Faction other = first == rootFaction ? second : first;
        if (isAboutRoot && relations == Relations::Friendly && other != Faction::NoneFaction) {
            friends.push_back(other);
        }
    }
    return friends;
}

void FactionsManager::CommitedACrime() {
    // Once the police are hostile, further crimes lower the standing no more, but they still
    // restart the wait before recovery.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePoliceStanding(CrimeWeight);
    }
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(Ref<Character::HitEntity> victim) {
    // This reads the pair table directly, without the shortcut of GetRelations for equal factions,
    // so an attacked officer counts through the table's entry for the police with themselves. The
    // victim must not be null.
    if (victimsList.Contains(victim) || GetNPCRelations(victim->Faction, Faction::Police) != Relations::Friendly) {
        return;
    }
    victimsList.push_back(victim);
    CommitedACrime();
    // The pool hands the same object out again later as somebody new, so the victim is forgotten
    // on return; otherwise attacking the next one would go unpunished.
    PoolManager::Instance()->AddBeforeReturnEvent(victim, this,
                                                  [this, victim](SceneObject&) { victimsList.Remove(victim); });
}

void FactionsManager::ResetPoliceRelations() {
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

// The friends of the police move by the same amount, so they turn on the hero and calm down along
// with them.
void FactionsManager::ChangePoliceStanding(float delta) {
    ChangePlayerRelations(Faction::Police, delta);
    ChangeFriendlyFactionsRelation(Faction::Police, delta);
}

void FactionsManager::RecoverPoliceStanding() {
    if (Time::Now() > lastCrimeTime + PolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0.0f) {
        // One step a second: from -2 the standing goes to -1.5, -1, -0.5 and 0. The stars are
        // already gone at -1.5, so the signal below goes out on all four steps.
        ChangePoliceStanding(PoliceRelationWarmingValue);
        // Officers who saw or suffered his crimes would otherwise hunt him for as long as they live.
        if (PoliceStars() == 0) {
            PoliceGaveUpEvent.Emit();
        }
    }
}

// The arrays match by index, so both must be written together.
void FactionsManager::SavePlayerRelations() const {
    List<int> factions;
    List<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const auto stored =
        BaseProfile::SalvagePairs<int, float>(PlayerRelationsFactionsArrayName, PlayerRelationsValuesArrayName);
    List<int> factions;
    List<float> values;
    for (const auto& [faction, value] : stored) {
        factions.push_back(faction);
        values.push_back(value);
    }
    m_RelationManager->LoadPlayerRalationVariables(factions, values);
}

// Being static, this needs no manager in the scene. It touches the profile alone; the working
// standings follow when the next manager is created.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game::Factions
