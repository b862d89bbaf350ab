#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// While the hero stands or drives in his garage's bay, tells the player what the bay is for: the vehicle that he
/// chooses in the shop waits there.
class GarageHint final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<GarageHint>& type);

    bool Holds() const override;
};

}  // namespace Game::UI
