/*
 * Makes ShapeMesh assets from short JSON documents and checks the bounds, colours, bones and error
 * messages that result. Other tests load the shipped models, to see which vertices give way near
 * the lens, how the coarse form follows the fine one, and that the meshes and pictures can be
 * made. The small documents go through Content::Provide first and are then loaded by path like
 * shipped ones. Since the data is made on demand, a test has to ask for Data() or Pixels() before
 * a fault in the making can show.
 */
#include "art/mesh/ShapeMesh.h"

#include <nlohmann/json.hpp>

#include "art/mesh/Palette.h"
#include "art/texture/ShapeTexture.h"
#include "engine/base/Text.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace Art;
using namespace Engine;

class ShapeMeshTest : public WorldTest {
protected:
    // Wraps the fields in a document of their own and returns the mesh made from it. Because
    // Data() is called here, a fault surfaces inside this call whether loading or making finds it.
    static const MeshData& Build(std::string_view fields) {
        // Counts on through the tests of one run, so that no two documents share a path.
        static int made = 0;
        const std::string path = fmt::format("tests/Mesh{}", ++made);
        Content::Provide(path, fmt::format(R"({{"class": "ShapeMesh", {}}})", fields));
        return Assets::Load<ShapeMesh>(path).Data();
    }
};

TEST_F(ShapeMeshTest, ShapesLieWhereTheirFieldsSay) {
    // The sheared box shows how the fields combine: at its top, Taper widens x from 1 to 2 while
    // Shear moves z from -1..1 to 2..4, and the bottom keeps z = -1. In the repeated one, the
    // second copy is turned from (0, 0, 5) to (5, 0, 0) and raised by 4, which gives the upper
    // corner (6, 5, 6). Repeat counts the first copy as well.
    const struct {
        const char* Shape;
        Vector3 Min;
        Vector3 Max;
    } cases[] = {
        {R"("Extrude": [[0, 0], [3, 0], [0, 2]], "Axis": "X", "Depth": 1)", {-0.5f, 0, 0}, {0.5f, 2, 3}},
        {R"("Extrude": [[0, 0], [3, 0], [0, 2]], "Axis": "Z", "Depth": 1)", {0, 0, -0.5f}, {3, 2, 0.5f}},
        {R"("Loft": [[[0, 0, 0], [2, 4]], [[0, 0, 5], [0, 0]]], "Axis": "Z")", {-1, -2, 0}, {1, 2, 5}},
        {R"("Box": [2, 2, 2], "Shear": [0, 3], "Taper": [2, 1])", {-2, -1, -1}, {2, 1, 4}},
        {R"("Box": [2, 2, 2], "At": [5, 0, 7], "Mirror": "XZ")", {-6, -1, -8}, {6, 1, 8}},
        {R"("Box": [2, 2, 2], "At": [0, 0, 5], "Repeat": 2, "Spin": [0, 90, 0], "Step": [0, 4, 0])",
         {-1, -1, -1},
         {6, 5, 6}},
    };
    for (const auto& row : cases) {
        // In the format string, doubled braces stand for one, so each row becomes the single
        // object in the Shapes list.
        const Bounds bounds = MeasureBounds(Build(fmt::format(R"("Shapes": [{{{}}}])", row.Shape)));
        EXPECT_TRUE(IsNear(bounds.Min(), row.Min)) << row.Shape;
        EXPECT_TRUE(IsNear(bounds.Max(), row.Max)) << row.Shape;
    }
}

