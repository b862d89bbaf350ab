#pragma once

#include "engine/effects/RibbonRenderer.h"

namespace Engine {

/// A rope or a beam through points. With the shader "Line", the material's "_Progress" shows that share of its length.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    List<Vector3> Points{Vector3::Zero, Vector3::Forward};
    bool WorldSpace = true;  ///< otherwise the points are in the object's own space

protected:
    List<PathPoint> Path() const override;
};

}  // namespace Engine
