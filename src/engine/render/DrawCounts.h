#pragma once

namespace Engine {

/// The work of one frame, over all its passes.
struct DrawCounts {
    int Triangles = 0;
    int DrawCalls = 0;
};

}  // namespace Engine
