#include <algorithm>
#include <numeric>
#include <set>

#include "engine/effects/LineRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/AlphaTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/gpu/Program.h"
#include "engine/scene/Assets.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace {

constexpr int Side = 64;
constexpr int Middle = Side / 2;

/// A square around the origin that faces -z, towards the tests' camera.
MeshData Square(Color color, float halfSide = 1.0f) {
    MeshData square{.Indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        const Vector3 position = Vector3{corner.x, corner.y, 0} * halfSide;
        square.Vertices.push_back({position, Vector3::Back, position.XY(), color});
    }
    return square;
}

MATCHER_P(Shows, color, "shows " + color.ToHex()) {
    const PackedColor wanted = color;
    *result_listener << "it shows " << arg.Unpacked().ToHex();
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) +
               std::abs(arg.a - wanted.a) <=
           6;
}

/// The camera stands at the origin; at a depth of 10 m it sees from -10 to 10.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() { Screen::SetSize(Side, Side); }
    ~DrawingTest() override { Screen::SetSize(1280, 720); }

    Camera& AddCamera() {
        return *Spawn(R"({"components": {"Camera": {"FieldOfView": 90, "Clear": "Color"}}})").Find<Camera>();
    }

    MeshRenderer& Place(Mesh& mesh, Vector3 position, Ref<Material> material) {
        MeshRenderer& renderer = SceneObject::Create("Shape").Add<MeshRenderer>();
        renderer.Mesh = mesh;
        renderer.Material = material;
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    MeshRenderer& PlaceSquare(Color color, Vector3 position) {
        return Place(Mesh::Create(Square(color)), position, unlit);
    }

    PackedColor Pixel(int x = Middle, int y = Middle) { return graphics.Screenshot().At(x, y); }

    DrawCounts DrawFrame() {
        world.RunFrame(World::FrameSeconds, true);
        return graphics.LastFrameCounts();
    }

    Graphics& graphics = SystemOf<Graphics>();
    Camera& camera = AddCamera();
    Material& unlit = Material::Create("Unlit");
};

TEST_F(DrawingTest, TheWorldIsLeftHandedAndOnlyFrontsShowEvenWhenMirrored) {
    Transform& square = PlaceSquare(Color::Red, {5, 5, 10}).GetTransform();
    EXPECT_THAT(Pixel(48, 48), Shows(Color::Red));
    square.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Pixel(48, 48), Shows(Color::Red));
    square.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Pixel(48, 48), Shows(Color::Black));
    unlit.DoubleSided = true;
    EXPECT_THAT(Pixel(48, 48), Shows(Color::Red));
}

TEST_F(DrawingTest, ASharedMaterialBlendsOnceItsAlphaFallsAndAnOverrideTouchesOneRenderer) {
    Material& fading = Material::Create("Unlit");
    MeshRenderer& front = Place(Mesh::Create(Square(Color::White)), {0, 0, 5}, fading);
    PlaceSquare(Color::Blue, {0, 0, 8});
    fading.Color = Color::Red.WithAlpha(0.5f);
    EXPECT_THAT(Pixel(), Shows(Color{0.5f, 0, 0.5f}));
    front.Overrides.SetColor("_Color", Color::Green);
    EXPECT_THAT(Pixel(), Shows(Color::Green));
}

TEST_F(DrawingTest, BlendedThingsGoFromFarToNearUnlessTheirOrderSaysOtherwise) {
    unlit.Blend = BlendMode::Alpha;
    PlaceSquare(Color::Red, {0, 0, 5});
    MeshRenderer& far = PlaceSquare(Color::Blue, {0, 0, 8});
    EXPECT_THAT(Pixel(), Shows(Color::Red));
    far.SortingOrder = 1;
    EXPECT_THAT(Pixel(), Shows(Color::Blue));
}

TEST_F(DrawingTest, EqualMeshesShareADrawCallAndKeepTheirTints) {
    camera.Shadows = false;
    MeshData painted = Square(Color::White);
    for (Vertex& vertex : painted.Vertices) {
        vertex.Tint = 255;
    }
    Mesh& mesh = Mesh::Create(painted);
    Place(mesh, {-5, 0, 10}, unlit).Overrides.SetColor("_ColorTint", Color::Red);
    PlaceSquare(Color::Green, {0, 0, 11});
    Place(mesh, {6, 0, 12}, unlit).Overrides.SetColor("_ColorTint", Color::Blue);
    EXPECT_EQ(DrawFrame().DrawCalls, 2);
    EXPECT_THAT(Pixel(16), Shows(Color::Red));
    EXPECT_THAT(Pixel(48), Shows(Color::Blue));
}

