#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace Engine {

class KeyControl;

/// Decides when the mouse looks around instead of being a finger: the player has asked for it with the capture key, the
/// game's controls are within reach, and no panel frees it.
class MouseCapture {
public:
    int FreeingPanels = 0;

    void Update(const List<Ref<KeyControl>>& controls);

    /// Whether the mouse looks around now.
    bool IsCaptured() const { return isCaptured; }

private:
    bool isWanted = false;
    bool isCaptured = false;
    float secondsWithoutControls = 0.0f;
};

}  // namespace Engine
