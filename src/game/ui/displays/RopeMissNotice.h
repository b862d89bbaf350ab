#pragma once

#include "game/ui/displays/SituationNotice.h"

namespace Game::UI {

/// For a moment after a rope shot that found nothing to hold, says so under the crosshair. The line is thrown and
/// pulled back all the same, but it runs almost along the view, so that little of it shows, and the hero's fail clip
/// may play below the picture when the view looks up.
class RopeMissNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<RopeMissNotice>& type);

    float ShowSeconds = 2.0f;

    bool Holds() const override;
};

}  // namespace Game::UI