/// White squares side by side from left to right at a depth of 10 m, each a part of the mesh.
MeshData SquaresInParts(int count) {
    MeshData mesh;
    for (int part = 0; part < count; ++part) {
        MeshData square = Square(Color::White, 1.5f);
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (Vertex& vertex : square.Vertices) {
            vertex.Position.x += 4.0f * static_cast<float>(part - count / 2);
            mesh.Vertices.push_back(vertex);
        }
        mesh.Parts.push_back({static_cast<std::uint32_t>(mesh.Indices.size()), 6});
        for (const std::uint32_t index : square.Indices) {
            mesh.Indices.push_back(first + index);
        }
    }
    return mesh;
}

TEST_F(DrawingTest, EachPartOfAMeshTakesItsOwnMaterialAndOneMaterialDrawsItWhole) {
    camera.Shadows = false;
    const auto coloured = [](Color color) {
        Material& material = Material::Create("Unlit");
        material.Color = color;
        return Ref<Material>(material);
    };
    const Ref<Material> red = coloured(Color::Red);
    const Ref<Material> blue = coloured(Color::Blue);
    const Ref<Material> green = coloured(Color::Green);
    MeshRenderer& renderer = Place(Mesh::Create(SquaresInParts(3)), {0, 0, 10}, red);
    const auto shownLeftToRight = [&] { return std::vector<PackedColor>{Pixel(19), Pixel(Middle), Pixel(45)}; };

    EXPECT_EQ(DrawFrame().DrawCalls, 1);
    EXPECT_THAT(shownLeftToRight(), testing::Each(Shows(Color::Red)));

    renderer.SetMaterials(std::vector{red, blue});
    EXPECT_EQ(DrawFrame().DrawCalls, 3);
    EXPECT_THAT(shownLeftToRight(), testing::ElementsAre(Shows(Color::Red), Shows(Color::Blue), Shows(Color::Red)));

    renderer.SetMaterials(std::vector{green, red, blue, green});
    EXPECT_EQ(DrawFrame().DrawCalls, 3);
    EXPECT_THAT(shownLeftToRight(), testing::ElementsAre(Shows(Color::Green), Shows(Color::Red), Shows(Color::Blue)));
    EXPECT_EQ(renderer.Materials(), (List<Ref<Material>>{green, red, blue, green}));

    renderer.Mesh = Mesh::Create(Square(Color::White, 8.0f));
    EXPECT_EQ(DrawFrame().DrawCalls, 1);
    EXPECT_THAT(Pixel(), Shows(Color::Green));
}

TEST(MeshDataTest, PartsFollowOneAnotherInWholeTrianglesOverAllTheIndices) {
    MeshData mesh = SquaresInParts(2);
    EXPECT_NO_THROW(Validate(mesh));
    EXPECT_EQ(mesh.PartCount(), 2u);
    mesh.Parts.back().IndexCount = 3;
    EXPECT_THROW(Validate(mesh), Error);
    mesh.Parts.back() = {7, 5};
    EXPECT_THROW(Validate(mesh), Error);
    mesh.Parts.clear();
    EXPECT_NO_THROW(Validate(mesh));
    EXPECT_EQ(mesh.PartCount(), 1u);
    EXPECT_EQ(mesh.Part(0).IndexCount, 12u);
}

TEST_F(DrawingTest, WhatIsOutOfSightTooFarOrOnAnotherLayerCostsNothing) {
    camera.Shadows = false;
    camera.CullingMask = ~LayerMask::OfLayer(5);
    PlaceSquare(Color::Red, {0, 0, -10});
    PlaceSquare(Color::Red, {30, 0, 10});
    PlaceSquare(Color::Red, {0, 0, 10}).GetObject().SetLayer(5);
    PlaceSquare(Color::Red, {0, 0, 10}).SetEnabled(false);
    MeshRenderer& detail = PlaceSquare(Color::Red, {0, 0, 10});
    detail.DrawDistance = 9.0f;
    EXPECT_EQ(DrawFrame().Triangles, 0);

    detail.DrawDistance = 11.0f;
    detail.FarMesh = Mesh::Create(Square(Color::Green));
    EXPECT_THAT(Pixel(), Shows(Color::Red));
    detail.FarDistance = 8.0f;
    EXPECT_THAT(Pixel(), Shows(Color::Green));
}

