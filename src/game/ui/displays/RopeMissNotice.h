#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// For a moment after a rope shot that found nothing to hold, says why under the crosshair: the line is thrown and
/// pulled back all the same, but at a wall beside the hero or into the sky it is hard to see.
class RopeMissNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<RopeMissNotice>& type);

    float ShowSeconds = 1.5f;

    bool Holds() const override;
};

}  // namespace Game::UI
