#pragma once

#include "art/mesh/Outline.h"

#include <vector>

namespace Art {

/// Bare geometry: shared points and the polygons between them. `MeshBuilder::Add` gives it normals, paint and bones.
///
/// Most solids are a stack of cross-sections. Points and faces remember their section, so that each band can have
/// its own paint and each ring its own bones.
struct Solid {
    struct Point {
        Engine::Vector3 Position;
        int Section = 0;
    };

    struct Face {
        std::vector<int> Corners;  ///< clockwise, seen from outside
        int Section = 0;
    };

    std::vector<Point> Points;
    std::vector<Face> Faces;

    /// The outward normal of a face, as long as the face is large.
    Engine::Vector3 AreaNormal(const Face& face) const;

    /// Moves y onto z and z onto y: what stood upright now points forward.
    Solid& LayAlongZ();

    /// Moves y onto x, x onto z and z onto y: what stood upright now points right.
    Solid& LayAlongX();

    /// Narrows towards the top, where x and z are multiplied by `scale` and then moved by `shift`.
    Solid& Taper(Engine::Vector2 scale, Engine::Vector2 shift = {});

    /// Turns every face over, so that the solid is seen from within.
    Solid& TurnInsideOut();

    /// Drops the faces that look along `direction`, such as an underside that nobody sees.
    Solid& RemoveFacing(Engine::Vector3 direction);
};

/// Which ends of a stack of rings are closed.
enum class Caps { Both, First, Last, None };

using Ring = std::vector<Engine::Vector3>;

/// Skins a stack of rings that have equally many points; points that coincide are welded. The faces look outwards
/// whichever way the rings run. With `closedRings` false each ring is an arc and the result is an open shell.
Solid Sweep(const std::vector<Ring>& rings, Caps caps = Caps::Both, bool closedRings = true);

// All of these are centred on the origin and stand along y.

/// 12 triangles, or 44 with a bevel.
Solid Box(Engine::Vector3 size, float bevel = 0.0f);
Solid Cylinder(float radius, float height, int sides = 10, float bevel = 0.0f, Caps caps = Caps::Both);
Solid Sphere(Engine::Vector3 radii, int sides = 8);
Solid Torus(float radius, float thickness, int sides = 12);

/// Turns a profile of (radius, y) about the y axis.
Solid Lathe(const std::vector<Engine::Vector2>& profile, int sides = 10, Caps caps = Caps::Both);

/// Raises an outline of (x, z) to a prism.
Solid Extrusion(const Outline& outline, float height, float bevel = 0.0f, Caps caps = Caps::Both);

/// A pipe along a path, mitred at the bends, whose radius changes evenly from start to end.
Solid Tube(const std::vector<Engine::Vector3>& path, float startRadius, float endRadius, int sides = 6,
           Caps caps = Caps::Both);

/// One polygon; its corners run clockwise, seen from the front.
Solid Sheet(const std::vector<Engine::Vector3>& corners);

}  // namespace Art