TEST_F(DrawingTest, ShadowsFallNearAndFarAndFollowTheirCasters) {
    Lighting& lighting = Lighting::Current();
    lighting.SunBearing = 180.0f;
    lighting.SunHeight = 45.0f;
    lighting.FogStart = lighting.FogEnd;
    // A wall that faces the sun, and a board whose shadow falls on the wall's middle.
    for (const float depth : {10.0f, 100.0f}) {
        MeshRenderer& wall = Place(Mesh::Create(Square(Color::White, depth)), {0, 0, depth}, nullptr);
        MeshRenderer& board = Place(Mesh::Create(Square(Color::White, depth / 6)), {0, depth / 2, depth / 2}, nullptr);
        RunFrames(60);
        const int shaded = Pixel().r;
        board.GetTransform().Move({depth / 2, 0, 0});
        RunFrames(60);
        EXPECT_GT(Pixel().r, shaded + 50) << depth;
        wall.SetEnabled(false);
        board.SetEnabled(false);
    }
}

TEST_F(DrawingTest, ASoftShadowsEdgeFadesEvenlyOnEveryRowAndIsWiderThanAHardOnes) {
    constexpr int Wide = 256;
    Screen::SetSize(Wide, Wide);
    Lighting& lighting = Lighting::Current();
    lighting.SunBearing = 180.0f;
    lighting.SunHeight = 45.0f;
    lighting.FogStart = lighting.FogEnd;
    // A wall a metre away, with a board's upright edge throwing a shadow across the middle: lit on the left, shaded
    // on the right. A texel of the near map is several pixels across here.
    Place(Mesh::Create(Square(Color::White)), {0, 0, 1}, nullptr);
    Place(Mesh::Create(Square(Color::White, 0.3f)), {0.3f, 0.5f, 0.5f}, nullptr);
    // How many pixels of each row lie between light and shade (below 700, one look-up); every row fades one way only.
    const auto penumbra = [&](int detail) {
        Quality::SetMaximumShaderDetail(detail);
        RunFrames(2);
        const Image picture = graphics.Screenshot();
        std::vector<int> widths;
        for (int y = Wide / 2 - 4; y < Wide / 2 + 4; ++y) {
            const int lit = picture.At(Wide / 2 - 40, y).r;
            const int shaded = picture.At(Wide / 2 + 40, y).r;
            EXPECT_GT(lit, shaded + 40) << y;
            int between = 0;
            for (int x = Wide / 2 - 40; x < Wide / 2 + 40; ++x) {
                EXPECT_LE(picture.At(x + 1, y).r, picture.At(x, y).r + 1) << "row " << y << ", column " << x;
                between += picture.At(x, y).r < lit - 3 && picture.At(x, y).r > shaded + 3;
            }
            widths.push_back(between);
        }
        return widths;
    };
    const std::vector<int> hard = penumbra(600);
    const std::vector<int> soft = penumbra(900);
    Quality::SetMaximumShaderDetail(900);
    for (size_t row = 0; row < soft.size(); ++row) {
        EXPECT_GE(hard[row], 2) << row;
        EXPECT_GT(soft[row], hard[row] + 2) << row;
    }
}

TEST_F(DrawingTest, TheDistantShadowsAreRedrawnOverSeveralFramesButAtOnceForAPicture) {
    // Boards that stand still, all over the distant map, and a square that stays in sight so that shadows are drawn.
    MeshRenderer& inSight = PlaceSquare(Color::Red, {0, 0, 10});
    for (int x = -150; x <= 150; x += 30) {
        for (int z = -150; z <= 150; z += 30) {
            Place(Mesh::Create(Square(Color::White, 3)), Vector3(x, 3, z), nullptr).Static = true;
        }
    }
    // Far enough for the distant map to be drawn again around the camera; the frames' counts there until it settles,
    // a few frames after the redrawing has ended.
    const auto travel = [&] {
        for (Transform* moved : {&camera.GetTransform(), &inSight.GetTransform()}) {
            moved->Move({60, 0, 0});
        }
        std::vector<int> triangles;
        for (int frame = 0; frame < 12; ++frame) {
            triangles.push_back(DrawFrame().Triangles);
        }
        return triangles;
    };
    travel();
    std::vector<int> redrawn = travel();
    const int settled = redrawn.back();
    for (int& triangles : redrawn) {
        triangles -= settled;
    }
    ASSERT_GE(std::accumulate(redrawn.begin(), redrawn.end(), 0), 2 * 100);
    EXPECT_LE(std::ranges::max(redrawn), std::accumulate(redrawn.begin(), redrawn.end(), 0) / 2);

    // A picture finishes a redrawing under way, which the next frame then does not go on with.
    for (Transform* moved : {&camera.GetTransform(), &inSight.GetTransform()}) {
        moved->Move({60, 0, 0});
    }
    const int first = DrawFrame().Triangles;
    graphics.Screenshot();
    const int next = DrawFrame().Triangles;
    RunFrames(8);
    EXPECT_GT(first, DrawFrame().Triangles);
    EXPECT_EQ(next, DrawFrame().Triangles);
}

