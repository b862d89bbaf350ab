/*
 * Builds meshes with MeshBuilder and judges them by measuring the triangles that come out. Volume
 * and NormalsAgreeWithFaces both rest on AreaNormal, so a face wound the wrong way shows up as a
 * wrong volume or a disagreeing normal. The later tests measure where placements put a box and how
 * decals lie on one that hangs on two bones.
 */
#include "art/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

#include "tests/support/Near.h"

using namespace Art;
using namespace Engine;

namespace {

// Half the cross product of two edges: it points to the side the winding faces, and its length is
// the triangle's area.
Vector3 AreaNormal(const MeshData& mesh, std::size_t triangle) {
    const auto at = [&](int corner) { return mesh.Vertices[mesh.Indices[3 * triangle + corner]].Position; };
    return Vector3::Cross(at(1) - at(0), at(2) - at(0)) / 2.0f;
}

/// Right only for a surface that has no holes and faces outwards everywhere.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        // Each triangle spans a signed pyramid with the origin, a third of base times height. Over
        // a closed surface these add up to the same volume wherever the mesh stands.
        volume += Vector3::Dot(AreaNormal(mesh, triangle), mesh.Vertices[mesh.Indices[3 * triangle]].Position) / 3.0f;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const MeshData& mesh) {
    for (std::size_t index = 0; index < mesh.Indices.size(); ++index) {
        // A triangle without area fails too, since its face normal is zero.
        if (Vector3::Dot(mesh.Vertices[mesh.Indices[index]].Normal, AreaNormal(mesh, index / 3)) <= 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The tapered box is a frustum: 3 / 3 * (4 + 1 + 2) = 7. A smooth torus would hold 9.87; a
    // section of six straight sides gives about 8.15.
    const struct {
        const char* Name;
        Art::Solid Solid;
        float Volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6.0f},
        {"bevelled box", Box({2, 2, 2}, 0.1f), 7.885f},
        {"tapered box", Box({2, 3, 2}).Taper({0.5f, 0.5f}, {1, 0}), 7.0f},
        {"cylinder along x", Cylinder(1, 2, 64).LayAlongX(), 2 * Math::Pi},
        {"cylinder along z", Cylinder(1, 2, 64).LayAlongZ(), 2 * Math::Pi},
        {"sphere", Sphere({1, 1, 2}, 64), 8 * Math::Pi / 3},
        {"torus", Torus(2, 0.5f, 64), 8.14f},
        {"cone, from the tip down", Lathe({{0, 3}, {1, 0}}, 64), Math::Pi},
        {"concave prism", Extrusion(corner, 2), 6.0f},
        {"concave prism, the other way round", Extrusion({corner.rbegin(), corner.rend()}, 2), 6.0f},
        {"bent tube", Tube({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 0.5f, 0.5f, 64), 2 * Math::Pi},
    };
    for (const auto& row : cases) {
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            // Mirroring one axis reverses the winding, so unless the builder turns the triangles
            // back, the volume comes out negative.
            const auto placed = builder.Place({3, 4, 5}, Quaternion::Euler(20, 30, 40), {mirror, 1, 1});
            builder.Add(row.Solid, Color::White);
            EXPECT_NEAR(Volume(builder.Data()), row.Volume, row.Volume * 0.01f) << row.Name;
            EXPECT_TRUE(NormalsAgreeWithFaces(builder.Data())) << row.Name;
        }
    }
}

TEST(MeshBuilder, PlacementsNestAndEndWithTheirScope) {
    MeshBuilder builder;
    {
        // The quarter turn takes (0, 0, 2) to (2, 0, 0), and the position adds 10.
        const auto outer = builder.Place({10, 0, 0}, Quaternion::Euler(0, 90, 0));
        builder.Add(Box({1, 1, 1}), Color::White, {0, 0, 2});
    }
    const MeshData turned = builder.Take();
    EXPECT_TRUE(IsNear(MeasureBounds(turned).Center, {12, 0, 0}));

    builder.Add(turned);
    EXPECT_TRUE(IsNear(MeasureBounds(builder.Data()).Center, {12, 0, 0}));
}

TEST(MeshBuilder, ADecalIsCutToTheFacingSurfaceAndFollowsItsBones) {
    MeshBuilder builder;
    const Finish sections[] = {{Color::White, {{builder.Bone("low")}}}, {Color::White, {{builder.Bone("high")}}}};
    builder.Add(Box({2, 2, 2}), sections);
    // A copy from before the printing, so that its counts mark where the decals' triangles and
    // vertices begin.
    const MeshData box = builder.Data();

    // Printed twice, to show that a print does not land on a print. Half of it hangs over the box's side.
    builder.Decal({{0, 0}, {2, 0}, {2, 0.5f}, {0, 0.5f}}, Color::Red, 0.01f);
    builder.Decal({{0, 0}, {2, 0}, {2, 0.5f}, {0, 0.5f}}, Color::Red, 0.01f);

    const MeshData& mesh = builder.Data();
    Vector3 area;
    for (std::size_t triangle = box.TriangleCount(); triangle < mesh.TriangleCount(); ++triangle) {
        area += AreaNormal(mesh, triangle);
    }
    // The side at x = 1 leaves 1 by 0.5 of each print, and there are two prints.
    EXPECT_TRUE(IsNear(area, {0, 0, 2 * 0.5f}));
    for (std::size_t index = box.Vertices.size(); index < mesh.Vertices.size(); ++index) {
        const Vector3 position = mesh.Vertices[index].Position;
        const BoneWeights& skin = mesh.Skin[index];
        EXPECT_NEAR(position.z, 1.01f, 1e-4f);
        // The weight of "high" grows with height over the box's y from -1 to 1: 0.5 at y = 0 and
        // 0.75 at y = 0.5.
        EXPECT_NEAR(skin.Weights[skin.Bones[0] == builder.Bone("high") ? 0 : 1], (position.y + 1) / 2, 1e-4f);
    }
}