TEST_F(ShapeMeshTest, ExtendingRecoloursUsedPartsAndSwitchesOptionalOnesOn) {
    // "Fancy" recolours a part that it reaches only through "Plain". Its "teal" names itself,
    // which has to end at the palette's teal instead of going round for ever.
    Content::Provide("tests/Carts", R"({"class": "ShapeMesh", "assets": {
        "Part": {"Colors": {"paint": "red", "sign": "none"}, "Shapes": [
            {"Box": [1, 1, 1], "Color": "paint *0.5"}, {"Box": [1, 1, 1], "Color": "sign"}]},
        "Plain": {"Shapes": [{"Use": "#Part"}]},
        "Fancy": {"extends": "#Plain", "Colors": {"paint": "teal", "teal": "teal glow", "sign": "#FFFFFF"}}}})");
    const MeshData& plain = Assets::Load<ShapeMesh>("tests/Carts#Plain").Data();
    const MeshData& fancy = Assets::Load<ShapeMesh>("tests/Carts#Fancy").Data();

    // A box has 12 triangles, so the one whose colour is "none" is left out altogether.
    EXPECT_EQ(plain.TriangleCount(), 12U);
    EXPECT_EQ(plain.Vertices[0].Color, PackedColor(Palette::Find("red").Color.Shaded(0.5f)));
    EXPECT_EQ(fancy.TriangleCount(), 24U);
    // The first vertex belongs to the painted box: paint leads to teal, teal to the glowing
    // palette colour, and the shape's own *0.5 still applies at the end.
    EXPECT_EQ(fancy.Vertices[0].Color, PackedColor(Palette::Find("teal").Color.Shaded(0.5f)));
    EXPECT_EQ(fancy.Vertices[0].Glow, 255);
}

// The camera that follows the hero under a street tree passes through the height of its crown; its trunk is the
// fader's to deal with.
TEST_F(ShapeMeshTest, StreetTreesCrownsGiveWayToTheLensAndTheirTrunksDoNot) {
    const PackedColor bark(Palette::Find("bark").Color);
    for (const char* path : {"models/city/Props#Tree", "models/city/Props#Blossom", "models/city/Props#Pine"}) {
        int crown = 0;
        int trunk = 0;
        for (const Vertex& vertex : Assets::Load<ShapeMesh>(path).Data().Vertices) {
            // Compares only red, green and blue by setting alpha to 255, so that a bark vertex is
            // known as bark whatever its alpha, and a wrongly cleared trunk is still reported.
            const bool isOfTrunk = PackedColor(vertex.Color.r, vertex.Color.g, vertex.Color.b, 255) == bark;
            EXPECT_EQ(vertex.IsClearedNearLens(), !isOfTrunk) << path << " at " << vertex.Position.y << " m";
            EXPECT_TRUE(isOfTrunk || vertex.Position.y > 2.0f) << path << " has leaves down at the hero's head";
            (isOfTrunk ? trunk : crown) += 1;
        }
        // Without both counts, a model that lacked a crown or a trunk could pass the loop above.
        EXPECT_GT(crown, 0) << path;
        EXPECT_GT(trunk, 0) << path;
    }
}

TEST_F(ShapeMeshTest, WhatTheHeroIsDrawnWithGivesWayBesideTheLensAndPassersByDoNot) {
    // Counts the vertices at full alpha; what gives way near the lens must have none of them.
    const auto opaqueVertices = [](const Mesh& mesh) {
        return std::ranges::count_if(mesh.Data().Vertices, [](const Vertex& vertex) { return vertex.Color.a == 255; });
    };
    const List<Ref<SkinnedMeshRenderer>> slots =
        Spawn(R"({"extends": "models/people/Hero"})").FindAllInChildren<SkinnedMeshRenderer>();
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(slots.empty());
    for (const Ref<SkinnedMeshRenderer>& slot : slots) {
        EXPECT_EQ(opaqueVertices(*slot->Mesh), 0) << slot->GetObject().Name();
    }
    // The robot hero's armour, and what the shop puts on him.
    for (const char* worn :
         {"models/people/Robots#Ally", "models/shop/Accessories#Goggles", "models/shop/Accessories#TopHat"}) {
        EXPECT_EQ(opaqueVertices(Assets::Load<ShapeMesh>(worn)), 0) << worn;
    }
    // The counterpart: a figure from the same document as the ally keeps opaque vertices, so the
    // zeros above are not simply what every model gives.
    EXPECT_GT(opaqueVertices(Assets::Load<ShapeMesh>("models/people/Robots#Trooper")), 0);
}

