#pragma once

namespace Game::Factions {

/// The side that an entity is on. The numbers are stored in the profile.
enum class Faction {
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    BossMafia,
};

enum class Relations { Friendly, Neutral, Hostile };

}  // namespace Game::Factions
