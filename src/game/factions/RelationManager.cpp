/*
 * Holds the working relations in two lists, one for the hero's standings and one for pairs of
 * other factions, each filled from a list of defaults. Play changes the working lists and leaves
 * the defaults as they were. A lookup that finds no entry adds one, so callers always get an
 * answer, but even a question can make a list grow.
 */
#include "game/factions/RelationManager.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Factions {

void PlayerRelations::Describe(TypeBuilder<PlayerRelations>& type) {
    type.Field("NpcFaction", &PlayerRelations::NpcFaction);
    type.Field("RelationValue", &PlayerRelations::RelationValue);
}

Relations PlayerRelations::CurrentRelations() const {
    // Both bounds belong to the outer relation: a value exactly on the hostile threshold is
    // already hostile.
    if (RelationValue <= HostileRelationsTreshold) {
        return Relations::Hostile;
    }
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

// Friendly and hostile land exactly on their thresholds, so CurrentRelations gives back what was
// set, yet the smallest step towards 0 makes it neutral again.
void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly:
            RelationValue = FriendlyRelationsTreshold;
            break;
        case Relations::Neutral:
            RelationValue = 0.0f;
            break;
        case Relations::Hostile:
            RelationValue = HostileRelationsTreshold;
            break;
    }
}

void NpcRelations::Describe(TypeBuilder<NpcRelations>& type) {
    type.Field("FirstFaction", &NpcRelations::FirstFaction);
    type.Field("SecondFaction", &NpcRelations::SecondFaction);
    type.Field("TheirRelations", &NpcRelations::TheirRelations);
}

REGISTER_CLASS(PlayerRelationsList);
REGISTER_CLASS(NpcRelationsList);
REGISTER_CLASS(RelationManager);

void RelationManager::Describe(TypeBuilder<RelationManager>& type) {
    type.Field("m_DefaultPlayerRaltions", &RelationManager::m_DefaultPlayerRaltions);
    type.Field("m_PlayerRelationsListVariable", &RelationManager::m_PlayerRelationsListVariable);
    type.Field("m_DefaultNPCRelations", &RelationManager::m_DefaultNPCRelations);
    type.Field("m_NPCRelationsListVariable", &RelationManager::m_NPCRelationsListVariable);
    type.Field("ignoredFactionsToSave", &RelationManager::ignoredFactionsToSave);
}

void RelationManager::OnEnable() {
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    m_PlayerRelationsListVariable->m_Details = m_DefaultPlayerRaltions->m_Details;
}

void RelationManager::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable->m_Details = m_DefaultNPCRelations->m_Details;
}

void RelationManager::LoadPlayerRalationVariables(const List<int>& factions, const List<float>& values) {
    if (factions.empty()) {
        return;
    }
    // Starting over from the defaults gives factions that are ignored or absent from the stored
    // lists their default standing, not one left from earlier play.
    LoadDefaultPlayerRelationValues();
    // Uneven lists are read up to the shorter: five factions with four values restore four. If a
    // faction repeats, its last value wins.
    for (int index = 0; index < std::min(factions.Count(), values.Count()); ++index) {
        const auto faction = static_cast<Faction>(factions[index]);
        if (!ignoredFactionsToSave.Contains(faction)) {
            GetPlayerRelations(faction).RelationValue = values[index];
        }
    }
}

// Appends to both lists without clearing them, so the caller passes them in empty.
void RelationManager::SavePlayerRelations(List<int>& factions, List<float>& values) const {
    for (const PlayerRelations& standing : *m_PlayerRelationsListVariable) {
        if (!ignoredFactionsToSave.Contains(standing.NpcFaction)) {
            factions.push_back(static_cast<int>(standing.NpcFaction));
            values.push_back(standing.RelationValue);
        }
    }
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    List<PlayerRelations>& standings = m_PlayerRelationsListVariable->m_Details;
    PlayerRelations* found =
        standings.FindIf([&](const PlayerRelations& standing) { return standing.NpcFaction == faction; });
    // Use the reference at once rather than keeping it, since a later lookup may add an entry to
    // the same list.
    return found ? *found : standings.emplace_back(PlayerRelations{faction});
}

Relations RelationManager::GetNpcRelations(Faction first, Faction second) {
    List<NpcRelations>& pairs = m_NPCRelationsListVariable->m_Details;
    const NpcRelations* found = pairs.FindIf([&](const NpcRelations& pair) {
        // Sorting both pairs makes the order irrelevant: a question about Police and Gang finds an
        // entry stored as Gang and Police.
        return std::minmax(pair.FirstFaction, pair.SecondFaction) == std::minmax(first, second);
    });
    return (found ? *found : pairs.emplace_back(NpcRelations{first, second})).TheirRelations;
}

}  // namespace Game::Factions