TEST_F(ShapeMeshTest, MirroredLimbsHangOnTheOtherSidesBonesAndGrowAboutThem) {
    Content::Provide("tests/Arms",
                     R"({"children": {"arm.R": {"position": [3, 0, 0]}, "arm.L": {"position": [-3, 0, 0]}}})");
    // The box spans x from 2.5 to 3.5 around its bone at 3. Doubled about that bone it spans 2 to
    // 4; doubled about the origin it would reach 7.
    const MeshData& mesh = Build(R"("Skeleton": "@tests/Arms", "Build": {"arm": [2, 1, 1]},
        "Shapes": [{"Box": [1, 1, 1], "At": [3, 0, 0], "Bone": "arm.R", "Mirror": "X"}])");

    EXPECT_TRUE(IsNear(MeasureBounds(mesh).Max(), {4, 0.5f, 0.5f}));
    for (std::size_t index = 0; index < mesh.Vertices.size(); ++index) {
        const MeshBone& bone = mesh.Bones[mesh.Skin[index].Bones[0]];
        // The boxes span 2 to 4 and -4 to -2, so no vertex lies at zero and the sign settles the
        // side.
        const bool isRight = mesh.Vertices[index].Position.x > 0.0f;
        EXPECT_EQ(bone.Name, isRight ? "arm.R" : "arm.L");
        // The inverse bind moves the bone to the origin, so its translation is the bone's position
        // negated.
        EXPECT_FLOAT_EQ(bone.InverseBind[3].x, isRight ? -3.0f : 3.0f);
    }
}

TEST_F(ShapeMeshTest, FaultsAreNamedWithTheirShape) {
    // Shapes are counted from 1 in the messages. Two colours that name each other end as an
    // unknown colour, and once one shape names a bone, a shape without one is a fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Shapes": [{"Box": [1, 1, 1]}, {"At": [0, 1, 0]}])", "shape 2: a shape needs exactly one"},
        {R"("Shapes": [{"Extrude": [[0, 0], [1, 1]]}])", "Extrude needs at least 3"},
        {R"("Shapes": [{"Box": [1, 1, 1], "Color": "mauve"}])", "no colour \"mauve\""},
        {R"("Shapes": [{"Box": [1, 1, 1], "Color": "red shiny"}])", "shiny"},
        {R"("Colors": {"a": "b", "b": "a"}, "Shapes": [{"Box": [1, 1, 1], "Color": "a"}])", "no colour \"a\""},
        {R"("Skeleton": "@models/people/Rig", "Shapes": [{"Box": [1, 1, 1], "Bone": "tail"}])", "no bone \"tail\""},
        {R"("Shapes": [{"Box": [1, 1, 1]}, {"Box": [1, 1, 1], "Bone": "head"}])", "every shape"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Build(row.first); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(row.second)));
    }
}

TEST_F(ShapeMeshTest, FiguresPaintBlendAndErase) {
    Content::Provide("tests/Badge", R"({"class": "ShapeTexture", "Size": [20, 20], "Figures": [
        {"Circle": 0.9, "Color": "#FF0000"},
        {"Polygon": [[0, 0], [1, 0], [1, 1], [0, 1]], "Color": "#0000FF80"},
        {"Box": [0.4, 0.4], "At": [0, -0.5], "Erases": true}]})");
    const Image& image = Assets::Load<Texture>("tests/Badge").Pixels();

    // Pixel centres map to -1..1 with y growing along the rows: (5, 12) is (-0.45, 0.25), inside
    // the circle but left of the polygon.
    EXPECT_EQ(image.At(5, 12), PackedColor(255, 0, 0, 255));
    // The polygon's alpha 0x80 is 128 / 255, about half, so red falls to 127 and blue rises to 128
    // while the circle beneath keeps the pixel opaque.
    EXPECT_EQ(image.At(13, 13), PackedColor(127, 0, 128, 255));
    EXPECT_EQ(image.At(10, 5).a, 0);
    EXPECT_EQ(image.At(0, 0).a, 0);
}

