/*
 * Checks a `Shape` and turns its description into a `Solid`. `MakeSolid` lets `MakeUndeformed`
 * pick the builder for the kind that is set, then removes the open sides and tapers what is left.
 * The builders test one kind after another and take the first that is set, so they count on the
 * rule that `Validate` enforces: exactly one kind per shape. Neither function calls the other, so
 * the check has to come first.
 */
#include "art/mesh/Shape.h"

#include "art/mesh/ShapeMesh.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

namespace {

Vector3 AcrossAxis(Vector2 point, Axis axis) {
    if (axis == Axis::X) {
        return {0.0f, point.y, point.x};
    }
    return axis == Axis::Y ? Vector3{point.x, 0.0f, point.y} : Vector3{point.x, point.y, 0.0f};
}

// The table follows the order of `Side`, so a change to that enum must be made here too.
Vector3 DirectionOf(Side side) {
    constexpr std::array Directions{Vector3::Left, Vector3::Right, Vector3::Down,
                                    Vector3::Up,   Vector3::Back,  Vector3::Forward};
    return Directions.at(static_cast<std::size_t>(side));
}

Solid MakeLoft(const Shape& shape, int sides, float squareness) {
    const Axis axis = shape.Axis.value_or(Axis::Y);
    // A cross-section of the shape's own takes precedence over both the rounded outline and the
    // arc.
    Outline outline = shape.Outline;
    if (outline.empty()) {
        outline =
            shape.Arc ? RoundedArc(sides, squareness, shape.Arc->x, shape.Arc->y) : RoundedOutline(sides, squareness);
    }
    std::vector<Ring> rings;
    for (const LoftSection& section : shape.Loft) {
        // The tilt is applied before `At` is added, so a section turns about its own centre and
        // not about the origin.
        const Quaternion tilt =
            Quaternion::AngleAxis(section.Tilt, axis == Axis::X ? Vector3::Forward : Vector3::Right);
        Ring& ring = rings.emplace_back();
        for (const Vector2 point : outline) {
            // Outlines span -0.5 to 0.5, which makes `Size` a full width: the point (0.5, 0) with
            // a size of (2, 1) lands 1 from the centre. A size of zero puts all points on `At` but
            // keeps their number, so every ring has the same count.
            ring.push_back(section.At + tilt * AcrossAxis(Vector2::Scale(point, section.Size), axis));
        }
    }
    // An arc is left open even though `Closed` is true by default.
    return Sweep(rings, shape.Caps, shape.Closed && !shape.Arc);
}

/// The kinds that are made upright and then laid along their axis.
Solid MakeUpright(const Shape& shape, int sides) {
    if (shape.Cylinder) {
        return Cylinder(shape.Cylinder->x, shape.Cylinder->y, sides, shape.Bevel, shape.Caps);
    }
    if (shape.Torus) {
        return Torus(shape.Torus->x, shape.Torus->y, sides);
    }
    if (!shape.Lathe.empty()) {
        return Lathe(shape.Lathe, sides, shape.Caps);
    }
    // Whatever is none of the kinds above ends up here, so a group, part or decal must not be
    // passed in.
    return Extrusion(shape.Extrude, shape.Depth, shape.Bevel, shape.Caps);
}

// Only the kinds from `MakeUpright` are laid along the axis at the end. A loft has already placed
// its rings along its axis, and boxes, spheres, tubes and sheets return early without looking at
// `Axis`.
Solid MakeUndeformed(const Shape& shape, int sides, float squareness) {
    if (shape.Box) {
        return Box(*shape.Box, shape.Bevel);
    }
    if (shape.Sphere) {
        return Sphere(*shape.Sphere, sides);
    }
    if (!shape.Loft.empty()) {
        return MakeLoft(shape, sides, squareness);
    }
    if (!shape.Tube.empty()) {
        // Without an `EndRadius` the tube keeps the same thickness throughout.
        return Tube(shape.Tube, shape.Radius, shape.EndRadius.value_or(shape.Radius), sides, shape.Caps);
    }
    if (!shape.Sheet.empty()) {
        return Sheet(shape.Sheet);
    }
    Solid solid = MakeUpright(shape, sides);
    // An axis that is not set equals neither X nor Z, so the solid stays upright.
    if (shape.Axis == Axis::X) {
        solid.LayAlongX();
    } else if (shape.Axis == Axis::Z) {
        solid.LayAlongZ();
    }
    return solid;
}

}  // namespace

