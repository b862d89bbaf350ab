/*
 * Adds an overlay to the stage's shared list, first dropping entries whose overlay is gone.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Stage.h"

namespace Engine {

void Overlay::Add(Ref<Overlay> overlay) {
    List<Ref<Overlay>>& overlays = SystemOf<Stage>().Overlays;
    overlays.RemoveIf([](const Ref<Overlay>& known) { return !known; });
    overlays.AddUnique(overlay);
}

}  // namespace Engine