TEST_F(ShapeMeshTest, AFarPersonIsDrawnCoarserOnTheSameBones) {
    SceneObject& person = Spawn(R"({"extends": "models/people/pedestrians/Builder", "position": [10, 0, 5]})");
    SkinnedMeshRenderer& body = *person.FindInChildren<SkinnedMeshRenderer>();
    const Ref<Transform> arm = person.GetTransform().FindDescendant("upper_arm.L");
    ASSERT_TRUE(arm);
    // Raises the arm before anything is measured, so that a coarse form left in its rest pose
    // would give different bounds.
    arm->SetLocalRotation(Quaternion::Euler(0, 0, 70) * arm->LocalRotation());

    const auto posedBounds = [&body](float distance) {
        const MeshPlacement placement = body.PlaceMesh(distance);
        EXPECT_EQ(placement.Mesh, body.Mesh.Get());
        EXPECT_EQ(placement.Posed.size(), placement.Mesh->Form(placement.IsCoarse).Vertices.size());
        // Starts from the first vertex, since bounds begun at the origin would take in the 10 m
        // between it and the person.
        Bounds bounds{placement.Posed.front().Position, {}};
        for (const PosedVertex& vertex : placement.Posed) {
            bounds.Include(Bounds{vertex.Position, {}});
        }
        return std::pair{placement.IsCoarse, bounds};
    };
    // The two distances pin down the limit: 1 m short of FarDistance is still fine, and
    // FarDistance itself is already coarse.
    const auto [isNearCoarse, nearBounds] = posedBounds(body.FarDistance - 1.0f);
    const auto [isFarCoarse, farBounds] = posedBounds(body.FarDistance);

    EXPECT_FALSE(isNearCoarse);
    ASSERT_TRUE(isFarCoarse);
    EXPECT_LT(body.Mesh->CoarseData()->TriangleCount(), body.Mesh->Data().TriangleCount() * 2 / 3);
    // Bent by the same poses, the coarse form stands where the fine one does, its raised arm too.
    constexpr float Tolerance = 0.05f;
    EXPECT_TRUE(IsNear(farBounds.Min(), nearBounds.Min(), Tolerance));
    EXPECT_TRUE(IsNear(farBounds.Max(), nearBounds.Max(), Tolerance));
}

// Meshes and textures are made lazily, so loading alone would not show their faults.
TEST_F(ShapeMeshTest, EveryShippedModelAndPictureCanBeMade) {
    int made = 0;
    const auto make = [&made](const std::string& path) {
        const DataAsset& asset = Assets::Load(path);
        // Meshes under a "/parts/" folder are passed over here and are not counted in made.
        if (const auto* mesh = dynamic_cast<const ShapeMesh*>(&asset); mesh && !Text::Contains(path, "/parts/")) {
            EXPECT_NO_THROW(mesh->Data()) << path;
            ++made;
            // What bones bend is drawn coarser in the distance, posed as the fine form is.
            if (!mesh->Data().Skin.empty()) {
                const MeshData* coarse = mesh->CoarseData();
                // A failure leaves only this lambda, so the remaining assets are still tried.
                ASSERT_NE(coarse, nullptr) << path;
                EXPECT_LE(coarse->TriangleCount(), mesh->Data().TriangleCount()) << path;
                EXPECT_EQ(coarse->PartCount(), mesh->Data().PartCount()) << path;
                // Names must match in order too, because the skin refers to bones by index.
                EXPECT_TRUE(std::ranges::equal(coarse->Bones, mesh->Data().Bones, {}, &MeshBone::Name, &MeshBone::Name))
                    << path;
            }
        } else if (const auto* texture = dynamic_cast<const ShapeTexture*>(&asset)) {
            EXPECT_NO_THROW(texture->Pixels()) << path;
        }
    };
    for (const std::string& path : Content::DocumentsIn("models")) {
        const Json& document = Content::Document(path);
        // A document is either a library, whose entries are loaded as path#key, or one asset by
        // itself. Those with none of these keys are something else and are skipped.
        if (document.contains("assets")) {
            for (const auto& entry : document["assets"].items()) {
                make(fmt::format("{}#{}", path, entry.key()));
            }
        } else if (document.contains("class") || document.contains("Shapes") || document.contains("Colors")) {
            make(path);
        }
    }
    EXPECT_GT(made, 0);
}