void LoftSection::Describe(TypeBuilder<LoftSection>& type) {
    type.Field("At", &LoftSection::At);
    type.Field("Size", &LoftSection::Size);
    type.Field("Bone", &LoftSection::Bone);
    type.Field("Color", &LoftSection::Color);
    type.Field("Tilt", &LoftSection::Tilt);
}

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("Box", &Shape::Box);
    type.Field("Cylinder", &Shape::Cylinder);
    type.Field("Sphere", &Shape::Sphere);
    type.Field("Torus", &Shape::Torus);
    type.Field("Lathe", &Shape::Lathe);
    type.Field("Extrude", &Shape::Extrude);
    type.Field("Loft", &Shape::Loft);
    type.Field("Tube", &Shape::Tube);
    type.Field("Sheet", &Shape::Sheet);
    type.Field("Decal", &Shape::Decal);
    type.Field("Group", &Shape::Group);
    type.Field("Use", &Shape::Use);

    type.Field("Axis", &Shape::Axis);
    type.Field("Bevel", &Shape::Bevel);
    type.Field("Depth", &Shape::Depth);
    type.Field("Radius", &Shape::Radius);
    type.Field("EndRadius", &Shape::EndRadius);
    type.Field("Lift", &Shape::Lift);
    type.Field("Outline", &Shape::Outline);
    type.Field("Closed", &Shape::Closed);
    type.Field("Arc", &Shape::Arc);
    type.Field("Taper", &Shape::Taper);
    type.Field("Shear", &Shape::Shear);
    type.Field("Caps", &Shape::Caps);
    type.Field("Open", &Shape::Open);
    type.Field("Inside", &Shape::Inside);
    type.Field("Shade", &Shape::Shade);

    type.Field("Color", &Shape::Color);
    type.Field("Colors", &Shape::Colors);
    type.Field("Bone", &Shape::Bone);
    type.Field("Sides", &Shape::Sides);
    type.Field("Square", &Shape::Square);
    type.Field("Smooth", &Shape::Smooth);

    type.Field("At", &Shape::At);
    type.Field("Turn", &Shape::Turn);
    type.Field("Scale", &Shape::Scale);
    type.Field("Repeat", &Shape::Repeat);
    type.Field("Step", &Shape::Step);
    type.Field("Spin", &Shape::Spin);
    type.Field("Mirror", &Shape::Mirror);
}

void Validate(const Shape& shape) {
    // A list counts as set once it has an entry, so an empty "Loft" is the same as none. Only this
    // shape is checked, not the shapes inside its `Group`.
    const std::array kinds{shape.Box.has_value(),   shape.Cylinder.has_value(), shape.Sphere.has_value(),
                           shape.Torus.has_value(), !shape.Lathe.empty(),       !shape.Extrude.empty(),
                           !shape.Loft.empty(),     !shape.Tube.empty(),        !shape.Sheet.empty(),
                           !shape.Decal.empty(),    !shape.Group.empty(),       static_cast<bool>(shape.Use)};
    if (std::ranges::count(kinds, true) != 1) {
        throw Error(
            "a shape needs exactly one of Box, Cylinder, Sphere, Torus, Lathe, Extrude, Loft, Tube, Sheet, "
            "Decal, Group and Use");
    }
    const auto require = [](const char* name, int count, int least) {
        // Zero passes because it means that the list is not used: a loft of one section throws,
        // one of none does not.
        if (count > 0 && count < least) {
            throw Error("{} needs at least {} entries", name, least);
        }
    };
    require("Lathe", shape.Lathe.Count(), 2);
    require("Loft", shape.Loft.Count(), 2);
    require("Tube", shape.Tube.Count(), 2);
    require("Extrude", shape.Extrude.Count(), 3);
    require("Sheet", shape.Sheet.Count(), 3);
    require("Decal", shape.Decal.Count(), 3);
    require("Outline", shape.Outline.Count(), 3);
    // Unset sides pass here; the number that `MakeSolid` is given instead is not checked.
    if (shape.Sides && *shape.Sides < 3) {
        throw Error("Sides is at least 3");
    }
}

Solid MakeSolid(const Shape& shape, int sides, float squareness) {
    Solid solid = MakeUndeformed(shape, sides, squareness);
    // Faces are removed before the taper, while they still point the way the plain shape had them;
    // taper and shear can tilt them. The solid already lies along its axis, so `Top` of a cylinder
    // along X is its upper flank and not one of its ends.
    for (const Side side : shape.Open) {
        solid.RemoveFacing(DirectionOf(side));
    }
    solid.Taper(shape.Taper, shape.Shear);
    return solid;
}

}  // namespace Art
