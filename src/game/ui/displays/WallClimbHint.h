#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// While the hero clings to a wall, tells the player how to get off it: a jump with the stick pulled back pushes him
/// away from the wall, and the stick pulled back alone climbs him down to the street.
class WallClimbHint final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<WallClimbHint>& type);

    bool Holds() const override;
};

}  // namespace Game::UI
