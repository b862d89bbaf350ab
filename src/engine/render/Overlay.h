#pragma once

#include "engine/base/Ref.h"

namespace Engine {

class Painter;

/// Something painted over all cameras, in pixels from the bottom left of the screen. It is an interface for a system, a
/// component or any other `Object`.
class Overlay {
public:
    /// Shows an overlay for as long as it lives.
    static void Add(Ref<Overlay> overlay);

    /// Called only in frames that are drawn.
    virtual void Paint(Painter& painter) = 0;

    /// Overlays with a higher order cover those with a lower one.
    virtual int OverlayOrder() const { return 0; }

protected:
    virtual ~Overlay() = default;
};

}  // namespace Engine
