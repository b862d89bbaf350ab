#pragma once

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Texture;

/// What lines and trails share: a band along a path that always turns its face to the camera.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    float StartWidth = 0.1f;           ///< metres
    float EndWidth = 0.1f;             ///< metres
    List<Color> Colors{Color::White};  ///< passed through evenly from start to end
    Ref<Texture> Picture;              ///< stretched along it; none for the material's

    void SetWidth(float start, float end);

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

protected:
    struct PathPoint {
        Vector3 Position;    ///< in the world
        float Place = 0.0f;  ///< from 0 at the start to 1 at the end
    };

    virtual List<PathPoint> Path() const = 0;

    /// The path with a point more on each stretch where it passes closest to the eye, so that the width there is
    /// reckoned at that distance and not blended from the stretch's far ends.
    static List<PathPoint> WithClosestApproaches(const List<PathPoint>& path, Vector3 eye);
};

}  // namespace Engine
