#pragma once

namespace Game::Factions {

/// The side that an entity is on.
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
    BossMafia
};

}  // namespace Game::Factions
