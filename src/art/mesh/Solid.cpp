/*
 * Builds polygon solids by stacking rings of points and skinning the bands between them. The shape
 * functions work out profiles, outlines or paths, and all but the flat sheet end in Sweep, which
 * skins the rings, measures which way the faces came out and turns them over if they look inwards.
 * Points that coincide within a ring are welded on the way, so that poles and cut corners need no
 * special case. The member functions change a solid in place and return it, so that calls can be
 * chained.
 */
#include "art/mesh/Solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/effects/PipePath.h"

namespace Art {

using namespace Engine;

namespace {

/// Adds a ring's points and returns their indices, which repeat where neighbours coincide.
std::vector<int> AddRing(Solid& solid, const Ring& ring, int section) {
    constexpr float WeldDistance = 1e-5f;
    std::vector<int> indices;
    for (const Vector3& position : ring) {
        // Only this ring's own points are compared. Points of different rings stay separate even
        // in the same place, so each keeps its own section.
        const auto twin = std::ranges::find_if(indices, [&](int index) {
            return Vector3::Distance(solid.Points[index].Position, position) < WeldDistance;
        });
        if (twin != indices.end()) {
            indices.push_back(*twin);
        } else {
            indices.push_back(static_cast<int>(solid.Points.size()));
            solid.Points.push_back({position, section});
        }
    }
    return indices;
}

// Welded corners arrive as repeated indices. Dropping them, also between last and first, turns a
// quad at a pole into a triangle: 4, 4, 9, 8 becomes 4, 9, 8. What has fewer than three corners
// left has no area and is not added.
void AddFace(Solid& solid, std::vector<int> corners, int section) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) {
        corners.pop_back();
    }
    if (corners.size() >= 3) {
        solid.Faces.push_back({std::move(corners), section});
    }
}

/// Skins the rings whichever way they run, and closes the asked-for ends.
Solid Skin(const std::vector<Ring>& rings, Caps caps, bool closedRings) {
    Solid solid;
    const std::size_t count = rings.front().size();
    const int lastSection = static_cast<int>(rings.size()) - 1;
    std::vector<int> lower = AddRing(solid, rings.front(), 0);
    if (caps == Caps::Both || caps == Caps::First) {
        // Both ends' rings run the same way round, so one cap has to be reversed for the two to
        // face apart.
        AddFace(solid, {lower.rbegin(), lower.rend()}, 0);
    }
    for (int section = 0; section < lastSection; ++section) {
        const std::vector<int> upper = AddRing(solid, rings[section + 1], section + 1);
        // An arc of n points has n - 1 sides; a closed ring has one more, back to its first point.
        for (std::size_t side = 0; side < (closedRings ? count : count - 1); ++side) {
            const std::size_t next = (side + 1) % count;
            AddFace(solid, {lower[side], lower[next], upper[next], upper[side]}, section);
        }
        lower = upper;
    }
    if (caps == Caps::Both || caps == Caps::Last) {
        AddFace(solid, lower, lastSection);
    }
    return solid;
}

// Sums a signed cone from one point to each face, which gives three times the volume, negative if
// the normals point inwards. This holds only for a closed surface, where the choice of point does
// not matter.
bool IsInsideOut(const Solid& closed) {
    const Vector3 origin = closed.Points.front().Position;
    float volume = 0.0f;
    for (const Solid::Face& face : closed.Faces) {
        Vector3 centre;
        for (const int corner : face.Corners) {
            centre += closed.Points[corner].Position / static_cast<float>(face.Corners.size());
        }
        volume += Vector3::Dot(closed.AreaNormal(face), centre - origin);
    }
    return volume < 0.0f;
}

Ring RingAt(const Outline& outline, float y, float scale = 1.0f) {
    Ring ring;
    for (const Vector2 point : outline) {
        ring.emplace_back(point.x * scale, y, point.y * scale);
    }
    return ring;
}

// The half step centres a side, not a corner, on the z axis: four sides have their corners at 45,
// 135, 225 and 315 degrees.
Outline UnitCircle(int sides) {
    Outline circle;
    for (int side = 0; side < sides; ++side) {
        const float angle = (static_cast<float>(side) + 0.5f) * 2.0f * Math::Pi / static_cast<float>(sides);
        circle.emplace_back(std::sin(angle), std::cos(angle));
    }
    return circle;
}

/// A rectangle with its corners cut off; always eight points, so that it can be skinned to an uncut one.
Outline CutRectangle(float x, float z, float cut) {
    return {{x - cut, z},  {x, z - cut},  {x, cut - z},  {x - cut, -z},
            {cut - x, -z}, {-x, cut - z}, {-x, z - cut}, {cut - x, z}};
}

}  // namespace

// Fans out triangles from the first corner; each cross product is twice a triangle's area. Signed
// parts cancel, so a flat face need not be convex.
Vector3 Solid::AreaNormal(const Face& face) const {
    const Vector3 origin = Points[face.Corners.front()].Position;
    Vector3 twice;
    for (std::size_t index = 2; index < face.Corners.size(); ++index) {
        twice += Vector3::Cross(Points[face.Corners[index - 1]].Position - origin,
                                Points[face.Corners[index]].Position - origin);
    }
    return twice / 2.0f;
}

// Swapping two axes mirrors the solid, so the corners must be reversed too or the faces would look
// inwards.
Solid& Solid::LayAlongZ() {
    for (Point& point : Points) {
        std::swap(point.Position.y, point.Position.z);
    }
    return TurnInsideOut();
}

