#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class StuffHelper;
}  // namespace Game::Items

namespace Game::Character {

/// Dresses the hero's ragdoll in his present clothes whenever it appears. It needs a `StuffHelper` beside it.
class CharacterRagdollSetup final : public Engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine Dress();

    Engine::Ref<Items::StuffHelper> stuffHelper;
};

}  // namespace Game::Character
