#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/factions/Faction.h"

namespace Game::Character {
class HitEntity;
}
namespace Game::Events {
class GameEvent;
}

namespace Game::Factions {

class RelationManager;

/// Answers who is whose friend, and keeps the hero's standing with every faction. His standing with the police is the
/// wanted level: crimes lower it, and it recovers once he has behaved for a while.
class FactionsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FactionsManager>& type);

    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20.0f;       ///< seconds from the last crime to the recovery
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< points recovered a second

    /// Throws when the scene has none.
    static Engine::Ref<FactionsManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    Engine::Ref<RelationManager> m_RelationManager;
    Engine::Ref<Events::GameEvent> m_RelationChangeEvent;  ///< raised whenever a standing changes

    /// Raised at each step of the recovery that leaves the hero without a wanted star: the police give up the chase.
    Engine::Signal<> PoliceGaveUpEvent;

    Relations GetRelations(Faction entityFaction, Faction targetFaction) const;
    Relations GetPlayerRelations(Faction faction) const;
    Relations GetNPCRelations(Faction first, Faction second) const;
    float GetPlayerRelationsValue(Faction faction) const;

    /// How wanted the hero is: every two points of his standing with the police away from 0 make a star.
    int PoliceStars() const;

    /// -1 where hostility begins, 1 where friendship does.
    float GetPlayerRelationNormalized(Faction faction) const;

    void ChangePlayerRelations(Faction faction, float delta);
    void ChangePlayerRelations(Faction faction, Relations relations);
    void RelationChanged();

    /// The same for every friend of a faction, but not for the faction itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float delta);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations);

    void CommitedACrime();

    /// Attacking a friend of the police is a crime, once for each victim.
    void PlayerAttackHuman(Engine::Ref<Character::HitEntity> victim);
    void ResetPoliceRelations();

    void SavePlayerRelations() const;
    void LoadPlayerRelations();
    static void ClearPlayerRelations();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Engine::List<Faction> FriendsOf(Faction rootFaction) const;
    void ChangePoliceStanding(float delta);
    void RecoverPoliceStanding();

    static inline Engine::Ref<FactionsManager> instance;

    Engine::List<Engine::Ref<Character::HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc;
    float lastCrimeTime = 0.0f;
};

}  // namespace Game::Factions
