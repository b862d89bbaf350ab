#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// Dresses the hero's ragdoll in his present clothes whenever it appears. It needs a `StuffHelper` beside it.
class CharacterRagdollSetup final : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Routine Dress();
};

}  // namespace Game::Character