TEST_F(DrawingTest, TheDistantShadowsRedrawnForAChangeAreCentredWhereTheCameraIsNow) {
    MeshRenderer& inSight = PlaceSquare(Color::Red, {0, 0, 10});
    const auto board = [&](Vector3 position) {
        Place(Mesh::Create(Square(Color::White, 3)), position, nullptr).Static = true;
    };
    board({20, 3, 20});
    const auto travel = [&](float metres) {
        for (Transform* moved : {&camera.GetTransform(), &inSight.GetTransform()}) {
            moved->Move({metres, 0, 0});
        }
    };
    const auto drawnOverFrames = [&](int frames) {
        std::vector<int> triangles;
        for (int frame = 0; frame < frames; ++frame) {
            triangles.push_back(DrawFrame().Triangles);
        }
        return triangles;
    };
    drawnOverFrames(40);

    // Most of the way to where the camera's travel alone would call for a new map, something still appears in it.
    travel(40.0f);
    drawnOverFrames(40);
    board({-20, 3, 20});
    const std::vector<int> redrawn = drawnOverFrames(40);
    ASSERT_GT(std::ranges::max(redrawn), redrawn.back());

    // That map was drawn round the camera, so a few metres more are no reason to draw it once again.
    travel(10.0f);
    const std::vector<int> after = drawnOverFrames(40);
    EXPECT_EQ(std::ranges::max(after), after.back());
}

TEST_F(DrawingTest, AHugePaintedEffectOnTheMoveLeavesTheDistantShadowsAlone) {
    MeshRenderer& wall = Place(Mesh::Create(Square(Color::White, 10)), {0, 0, 20}, nullptr);
    wall.Static = true;
    // Forty metres of beam, as large as a building, yet it throws no shadow: it must not count as something that moved.
    LineRenderer& beam =
        *Spawn(R"({"components": {"LineRenderer": {"Points": [[-20, 0, 15], [20, 0, 15]]}}})").Find<LineRenderer>();
    DrawFrame();
    std::set<int> callsPerFrame;
    for (int frame = 0; frame < 90; ++frame) {
        beam.Points[1].y = static_cast<float>(frame % 10);
        callsPerFrame.insert(DrawFrame().DrawCalls);
    }
    EXPECT_EQ(callsPerFrame.size(), 1U);
}

TEST_F(DrawingTest, ARibbonKeepsItsWidthButNeverBecomesABandAcrossTheView) {
    // A beam across the view, from far left to far right, and how many rows of the picture it touches.
    const auto rowsCovered = [&](float depth, float width) {
        SceneObject& beam = Spawn(fmt::format(R"({{"components": {{"LineRenderer": {{"Points": [[-40, 0, {0}],
            [40, 0, {0}]], "StartWidth": {1}, "EndWidth": {1}}}}}}})",
                                              depth, width));
        DrawFrame();
        const Image image = graphics.Screenshot();
        beam.SetActive(false);
        const Color empty = image.At(Middle, 0).Unpacked();
        int rows = 0;
        for (int y = 0; y < Side; ++y) {
            rows += image.At(Middle, y).Unpacked() != empty ? 1 : 0;
        }
        return rows;
    };
    // The view is twice the depth high. Passing sixty centimetres in front of the eye, thirty centimetres would cover
    // a quarter of it, and are held to a stripe. Three metres away, where the hero stands, a beam keeps its own width,
    // and not the width that makes it a pixel thick at its far ends.
    EXPECT_THAT(rowsCovered(0.6f, 0.3f), testing::AllOf(testing::Gt(0), testing::Le(Side / 10)));
    EXPECT_THAT(rowsCovered(3.0f, 0.45f), testing::AllOf(testing::Ge(5), testing::Le(6)));
}

TEST_F(DrawingTest, FogIsCompleteAtTheFarPlaneAndTakesTheFogColourWithoutASky) {
    Lighting::Current().FogColor = Color::Cyan;
    camera.FarClip = 50.0f;
    Place(Mesh::Create(Square(Color::Red, 10)), {0, 0, 49.9f}, nullptr);
    EXPECT_THAT(Pixel(), Shows(Color::Cyan));
}

