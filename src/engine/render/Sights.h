#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/render/View.h"
#include "engine/scene/System.h"

namespace Engine {

/// Whether anything that the cameras show may lie in a box: for work that only shows, and may be left undone where no
/// camera looks. It asks the main camera, even while it is switched off, and every other running camera that sees in
/// perspective, as they stand when it is first asked in a frame. While there is no main camera, or it is orthographic,
/// as a map's is, every box counts as seen.
class Sights final : public System {
public:
    Sights() : System("Sights") {}

    bool MaySee(const Bounds& box);

private:
    void LookAgain();

    int lookedInFrame = -1;
    bool seesEverything = true;
    List<Frustum> seen;
};

}  // namespace Engine
