#pragma once

#include <optional>
#include <string>

#include "art/mesh/Paints.h"
#include "art/mesh/Solid.h"
#include "engine/base/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Art {

class ShapeMesh;

/// The direction that a shape runs along. Pairs of numbers across it are (z, y) for X, (x, z) for Y and (x, y) for Z:
/// the view from the right, from above and from behind.
enum class Axis { X, Y, Z };

enum class Mirror { None, X, Y, Z, XZ };
enum class Side { Left, Right, Bottom, Top, Back, Front };

/// One cross-section of a loft. Its colour and bones hold until a later section names others.
struct LoftSection {
    static void Describe(Engine::TypeBuilder<LoftSection>& type);

    Engine::Vector3 At;
    Engine::Vector2 Size;  ///< across the axis; zero closes the loft to a point
    float Tilt = 0.0f;     ///< degrees about x (about z for a loft along X)
    std::string Color;
    std::string Bone;
};

/// One entry of a `ShapeMesh`. Lengths are metres; docs/engine/models.md has examples.
struct Shape {
    static void Describe(Engine::TypeBuilder<Shape>& type);

    // What it is: exactly one of these.
    std::optional<Engine::Vector3> Box;       ///< size
    std::optional<Engine::Vector2> Cylinder;  ///< radius and length
    std::optional<Engine::Vector3> Sphere;    ///< radii
    std::optional<Engine::Vector2> Torus;     ///< radius of the ring and of its cross-section
    Engine::List<Engine::Vector2> Lathe;      ///< a profile of (radius, place along the axis)
    Engine::List<Engine::Vector2> Extrude;    ///< an outline across the axis, `Depth` thick
    Engine::List<LoftSection> Loft;
    Engine::List<Engine::Vector3> Tube;   ///< a path, `Radius` thick
    Engine::List<Engine::Vector3> Sheet;  ///< one polygon, clockwise from its front
    Engine::List<Engine::Vector2>
        Decal;  ///< an outline printed on the earlier shapes of its group, from the +axis side
    Engine::List<Shape> Group;
    Engine::Ref<ShapeMesh> Use;  ///< another mesh's shapes; its colour names give way to ours

    // Its form.
    std::optional<Art::Axis> Axis;  ///< Y; for a decal, Z
    float Bevel = 0.0f;             ///< boxes, cylinders and extrusions
    float Depth = 0.1f;
    float Radius = 0.05f;
    std::optional<float> EndRadius;         ///< of a tube that narrows
    float Lift = 0.004f;                    ///< of a decal above the surface
    Engine::List<Engine::Vector2> Outline;  ///< a loft's own cross-section, from -0.5 to 0.5
    bool Closed = true;                     ///< otherwise the outline's ends are not joined, which makes a sheet
    std::optional<Engine::Vector2> Arc;     ///< only this part of a loft's section, in degrees from its front
    Engine::Vector2 Taper{1.0f, 1.0f};      ///< width and depth at the top, as shares of those at the bottom
    Engine::Vector2 Shear;                  ///< how far the top is moved in x and z
    Art::Caps Caps = Art::Caps::Both;       ///< which ends of the axis are closed
    Engine::List<Side> Open;                ///< sides whose faces are left out, as nobody sees them
    std::string Inside;                     ///< a colour for the back of its faces, which are otherwise unseen
    float Shade = 0.0f;                     ///< share by which it darkens towards its foot

    // Handed down to the shapes of a group.
    std::string Color;            ///< see `Paints`; "none" leaves the shape out
    PaintNames Colors;            ///< further colour names
    std::string Bone;             ///< "head", or a blend: "thigh.R:3 hips". Mirroring in x swaps ".R" and ".L"
    std::optional<int> Sides;     ///< 10
    std::optional<float> Square;  ///< 0; a loft's section is an ellipse at 0 and nears a rectangle at 1
    std::optional<float> Smooth;  ///< 50; edges that bend by fewer degrees are shaded round

    // Its place: scaled, turned and moved, then repeated, then mirrored.
    Engine::Vector3 At;
    Engine::Vector3 Turn;
    Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    int Repeat = 1;
    Engine::Vector3 Step;  ///< from one copy to the next
    Engine::Vector3 Spin;  ///< degrees from one copy to the next, about the group's origin
    Art::Mirror Mirror = Art::Mirror::None;
};

/// Throws when a shape is of no kind or of several, or has too few points for its kind.
void Validate(const Shape& shape);

/// The geometry of a shape that is no group, part or decal, before it is placed.
Solid MakeSolid(const Shape& shape, int sides, float squareness);

}  // namespace Art