TEST_F(DrawingTest, PatternsAverageOutInTheDistanceInsteadOfShimmering) {
    MeshData wall = Square(Color::Grey, 20);
    for (Vertex& vertex : wall.Vertices) {
        vertex.Pattern = Pattern::BrickWindows;
        vertex.Glow = 255;
    }
    Material& material = Material::Create("Lit");
    Place(Mesh::Create(wall), {0, 0, 10}, material);
    const auto contrast = [this] {
        const Image image = graphics.Screenshot();
        const auto [darkest, brightest] = std::ranges::minmax(image.Pixels(), {}, &PackedColor::r);
        return brightest.r - darkest.r;
    };
    EXPECT_GT(contrast(), 100);
    material.TextureScale = {37, 37};
    EXPECT_LT(contrast(), 25);
}

TEST_F(DrawingTest, PaintedLinesLookTheSameInAMeshWithGlassAsInOneWithout) {
    // Lane markings across the view, and the same with a windowed square out of sight beside them in one mesh.
    MeshData lanes = Square(Color::Grey, 4);
    for (Vertex& vertex : lanes.Vertices) {
        vertex.Pattern = Pattern::Lanes;
    }
    MeshData withGlass = lanes;
    for (Vertex vertex : Square(Color::Grey).Vertices) {
        vertex.Position.x += 100;
        vertex.Pattern = Pattern::Windows;
        withGlass.Vertices.push_back(vertex);
    }
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) {
        withGlass.Indices.push_back(index + 4);
    }
    MeshRenderer& road = Place(Mesh::Create(lanes), {0, 0, 4}, Material::Create("Lit"));
    const Image alone = graphics.Screenshot();
    road.Mesh = Mesh::Create(withGlass);
    const Image beside = graphics.Screenshot();

    const auto [darkest, brightest] = std::ranges::minmax(alone.Pixels(), {}, &PackedColor::r);
    ASSERT_GT(brightest.r - darkest.r, 60) << "the lines show";
    int largestDifference = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const PackedColor one = alone.At(x, y);
            const PackedColor other = beside.At(x, y);
            largestDifference = std::max(
                {largestDifference, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        }
    }
    EXPECT_LE(largestDifference, 1);
}

TEST_F(DrawingTest, ASkinFollowsItsBonesByNameWhereverTheyHang) {
    MeshData data = Square(Color::Red);
    data.Bones = {{"unused"}, {"arm", ToMatrix({.Position = {0, -2, 0}})}};
    data.Skin.assign(data.Vertices.size(), {.Bones = {1}});
    SceneObject& figure = Spawn(R"({"position": [0, 0, -50], "children": {
        "Skin": {"components": {"SkinnedMeshRenderer": {}}}, "rig": {"children": {"arm": {}}}}})");
    SkinnedMeshRenderer& skin = *figure.FindInChildren<SkinnedMeshRenderer>();
    skin.Mesh = Mesh::Create(data);
    skin.Material = unlit;

    Transform& arm = *figure.GetTransform().FindDescendant("arm");
    arm.SetParent(nullptr);
    arm.SetPosition({5, 2, 10});
    EXPECT_THAT(Pixel(48), Shows(Color::Red));
    arm.SetShownPose(Pose{.Position = {-5, 2, 10}});
    EXPECT_THAT(Pixel(16), Shows(Color::Red));
}

TEST_F(DrawingTest, CamerasStackByDepthAndFillTheirViewports) {
    camera.Background = Color::Red;
    Camera& inset = AddCamera();
    inset.Background = Color::Blue;
    inset.Viewport = {0.5f, 0, 0.5f, 0.5f};
    inset.Depth = 1;
    EXPECT_THAT(Pixel(48, 16), Shows(Color::Blue));
    EXPECT_THAT(Pixel(16, 16), Shows(Color::Red));
    inset.Depth = -1;
    EXPECT_THAT(Pixel(48, 16), Shows(Color::Red));
}

