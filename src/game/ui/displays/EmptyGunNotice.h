#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// Tells the player that the gun in the hero's hand has not one round left, in its magazine or in reserve, since
/// guns and their rounds are bought apart.
class EmptyGunNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<EmptyGunNotice>& type);

    bool Holds() const override;
};

}  // namespace Game::UI