// Passing all three axes round is a rotation, not a mirroring, so the faces keep their order.
Solid& Solid::LayAlongX() {
    for (Point& point : Points) {
        point.Position = Vector3(point.Position.y, point.Position.z, point.Position.x);
    }
    return *this;
}

Solid& Solid::Taper(Vector2 scale, Vector2 shift) {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Point& point : Points) {
        bottom = std::min(bottom, point.Position.y);
        top = std::max(top, point.Position.y);
    }
    // The change grows evenly from nothing at the bottom: with a scale of 0.5 and a shift of 0.2,
    // x = 1 becomes 0.85 halfway up and 0.7 at the top.
    for (Point& point : Points) {
        const float height = Math::InverseLerp(bottom, top, point.Position.y);
        point.Position.x = point.Position.x * std::lerp(1.0f, scale.x, height) + shift.x * height;
        point.Position.z = point.Position.z * std::lerp(1.0f, scale.y, height) + shift.y * height;
    }
    return *this;
}

Solid& Solid::TurnInsideOut() {
    for (Face& face : Faces) {
        std::ranges::reverse(face.Corners);
    }
    return *this;
}

Solid& Solid::RemoveFacing(Vector3 direction) {
    constexpr float NearlyParallel = 0.95f;
    std::erase_if(Faces, [&](const Face& face) {
        const Vector3 normal = AreaNormal(face);
        // The normal is as long as the face's area, hence the factor of its length. 0.95 takes in
        // faces within about 18 degrees of the direction.
        return Vector3::Dot(normal, direction.Normalized()) > NearlyParallel * normal.Length();
    });
    return *this;
}

Solid Sweep(const std::vector<Ring>& rings, Caps caps, bool closedRings) {
    // An open shell has no volume to judge by, so the direction is measured on a closed, capped
    // skin. The skin asked for winds its faces the same way, so the answer holds for it too.
    Solid solid = Skin(rings, Caps::Both, true);
    const bool insideOut = IsInsideOut(solid);
    if (caps != Caps::Both || !closedRings) {
        solid = Skin(rings, caps, closedRings);
    }
    if (insideOut) {
        solid.TurnInsideOut();
    }
    return solid;
}

Solid Box(Vector3 size, float bevel) {
    const Vector3 half = size / 2.0f;
    constexpr float WidestBevel = 0.95f;
    // The limit leaves some of each flat side. A unit cube with a bevel of 0.1 gets end rings that
    // reach 0.4 at y = 0.5 and waist rings that reach 0.5 at y = 0.4.
    const float cut = std::min(bevel, WidestBevel * std::min({half.x, half.y, half.z}));
    if (cut <= 0.0f) {
        return Extrusion({{half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}, {-half.x, half.z}}, size.y);
    }
    const Outline end = CutRectangle(half.x - cut, half.z - cut, 0.0f);
    const Outline waist = CutRectangle(half.x, half.z, cut);
    return Sweep({RingAt(end, -half.y), RingAt(waist, cut - half.y), RingAt(waist, half.y - cut), RingAt(end, half.y)});
}

Solid Cylinder(float radius, float height, int sides, float bevel, Caps caps) {
    const float half = height / 2.0f;
    if (bevel <= 0.0f) {
        return Lathe({{radius, -half}, {radius, half}}, sides, caps);
    }
    const float cut = std::min({bevel, radius, half});
    return Lathe({{radius - cut, -half}, {radius, cut - half}, {radius, half - cut}, {radius - cut, half}}, sides,
                 caps);
}

Solid Sphere(Vector3 radii, int sides) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= bands; ++ring) {
        const float angle = Math::Pi * static_cast<float>(ring) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    // The poles are welded at unit size, before the radii apply, so that a tiny sphere does not
    // lose other points to the weld distance.
    Solid sphere = Lathe(profile, sides);
    for (Solid::Point& point : sphere.Points) {
        point.Position = Vector3::Scale(point.Position, radii);
    }
    return sphere;
}

Solid Torus(float radius, float thickness, int sides) {
    constexpr int ProfileSides = 6;
    std::vector<Vector2> profile;
    for (const Vector2 point : UnitCircle(ProfileSides)) {
        profile.emplace_back(radius + point.x * thickness, point.y * thickness);
    }
    // Repeating the first point closes the tube. The two caps that Sweep adds for its measurement
    // then coincide and cancel out.
    profile.push_back(profile.front());
    return Lathe(profile, sides, Caps::None);
}

Solid Lathe(const std::vector<Vector2>& profile, int sides, Caps caps) {
    const Outline circle = UnitCircle(sides);
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const Vector2 point : profile) {
        rings.push_back(RingAt(circle, point.y, point.x));
    }
    return Sweep(rings, caps);
}

Solid Extrusion(const Outline& outline, float height, float bevel, Caps caps) {
    const float half = height / 2.0f;
    if (bevel <= 0.0f) {
        return Sweep({RingAt(outline, -half), RingAt(outline, half)}, caps);
    }
    const float cut = std::min(bevel, half);
    const Outline end = Inset(outline, cut);
    return Sweep({RingAt(end, -half), RingAt(outline, cut - half), RingAt(outline, half - cut), RingAt(end, half)},
                 caps);
}

Solid Tube(const std::vector<Vector3>& path, float startRadius, float endRadius, int sides, Caps caps) {
    return Sweep(PipeRings(path, startRadius, endRadius, sides), caps);
}

Solid Sheet(const std::vector<Vector3>& corners) {
    Solid sheet;
    AddFace(sheet, AddRing(sheet, corners, 0), 0);
    return sheet;
}

}  // namespace Art
