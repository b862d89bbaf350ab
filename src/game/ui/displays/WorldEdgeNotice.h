#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// The sea goes on to the horizon, but the world ends in a wall that nothing shows. A hero who swims or flies out into
/// it stops dead, so while he pushes against it the player is told that this is the edge and to turn back.
class WorldEdgeNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<WorldEdgeNotice>& type);

    float Reach = 1.5f;  ///< metres ahead of his middle within which the edge holds him

    bool Holds() const override;
};

}  // namespace Game::UI
