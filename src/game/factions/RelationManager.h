#pragma once

#include "game/core/containers/BaseListScriptable.h"
#include "game/factions/Faction.h"

namespace Game::Factions {

/// The hero's standing with one faction.
struct PlayerRelations {
    static void Describe(Engine::TypeBuilder<PlayerRelations>& type);

    static constexpr float HostileRelationsTreshold = -10.0f;
    static constexpr float FriendlyRelationsTreshold = 10.0f;
    static constexpr float OneStarWeight = 2.0f;  ///< points of standing for each wanted star

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0.0f;

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float delta) { RelationValue += delta; }
};

/// The fixed relation of two factions, which holds both ways.
struct NpcRelations {
    static void Describe(Engine::TypeBuilder<NpcRelations>& type);

    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

class PlayerRelationsList final : public BaseListScriptable<PlayerRelations> {};
class NpcRelationsList final : public BaseListScriptable<NpcRelations> {};

/// The faction table: the defaults that content gives, and the working copies that play changes.
class RelationManager final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<RelationManager>& type);

    Engine::Ref<PlayerRelationsList> m_DefaultPlayerRaltions;
    Engine::Ref<PlayerRelationsList> m_PlayerRelationsListVariable;
    Engine::Ref<NpcRelationsList> m_DefaultNPCRelations;
    Engine::Ref<NpcRelationsList> m_NPCRelationsListVariable;

    /// Their standings are neither stored nor loaded.
    const Engine::List<Faction>& IgnoredFactionToSave() const { return ignoredFactionsToSave; }

    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    /// Lays stored standings over the defaults. With none stored, the working standings stay as they are.
    void LoadPlayerRalationVariables(const Engine::List<int>& factions, const Engine::List<float>& values);

    /// Appends the standings that are to be stored.
    void SavePlayerRelations(Engine::List<int>& factions, Engine::List<float>& values) const;

    /// Both add a neutral record for what the table lacks.
    PlayerRelations& GetPlayerRelations(Faction faction);
    Relations GetNpcRelations(Faction first, Faction second);

    int CountNPCRelations() const { return m_NPCRelationsListVariable->Count(); }
    int CountPlayerRelations() const { return m_PlayerRelationsListVariable->Count(); }
    const NpcRelations& GetNPCRelation(int index) const { return m_NPCRelationsListVariable->Item(index); }
    const PlayerRelations& GetPlayerRelation(int index) const { return m_PlayerRelationsListVariable->Item(index); }

protected:
    void OnEnable() override;

private:
    Engine::List<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};
};

}  // namespace Game::Factions