struct Patch final : Object, Overlay {
    void Paint(Painter& painter) override {
        for (const float left : {0.0f, 32.0f}) {
            const auto corner = [&](float u, float v) { return PaintVertex{{left + u * 32, v * 32, 0}, {u, v}}; };
            painter.Quads(Look, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }

    Brush Look;
};

TEST_F(DrawingTest, AnOverlayShowsARenderTextureOfTheSameFrameInOneClippedCall) {
    Camera& mapCamera = AddCamera();
    mapCamera.Target = RenderTexture::Create(8, 8);
    mapCamera.Background = Color::Green;
    mapCamera.Depth = 5;
    Patch patch;
    patch.Look = {.Texture = mapCamera.Target.Get(), .Clip = Rect{0, 0, 40, 64}};
    Overlay::Add(patch);
    EXPECT_EQ(DrawFrame().DrawCalls, 1);

    mapCamera.Background = Color::Yellow;
    const Image doubled = graphics.Screenshot(2);
    EXPECT_THAT(doubled.At(76, 30), Shows(Color::Yellow));
    EXPECT_THAT(doubled.At(84, 30), Shows(Color::Black));
    EXPECT_THAT(doubled.At(30, 70), Shows(Color::Black));
}

TEST_F(DrawingTest, AModelPictureIsRenderedInTheMiddleOfTheFrameThatFirstShowsIt) {
    camera.Background = Color::Blue;
    ModelPicture& picture = Assets::Create<ModelPicture>();
    picture.Template = PlaceSquare(Color::Red, {100, 0, -100}).GetObject();
    picture.Yaw = 180.0f;
    picture.Fill = 0.5f;
    Patch patch;
    patch.Look.Texture = &picture;
    Overlay::Add(patch);
    const Image screen = graphics.Screenshot();
    EXPECT_THAT(screen.At(16, 16), Shows(Color::Red));
    EXPECT_THAT(screen.At(3, 16), Shows(Color::Blue));
}

TEST_F(DrawingTest, ChangedMeshesAndTexturesShowInTheNextFrame) {
    Texture& texture = Texture::Create(Image(2, 2, Color::Yellow));
    unlit.MainTexture = texture;
    MeshRenderer& square = PlaceSquare(Color::White, {0, 0, 5});
    EXPECT_THAT(Pixel(), Shows(Color::Yellow));
    texture.Edit() = Image(4, 4, Color::Cyan);
    square.Mesh->SetData(Square(Color::Yellow));
    EXPECT_THAT(Pixel(), Shows(Color::Green));
}

TEST_F(DrawingTest, ATextureChangedWithinItsSizeShowsEveryChange) {
    for (const bool hasMipmaps : {false, true}) {
        SCOPED_TRACE(hasMipmaps ? "with mipmaps" : "without mipmaps");
        // Far more texels than the square covers, so that a mipmapped one is read from its smaller levels.
        constexpr int Size = 512;
        Texture& texture = Texture::Create(Image(Size, Size, Color::Yellow));
        texture.Mipmaps = hasMipmaps;
        unlit.MainTexture = texture;
        MeshRenderer& square = PlaceSquare(Color::White, {0, 0, 5});
        EXPECT_THAT(Pixel(), Shows(Color::Yellow));
        for (const Color color : {Color::Cyan, Color::Magenta}) {
            texture.Edit() = Image(Size, Size, color);
            EXPECT_THAT(Pixel(), Shows(color));
        }
        square.GetObject().SetActive(false);
    }
}

TEST_F(DrawingTest, AnAlphaTextureShowsEveryChangeToItsRowsUntilItIsCleared) {
    // Two texels a row, so that rows are found by their stride; each row takes a quarter of the screen.
    constexpr int Rows = 4;
    AlphaTexture& texture = AlphaTexture::Create(2, Rows);
    texture.Filter = TextureFilter::Nearest;
    unlit.MainTexture = texture;
    unlit.Blend = BlendMode::Alpha;
    unlit.TextureScale = {0.1f, 0.1f};
    unlit.TextureOffset = {0.5f, 0.5f};
    camera.Background = Color::White;
    Place(Mesh::Create(Square(Color::White, 5.0f)), {0, 0, 5}, unlit);
    const auto darkRows = [&] {
        const Image screen = graphics.Screenshot();
        std::vector<int> dark;
        for (int row = 0; row < Rows; ++row) {
            if (screen.At(Middle, row * Side / Rows + Side / Rows / 2).r < 128) {
                dark.push_back(row);
            }
        }
        return dark;
    };
    const std::array<std::uint8_t, 2> opaque{255, 255};
    EXPECT_THAT(darkRows(), testing::IsEmpty());
    texture.Write(0, 1, 2, opaque);
    EXPECT_THAT(darkRows(), testing::ElementsAre(1));
    texture.Write(0, 3, 2, opaque);
    EXPECT_THAT(darkRows(), testing::ElementsAre(1, 3));
    // Two changes between frames both show.
    texture.Write(0, 0, 2, opaque);
    texture.Write(0, 2, 2, opaque);
    EXPECT_THAT(darkRows(), testing::ElementsAre(0, 1, 2, 3));
    texture.Clear();
    texture.Write(0, 2, 2, opaque);
    EXPECT_THAT(darkRows(), testing::ElementsAre(2));

    // Whoever asks for the colour picture gets black with the alpha, as it is now.
    EXPECT_THAT(texture.Pixels().At(1, 2), Shows(Color::Black));
    EXPECT_THAT(texture.Pixels().At(1, 1), Shows(Color::Black.WithAlpha(0.0f)));
    EXPECT_THROW(texture.Write(1, 0, 2, opaque), Error);
}

/// A large generated picture, such as a map, that drawing may take off its hands.
struct PlainMap final : Texture {
    mutable int Generated = 0;
    int Width() const override { return 2; }
    int Height() const override { return 2; }
    void Generate(Image& picture) const override {
        ++Generated;
        picture = Image(2, 2, Color::Magenta);
    }
    bool IsReleasedOnceDrawn() const override { return true; }
};
REGISTER_CLASS(PlainMap);

TEST_F(DrawingTest, AGeneratedPictureLetGoOnceDrawnStillShowsAndIsMadeAgainOnlyWhenAskedFor) {
    PlainMap& map = Assets::Create<PlainMap>();
    unlit.MainTexture = map;
    PlaceSquare(Color::White, {0, 0, 5});
    DrawFrame();
    EXPECT_THAT(Pixel(), Shows(Color::Magenta));
    EXPECT_EQ(map.Generated, 1);

    EXPECT_THAT(map.Pixels().At(1, 1), Shows(Color::Magenta));
    EXPECT_EQ(map.Generated, 2);
    // Changed pixels are not made again, so they are kept.
    map.Edit() = Image(2, 2, Color::Cyan);
    DrawFrame();
    EXPECT_THAT(Pixel(), Shows(Color::Cyan));
    EXPECT_THAT(map.Pixels().At(0, 0), Shows(Color::Cyan));
    EXPECT_EQ(map.Generated, 2);
}

struct RedFilter final : Component, ImageEffect {
    const Material* PrepareEffect(Vector2 /*pictureSize*/) override {
        Material& filter = Material::Create("Unlit");
        filter.Color = Color::Red;
        return &filter;
    }
};

TEST_F(DrawingTest, AnImageEffectReworksItsCamerasPicture) {
    PlaceSquare(Color::White, {5, 5, 10});
    camera.GetObject().Add<RedFilter>();
    EXPECT_THAT(Pixel(48, 48), Shows(Color::Red));
    EXPECT_THAT(Pixel(48, 16), Shows(Color::Black));
}

TEST_F(DrawingTest, FaultsAreReportedAndLeaveTheRestOfThePicture) {
    EXPECT_THROW(Material::Create("NoSuchShader"), Error);
    EXPECT_THROW(Mesh::Create({.Indices = {0, 1, 2}}), Error);
    Material& broken = Material::Create("Unlit");
    broken.Shader = "NoSuchShader";
    Place(Mesh::Create(Square(Color::Blue)), {0, 0, 5}, broken);
    PlaceSquare(Color::Red, {0, 0, 10});
    DrawFrame();
    EXPECT_THAT(Pixel(), Shows(Color::Red));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchShader")));
}

TEST_F(DrawingTest, EveryShaderBuildsInItsPlainestAndItsRichestForm) {
    for (const auto& file : std::filesystem::directory_iterator(ShaderFolder())) {
        if (file.is_regular_file()) {
            const std::string name = file.path().stem();
            EXPECT_NO_THROW(Gpu::Program(ShaderFolder(), {name}));
            for (const bool isGlazed : {false, true}) {
                EXPECT_NO_THROW(Gpu::Program(ShaderFolder(), {name, true, true, isGlazed, true, true, true, 4}));
            }
        }
    }
}

class LensClearingTest : public DrawingTest {
protected:
    LensClearingTest() {
        camera.Shadows = false;
        camera.NearClip = 0.1f;
        PlaceSquare(Color::Blue, {0, 0, 12}).GetTransform().SetLocalScale(Vector3::One * 30.0f);
    }

    /// A white square whose vertex colours carry the mark, filling the middle of the picture from that depth, its
    /// normals turned about the vertical away from the lens: a face that the lens sees edge on, all at one depth.
    Transform& PlaceMarked(std::uint8_t mark, float depth, float turn = 0.0f) {
        MeshData square = Square(Color::White);
        for (Vertex& vertex : square.Vertices) {
            vertex.Color.a = mark;
            vertex.Normal = Quaternion::Euler(0.0f, turn, 0.0f) * vertex.Normal;
        }
        Transform& placed = Place(Mesh::Create(square), {}, Material::Create("Lit")).GetTransform();
        placed.SetPosition({0, 0, depth});
        placed.SetLocalScale(Vector3::One * depth);
        return placed;
    }

    float ShareLeftOut() {
        const Image picture = graphics.Screenshot();
        int leftOut = 0;
        for (int y = Middle - 8; y < Middle + 8; ++y) {
            for (int x = Middle - 8; x < Middle + 8; ++x) {
                leftOut += picture.At(x, y).r < 60 ? 1 : 0;
            }
        }
        return static_cast<float>(leftOut) / 256.0f;
    }

    /// How much of the white square shows over the blue behind it, from 0 to 1, over the middle of the picture; and
    /// what share of those pixels are neither the one colour nor the other, but a blend of both.
    struct Showing {
        float Share = 0.0f;
        float Blended = 0.0f;
    };
    Showing ShowingOfWhite(int wholeRed) {
        const Image picture = graphics.Screenshot();
        Showing showing;
        for (int y = Middle - 8; y < Middle + 8; ++y) {
            for (int x = Middle - 8; x < Middle + 8; ++x) {
                const float share = std::clamp(static_cast<float>(picture.At(x, y).r) / wholeRed, 0.0f, 1.0f);
                showing.Share += share / 256.0f;
                showing.Blended += share > 0.1f && share < 0.9f ? 1.0f / 256.0f : 0.0f;
            }
        }
        return showing;
    }
};

TEST_F(LensClearingTest, WhatGivesWayToTheLensFadesTowardsIt) {
    struct Case {
        std::uint8_t Mark;  // the alpha of its vertex colours
        float Depth;        // metres from the lens
        float LeastLeftOut;
        float MostLeftOut;  // shares of the pixels
    };
    // An awning's underside is passed right under and a crown's seen from farther off; the rest is drawn whole.
    constexpr std::uint8_t Awning = Vertex::ClearsNearLens;
    constexpr std::uint8_t Crown = Vertex::ClearsOverhead;
    constexpr std::uint8_t Plain = 3;
    const Case cases[] = {{Awning, 1.0f, 1.0f, 1.0f}, {Awning, 2.75f, 0.4f, 0.6f}, {Awning, 4.5f, 0.0f, 0.0f},
                          {Crown, 3.5f, 1.0f, 1.0f},  {Crown, 6.0f, 0.4f, 0.6f},   {Crown, 8.5f, 0.0f, 0.0f},
                          {Plain, 0.25f, 0.0f, 0.0f}};
    Transform& whole = PlaceMarked(Plain, 2.0f);
    DrawFrame();
    const int wholeRed = Pixel().r;
    whole.GetObject().SetActive(false);
    for (const Case& each : cases) {
        Transform& square = PlaceMarked(each.Mark, each.Depth);
        DrawFrame();
        // A picture with several samples a pixel shows it as a blend, not as a pattern of whole pixels and holes.
        const Showing showing = ShowingOfWhite(wholeRed);
        const bool isInBetween = each.LeastLeftOut > 0.0f && each.MostLeftOut < 1.0f;
        EXPECT_GE(1.0f - showing.Share, each.LeastLeftOut) << "alpha " << int{each.Mark} << " at " << each.Depth;
        EXPECT_LE(1.0f - showing.Share, each.MostLeftOut) << "alpha " << int{each.Mark} << " at " << each.Depth;
        EXPECT_GE(showing.Blended, isInBetween ? 0.7f : 0.0f) << "alpha " << int{each.Mark} << " at " << each.Depth;
        square.GetObject().SetActive(false);
    }
}

// The hero's body, close behind him: nothing of it at the lens, so the lens never shows the inside of his helmet, and
// all of it a little farther out, however it faces the lens, with neither an outline nor a pattern of dots: the camera
// fades the whole of him.
TEST_F(LensClearingTest, TheFollowedBodyIsLeftOutOnlyAtTheLens) {
    struct Case {
        float Depth;  // metres from the lens
        float Turn;   // degrees from facing the lens
        bool IsLeftOut;
    };
    const Case cases[] = {{0.25f, 0.0f, true},  {0.25f, 80.0f, true}, {0.5f, 0.0f, false},
                          {0.8f, 80.0f, false}, {1.0f, 20.0f, false}, {1.5f, 0.0f, false}};
    for (const Case& each : cases) {
        Transform& square = PlaceMarked(Vertex::ClearsBesideLens, each.Depth, each.Turn);
        DrawFrame();
        EXPECT_EQ(ShareLeftOut(), each.IsLeftOut ? 1.0f : 0.0f) << each.Turn << " degrees at " << each.Depth << " m";
        square.GetObject().SetActive(false);
    }
}

TEST_F(DrawingTest, AScreenOfOnePixelIsHarmless) {
    camera.Clear = ClearMode::Sky;
    Screen::SetSize(0, 1);
    DrawFrame();
    EXPECT_EQ(graphics.Screenshot().Pixels().size(), 1U);
}

}  // namespace
