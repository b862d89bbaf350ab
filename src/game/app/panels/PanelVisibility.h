#pragma once

#include "engine/ui/WidgetGroup.h"

namespace Game {

/// Shows or hides a panel that stays active. Hidden, it lets touches through.
inline void SetPanelVisible(Engine::WidgetGroup& panel, bool isVisible) {
    panel.SetAlpha(isVisible ? 1.0f : 0.0f);
    panel.Interactable = isVisible;
    panel.Blocks = isVisible;
}

}  // namespace Game
