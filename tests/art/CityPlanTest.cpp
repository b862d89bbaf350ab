/*
 * Tests what a city plan turns into: its errors, sites, captions, spots, bollards, meshes and
 * see-through pieces, and where people stand. Most tests start from one small plan text, edit a
 * passage where they need to, and provide it as content under a path that Assets::Load or a
 * scene's CityBuilder then reads. Some look at the layout alone; others load a scene and run a
 * frame before they look at renderers, colliders or triangle counts. Content has to be provided
 * before the load that reads it.
 */
#include "art/city/layout/CityLayout.h"
#include "art/city/layout/Measures.h"
#include "art/city/layout/Planar.h"
#include "art/city/plan/CityPlan.h"
#include "art/city/scene/Lettering.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/camera/collision/CollisionMarkers.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/collision/ViewCollision.h"
#include "tests/support/WorldTest.h"

using namespace Art;
using namespace Engine;

namespace {

/// Two blocks side by side, with a hut on the western one.
constexpr const char* SmallPlan = R"({
  "class": "CityPlan",
  "Avenues": [{"Name": "West", "At": -70, "Runs": [["South", "North"]]},
              {"Name": "Middle", "At": 0, "Runs": [["South", "North"]]},
              {"Name": "East", "At": 70, "Runs": [["South", "North"]]}],
  "Streets": [{"Name": "South", "At": -35, "Runs": [["West", "East"]]},
              {"Name": "North", "At": 35, "Runs": [["West", "East"]]}],
  "Squares": ["t t"],
  "Districts": [{"Name": "Town", "Letter": "t", "Styles": [{}]}],
  "Coast": [{"At": [-120, -90]}, {"At": [120, -90]}, {"At": [120, 90]}, {"At": [-120, 90]}],
  "Sites": [{"Name": "Hut", "Block": "A1", "Anchor": [1, 1], "Facing": 90,
             "Structure": {"Lot": [20, 30], "Places": [{"Name": "Door", "At": [0, 0, 10]}]}}],
  "Places": [{"Name": "Start", "At": [8.5, 0]}]
})";

// Makes variants of the small plan, either as a bare plan or inside a scene. The roads' middles
// lie 70 m apart and the blocks measure 49 m, so a block begins 10.5 m from the middle of a road:
// A1 spans x -59.5 to -10.5 and z -24.5 to 24.5. Many of the numbers expected below follow from
// that.
class CityPlanTest : public WorldTest {
protected:
    /// The small plan, with one passage of its text replaced.
    static const CityPlan& PlanWith(std::string_view passage = "", std::string_view replacement = "") {
        // Outlives the single test, so the plans of one run get the paths tests/Plan1, tests/Plan2
        // and so on, and no two share a path.
        static int plansMade = 0;
        std::string plan = SmallPlan;
        // Replaces the first occurrence alone. The empty default is found at 0 and changes
        // nothing; a passage that is not in the text makes replace throw, so a case whose passage
        // went stale cannot pass unnoticed as the unchanged plan.
        plan.replace(plan.find(passage), passage.size(), replacement);
        const std::string path = fmt::format("tests/Plan{}", ++plansMade);
        Content::Provide(path, plan);
        return Assets::Load<CityPlan>(path);
    }

    /// Loads a scene of that name in which the small plan is built, with more objects beside the city.
    static void LoadCityScene(const std::string& name, std::string_view others = "") {
        // A test can load the same plan under this path: the scene BollardCity has
        // tests/BollardCityPlan.
        const std::string plan = "tests/" + name + "Plan";
        Content::Provide(plan, SmallPlan);
        // Doubled braces come out of fmt::format as single ones. The second placeholder stands
        // right behind the City object, so others must begin with a comma.
        Content::Provide("scenes/" + name, fmt::format(R"({{"objects": {{"City": {{"components": {{"CityBuilder": {{
            "Plan": "{}", "WaterMaterial": {{"Shader": "Water"}}, "DetailTemplate": "@templates/city/Detail",
            "Terrain": "City/Ground", "Buildings": "City/Ground", "Fixtures": "City/Ground", "Water": "City/Ground",
            "Boundary": "City/Ground"}}}},
            "children": {{"Ground": {{}}}}}}{}}}}})",
                                                       plan, others));
        Scenes::Load(name);
    }
};

TEST_F(CityPlanTest, AnUnsoundPlanFailsWithThePlaceAndTheReason) {
    struct Case {
        const char* Passage;
        const char* Replacement;
        const char* Message;
    };
    // Each row breaks one rule. Middle at -60 lies 10 m from West at -70; the hut's lot of 20 by
    // 60 faces east, so it needs 60 m along x where the block has 49; the site Hut and its place
    // Door already make the name HutDoor. In the last row a corner of the coast moves inland,
    // which leaves the road's corner at 70 + 10.5 and -35 - 10.5 outside it.
    const Case cases[] = {
        {R"(: 70, "Runs": [["South", "North"]])", ": 70", "The road leads nowhere at East and South"},
        {R"("North"])", R"("Nowhere"])", R"(West runs to "Nowhere")"},
        {R"("At": 0)", R"("At": -60)", "Middle must lie at least 40 m beyond West"},
        {"t t", "t x", R"(Square B1 has the letter "x")"},
        {R"("Sites": [)", R"("Sites": [{"Name": "Shed", "Block": "A1", "Structure": {"Lot": [12, 12]}},)",
         R"(The lot of the site "Hut" overlaps that of the site "Shed")"},
        {"[20, 30]", "[20, 60]", R"("Hut" needs 60.0 by 20.0 m, but block A1 has 49.0 by 49.0 m)"},
        {"A1", "C7", R"("Hut" is in square "C7")"},
        {"A1", "", R"("Hut" names no block, yet it reaches into the streets)"},
        {"Start", "HutDoor", R"(Two places are named "HutDoor")"},
        {"[8.5, 0]", "[300, 0]", R"("Start" lies in the sea)"},
        {"[8.5, 0]", "[20, 20]", R"("Start" lies inside a building)"},
        {"[120, -90]", "[60, -40]", "The road at (80.5, -45.5) lies in the sea"},
    };
    for (const Case& row : cases) {
        // Loading and laying out both happen inside the lambda, so the error may come from either
        // step.
        EXPECT_THAT([&] { PlanWith(row.Passage, row.Replacement).Layout(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(row.Message)));
    }
}

// The anchor [1, 1] pushes the hut into the north-east corner of A1. Facing 90 turns its lot of 20
// by 30 so that 30 m lie along x: it takes x -40.5 to -10.5 and z 4.5 to 24.5, with its middle at
// (-25.5, 14.5).
TEST_F(CityPlanTest, ASiteTakesItsCornerAndTheLotsGiveWay) {
    const CityPlan& plan = PlanWith();
    const Place& door = plan.Find("HutDoor");
    // The door is 10 m ahead of the lot's middle, and ahead is east: -25.5 + 10 = -15.5.
    EXPECT_NEAR(Vector3::Distance(door.Position, {-15.5f, 0.12f, 14.5f}), 0.0f, 1e-3f);
    EXPECT_NEAR(door.Facing, 90.0f, 1e-3f);
    EXPECT_THROW(plan.Find("Palace"), Error);

    // Begins with the hut's lot, so the first building is already tested against it.
    List<Rect> taken{Rect::FromCorners({-40.5f, 4.5f}, {-10.5f, 24.5f})};
    for (const Building& building : plan.Layout().Buildings) {
        // Shrunk by a centimetre, so that neighbours sharing a wall do not count as overlapping.
        const Rect footprint = building.Footprint.Grown(-0.01f);
        EXPECT_FALSE(taken.FindIf([&](const Rect& other) { return other.Overlaps(footprint); }));
        taken.push_back(footprint);
    }
    // The hut's lot is in the list too, so this asks for at least 8 buildings beside it.
    EXPECT_GT(taken.Count(), 8);
}

TEST_F(CityPlanTest, ASiteCaptionsTheSignsOfItsStructure) {
    // The passage ends behind the lot's comma, so the pieces slip into the structure in front of
    // its places, while the caption belongs to the site.
    const CityPlan& plan = PlanWith(R"("Structure": {"Lot": [20, 30], )",
                                    R"("Caption": "OLD TOWN", "Structure": {"Lot": [20, 30], "Pieces": [
                                        {"Role": "Trim", "At": [0, 3, 10], "Size": [4, 0.5, 0.2], "Text": "*"},
                                        {"Role": "Trim", "At": [0, 4, 10], "Size": [4, 0.5, 0.2], "Text": "METRO"}],)");
    List<std::string> texts;
    for (const PlacedPiece& placed : plan.Layout().Pieces) {
        if (!placed.Piece.Text.empty()) {
            texts.push_back(placed.Piece.Text);
        }
    }
    // The text "*" gives way to the site's caption, and any other text stays as written. The order
    // of the pieces is left open.
    EXPECT_THAT(texts, testing::UnorderedElementsAre("OLD TOWN", "METRO"));

    // The words' picture lets go of its pixels once drawing holds a copy, and sets the same words again when asked.
    const Lettering lettering(plan.Layout().Pieces);
    const Texture& picture = *lettering.Ink()->MainTexture;
    // A copy, taken before the release, or there would be nothing to compare the second drawing
    // with.
    const Image first = picture.Pixels();
    // Two blank pictures would be equal as well, so some pixel has to carry ink.
    EXPECT_TRUE(std::ranges::any_of(first.Pixels(), [](PackedColor pixel) { return pixel.a > 0; }));
    picture.ReleaseGeneratedPixels();
    EXPECT_FALSE(picture.HoldsPixels());
    EXPECT_TRUE(std::ranges::equal(picture.Pixels().Pixels(), first.Pixels()));
}

TEST_F(CityPlanTest, ContentFillsPlacesAndSharesOfSpots) {
    // Stands in for the game's own plan at the path of the world's plan, and so has to be there
    // before anything is spawned.
    Content::Provide("data/WorldPlan", SmallPlan);
    Content::Provide("tests/Car", R"({"active": false})");
    const SceneObject& top = Spawn(R"({"children": {
        "Guard": {"active": false, "components": {"AtPlace": {"Place": "HutDoor", "Offset": [0, 0, 2]}}},
        "Some": {"components": {"AtEverySpot": {"Kind": "KerbBay", "Templates": ["@tests/Car"], "Share": [0, 0.25]}}},
        "Rest": {"components": {"AtEverySpot": {"Kind": "KerbBay", "Templates": ["@tests/Car"], "Share": [0.25, 1]}}}}})");

    // The door is at x -15.5 and faces east, so an offset of 2 ahead gives -13.5. The guard is
    // placed although it is inactive.
    EXPECT_NEAR(top.GetTransform().Child(0).Position().x, -13.5f, 1e-3f);
    const List<Place> bays = PlaceBook::OfWorld().SpotsOf("KerbBay");
    // The share from 0 to 0.25 should get a quarter of the bays, give or take 2: of 40 bays, 8 to
    // 12.
    EXPECT_NEAR(top.GetTransform().Child(1).ChildCount(), bays.Count() / 4.0, 2.0);
    List<Ref<Transform>> cars = top.GetTransform().Child(1).Children();
    cars.Append(top.GetTransform().Child(2).Children());
    // The two shares meet at 0.25 and together cover the whole, so a bay left empty or filled
    // twice means that they disagree about a spot.
    for (const Place& bay : bays) {
        EXPECT_EQ(std::ranges::count_if(cars, [&](Ref<Transform> car) { return car->Position() == bay.Position; }), 1);
    }
    // The template says it is inactive, and its copies have to stay so.
    EXPECT_FALSE(cars.front()->GetObject().IsSwitchedOn());

    EXPECT_THAT([] { Spawn(R"({"components": {"AtPlace": {"Place": "Palace"}}})"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(R"(no place named "Palace")")));
}

TEST_F(CityPlanTest, BollardsCloseEveryRoadThatWouldRunOnIntoTheShoreAndLetWalkersThrough) {
    // What stands in the way of a wheel or a shin, seen from above.
    List<Rect> obstacles;
    // A hull is reduced to the upright box round its points, which makes a slanting one count as
    // wider than it is.
    for (const Hull& hull : PlanWith().Layout().Hulls) {
        Vector3 low = hull.Points.front();
        Vector3 high = low;
        for (const Vector3 point : hull.Points) {
            low = Vector3::Min(low, point);
            high = Vector3::Max(high, point);
        }
        // Keeps what crosses the band from 0.4 to 0.6 m: a slab whose top is at 0.12 is passed
        // over, a post from 0.12 to 1 is kept.
        if (hull.Substance != Substance::Terrain && hull.Substance != Substance::Water && low.y < 0.6f &&
            high.y > 0.4f) {
            obstacles.push_back(Rect::FromCorners(low.XZ(), high.XZ()));
        }
    }
    // Whether something of this width goes straight on from a junction, `offset` metres right of the road's middle.
    const auto passes = [&](Vector2 junction, Vector2 ahead, float width, float offset) {
        // A quarter turn clockwise as seen from above: ahead (0, 1), north, gives right (1, 0),
        // east.
        const Vector2 right{ahead.y, -ahead.x};
        const Vector2 from = junction + right * (offset - width / 2.0f);
        const Vector2 to = junction + right * (offset + width / 2.0f) + ahead * 20.0f;
        // The lane runs from the junction's middle to 20 m ahead. For a car going north from (0,
        // -35) with offset 0 it covers x -0.85 to 0.85 and z -35 to -15.
        const Rect lane = RectBetween(from, to);
        return !obstacles.FindIf([&](const Rect& obstacle) { return obstacle.Overlaps(lane); });
    };
    struct Case {
        const char* Name;
        Vector2 Junction;
        Vector2 Ahead;
        bool RoadGoesOn;
    };
    // The first five ways lead out of the grid towards the shore, the last two along roads between
    // junctions. The latter show that the test can find a free lane for a car at all.
    const Case cases[] = {
        {"west past West and South", {-70, -35}, {-1, 0}, false},
        {"south past West and South", {-70, -35}, {0, -1}, false},
        {"south past Middle and South", {0, -35}, {0, -1}, false},
        {"east past East and North", {70, 35}, {1, 0}, false},
        {"north past Middle and North", {0, 35}, {0, 1}, false},
        {"north up Middle", {0, -35}, {0, 1}, true},
        {"east along South", {-70, -35}, {1, 0}, true},
    };
    // A row closes the road to cars but not to people when the gaps between its posts lie between
    // these two widths.
    constexpr float CarWidth = 1.7f;
    constexpr float WalkerWidth = 0.6f;
    for (const Case& row : cases) {
        bool carPasses = false;
        bool walkerPasses = false;
        // Tries lanes 5 cm apart over nearly the whole road, which reaches 10.5 m to either side.
        // A single free lane is enough to pass, so a car must find none at all where the road
        // ends.
        for (float offset = -10.0f; offset <= 10.0f; offset += 0.05f) {
            carPasses = carPasses || passes(row.Junction, row.Ahead, CarWidth, offset);
            walkerPasses = walkerPasses || passes(row.Junction, row.Ahead, WalkerWidth, offset);
        }
        EXPECT_EQ(carPasses, row.RoadGoesOn) << row.Name;
        EXPECT_TRUE(walkerPasses) << row.Name;
    }
}

TEST_F(CityPlanTest, BollardsLineASheerQuayButLeaveItsSlipwayOpen) {
    // The east shore is a quay, with a slipway 20 m wide across its middle.
    std::string plan = SmallPlan;
    // The 18 is the length of the text that is found and replaced.
    plan.replace(plan.find(R"({"At": [120, -90]})"), 18, R"({"At": [120, -90], "Shore": "Quay"})");
    // The 10 is the length of the searched text, so the new site goes in right behind the bracket.
    // Its lot of 20 by 10 faces east and thus takes x 110 to 120 and z -10 to 10.
    plan.insert(plan.find(R"("Sites": [)") + 10, R"({"At": [115, 0], "Facing": 90, "Structure": {"Lot": [20, 10]}}, )");
    Content::Provide("tests/QuayPlan", plan);
    List<Vector2> bollards;
    for (const PlacedPiece& placed : Assets::Load<CityPlan>("tests/QuayPlan").Layout().Pieces) {
        const bool isSlender = placed.Piece.Size.x < 0.5f;  // not a boulder of the rocky shores
        if (placed.Piece.Role == PieceRole::Fixture && isSlender && placed.Pose.Position.x > 110.0f) {
            bollards.push_back(placed.Pose.Position.XZ());
        }
    }
    ASSERT_GE(bollards.Count(), 2);
    // From south to north, so that neighbours in the list are neighbours on the quay and their
    // distance is the gap.
    std::ranges::sort(bollards, {}, &Vector2::y);
    // The shore runs from z -90 to 90, and the row has to come within 5 m of both ends.
    EXPECT_LT(bollards.front().y, -85.0f);
    EXPECT_GT(bollards.back().y, 85.0f);
    for (int index = 0; index < bollards.Count(); ++index) {
        // The posts stand 1 m inland of the shore at x 120.
        EXPECT_NEAR(bollards[index].x, 119.0f, 0.01f);
        const float gap = index > 0 ? bollards[index].y - bollards[index - 1].y : 0.0f;
        // True for the one pair that has z 0 between it. For a first post south of zero the left
        // side is false, so index - 1 is not read.
        const bool acrossTheSlipway = bollards[index].y > 0.0f && bollards[index - 1].y < 0.0f;
        if (acrossTheSlipway) {
            // A post left standing in the opening would split this gap: one at z -5 would leave
            // less than 20 m to its northern neighbour.
            EXPECT_GT(gap, 20.0f);
        } else {
            // 1.7 m is the car's width in the test above. The first post has a gap of 0 and
            // passes.
            EXPECT_LT(gap, 1.7f) << "at z " << bollards[index].y;
        }
    }
}

TEST_F(CityPlanTest, BollardsCostTheirTrianglesOnlyInAViewThatHoldsThem) {
    Screen::SetSize(160, 90);
    LoadCityScene("BollardCity", R"(, "Eye": {"tag": "MainCamera", "components": {"Camera": {}}})");
    // The renderers looked for below are there once a frame has run.
    RunFrames(1);

    // The rows that close the south-west corner, where West Avenue and South Street would run on into the shore.
    List<Vector3> bollards;
    for (const PlacedPiece& placed : Assets::Load<CityPlan>("tests/BollardCityPlan").Layout().Pieces) {
        const Vector3 at = placed.Pose.Position;
        // Keeps slender fixtures west of x -70 with z between -50 and -20, that is, round the end
        // of South Street.
        if (placed.Piece.Role == PieceRole::Fixture && placed.Piece.Size.x < 0.5f && at.x < -70.0f &&
            std::abs(at.z + 35.0f) < 15.0f) {
            // Half a metre up lies within the post, while its foot could fall on the very edge of
            // a renderer's bounds.
            bollards.push_back(at + Vector3::Up * 0.5f);
        }
    }
    ASSERT_GE(bollards.Count(), 5);
    // What draws any of them: the rows alone, or the rows with all that stands in their square.
    List<Ref<MeshRenderer>> drawingThem;
    for (const Ref<MeshRenderer>& renderer : FindAllInScene<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // Goes by bounds, not by names, so the test holds however the posts are merged into
        // meshes.
        if (bollards.FindIf([&](Vector3 bollard) { return bounds.Contains(bollard); })) {
            drawingThem.push_back(renderer);
        }
    }
    ASSERT_FALSE(drawingThem.empty());

    Camera& eye = *FindInScene<Camera>();
    const Graphics& graphics = SystemOf<Graphics>();
    // Sets all of these renderers on or off, draws at once and gives the triangle count. The
    // difference between two calls is what they cost in the present view.
    const auto trianglesDrawn = [&](bool withThem) {
        for (const Ref<MeshRenderer>& renderer : drawingThem) {
            renderer->SetEnabled(withThem);
        }
        world.DrawNow();
        return graphics.LastFrameCounts().Triangles;
    };
    struct Case {
        const char* Name;
        Vector3 Towards;
        bool IsRowInSight;
    };
    // From West Avenue, in the same square of the map as the rows, and far enough north that nothing of their shadows
    // could fall in sight either.
    const Vector3 from{-70.0f, 2.0f, -1.0f};
    const Case cases[] = {{"looking south, at the rows", {-70, 0, -40}, true},
                          {"looking north, with the rows behind", {-70, 0, 30}, false}};
    for (const Case& row : cases) {
        // The height is dropped from the direction, so the camera looks level: towards (-70, 0,
        // -40) it looks along (0, 0, -39).
        eye.GetTransform().SetPositionAndRotation(from, Quaternion::LookRotation((row.Towards - from).WithY(0.0f)));
        const int with = trianglesDrawn(true);
        const int without = trianglesDrawn(false);
        if (row.IsRowInSight) {
            EXPECT_GT(with, without) << row.Name;
        } else {
            // Equal counts mean that the renderers were left out of the drawing altogether,
            // shadows included.
            EXPECT_EQ(with, without) << row.Name;
        }
    }
}

TEST_F(CityPlanTest, TheMeshesOfACityGoWithItsScene) {
    // An empty scene to change to, so that what is left afterwards can only come from the city.
    Content::Provide("scenes/Elsewhere", R"({"objects": {}})");
    LoadCityScene("TinyCity");
    RunFrames(1);
    List<Ref<Mesh>> meshes;
    for (const Ref<MeshRenderer>& renderer : FindAllInScene<MeshRenderer>()) {
        // These references do not keep a mesh alive; they turn false when it is gone, which the
        // end of the test relies on.
        meshes.push_back(renderer->Mesh);
    }
    ASSERT_GE(meshes.Count(), 2);

    // Drawing holds its own copy, so the ground and the buildings let go of their triangles, keep their bounds, and
    // draw the same triangles again from the plan when asked.
    int released = 0;
    for (const Ref<Mesh>& mesh : meshes) {
        // A copy, since the mesh's own data is released two steps further on.
        const MeshData first = mesh->Data();
        const Bounds bounds = mesh->LocalBounds();
        mesh->ReleaseGeneratedData();
        // A mesh may keep its data, so those that let go are counted, and at least two are asked
        // for below.
        released += mesh->HoldsData() ? 0 : 1;
        // The bounds are compared before Data() is called again, so they must have outlasted the
        // release and cannot come from triangles made anew.
        EXPECT_EQ(mesh->LocalBounds().Center, bounds.Center);
        EXPECT_EQ(mesh->LocalBounds().Extents, bounds.Extents);
        EXPECT_FALSE(first.Indices.empty());
        EXPECT_EQ(mesh->Data().Indices, first.Indices);
        // Compares byte by byte, so the second making has to give exactly the same vertices,
        // without any tolerance.
        EXPECT_TRUE(std::ranges::equal(std::as_bytes(std::span(mesh->Data().Vertices)),
                                       std::as_bytes(std::span(first.Vertices))));
    }
    EXPECT_GE(released, 2);

    Scenes::Load("Elsewhere");
    // The old scene's meshes are looked at after a frame has run in the new one.
    RunFrames(1);
    EXPECT_TRUE(std::ranges::none_of(meshes, [](const Ref<Mesh>& mesh) { return static_cast<bool>(mesh); }));
}

TEST_F(CityPlanTest, SeeThroughPostsFadeByTheirCopyOfAStructureAndLetTheCameraPass) {
    // Two copies of a gate: a solid post under a thin board and beside a low step, all see-through.
    std::string plan = SmallPlan;
    // The parts go into the hut's structure, right in front of its places. Count 2 and Step [6, 0,
    // 0] set the gates 6 m apart, at [0, 0, -5] and [6, 0, -5] in the hut's own frame.
    plan.insert(plan.find(R"("Places": [{"Name": "Door")"),
                R"("Parts": [{"At": [0, 0, -5], "Count": 2, "Step": [6, 0, 0], "Structure": {"Pieces": [
                    {"SeeThrough": true, "Role": "Fixture", "Size": [0.2, 3, 0.2]},
                    {"SeeThrough": true, "Role": "Detail", "At": [0, 3, 0], "Size": [0.1, 0.2, 1]},
                    {"SeeThrough": true, "Role": "Detail", "At": [0, 0, 0.6], "Size": [0.3, 0.4, 0.3]}]}}], )");
    Content::Provide("tests/PostPlan", plan);
    Content::Provide("scenes/PostCity", R"({"objects": {"City": {"components": {"CityBuilder": {
        "Plan": "tests/PostPlan", "WaterMaterial": {"Shader": "Water"}, "DetailTemplate": "@templates/city/Detail",
        "SeeThroughTemplate": "@templates/city/SeeThrough",
        "SeeThroughColliderTemplate": "@templates/city/SeeThroughCollider",
        "Terrain": "City/Ground", "Buildings": "City/Ground", "Fixtures": "City/Fixtures", "Water": "City/Ground",
        "Boundary": "City/Ground"}},
        "children": {"Ground": {}, "Fixtures": {}}}}})");
    Scenes::Load("PostCity");
    RunFrames(1);

    List<Ref<SceneObject>> gates;
    for (const Ref<Game::Cameras::TransparentCollision>& marker :
         FindAllInScene<Game::Cameras::TransparentCollision>()) {
        gates.push_back(marker->GetObject());
    }
    // One marker for a copy of the structure, not one for each of its three pieces.
    ASSERT_EQ(gates.Count(), 2);
    const auto materialOf = [](const SceneObject& gate) { return gate.Find<MeshRenderer>()->Material; };
    ASSERT_TRUE(materialOf(*gates[0]) && materialOf(*gates[1]));
    // With a shared material, fading one gate would fade the other too.
    EXPECT_NE(materialOf(*gates[0]), materialOf(*gates[1]));

    // A box round the post, as wide as a lamp's, from a metre above its foot; one round the board above it; none round
    // the step, which lies wholly below that metre.
    List<Bounds> boxes;
    for (const Ref<BoxCollider>& box : FindAllInScene<BoxCollider>()) {
        // Looks at the first gate's boxes alone; the second gate has its own.
        if (&box->GetObject() == gates[0].Get()) {
            boxes.push_back(box->WorldBounds());
        }
    }
    ASSERT_EQ(boxes.Count(), 2);
    const float foot = Measures::LandHeight;
    EXPECT_NEAR(boxes[0].Min().y, foot + 1.0f, 1e-3f);
    // The post is 0.2 m thick, so its box reaches 1.2 m further on either side.
    EXPECT_NEAR(boxes[0].Size().x, 2.6f, 1e-3f);
    EXPECT_NEAR(boxes[0].Size().z, 2.6f, 1e-3f);
    // The board hangs at 3 m, above the height where boxes begin, so its box starts at its own
    // underside. The post's box is expected first in the list.
    EXPECT_NEAR(boxes[1].Min().y, foot + 3.0f, 1e-3f);

    // The camera's casts pass the post and find the box round it.
    const auto classOf = [](const Collider& collider) {
        return Game::Cameras::ViewCollision::GetCollisionClass(collider, "Player", "CameraTransparent");
    };
    const Vector3 post = boxes[0].Center.WithY(foot + 1.5f);
    // At 1.5 m the ray crosses both the post and its box, which begins at 1 m. It starts 2 m from
    // the middle, outside the box's half width of 1.3 m, and its 4 m bring it out on the far side.
    const Ray acrossThePost{post + Vector3::Left * 2.0f, Vector3::Right};
    List<RayHit> hits;
    Physics::RaycastAll(acrossThePost, 4.0f, {}, hits);
    using enum Game::Cameras::ViewCollision::CollisionClass;
    EXPECT_TRUE(hits.FindIf([&](const RayHit& hit) { return classOf(*hit.Collider) == IgnoreTransparent; }));
    EXPECT_TRUE(hits.FindIf([&](const RayHit& hit) { return classOf(*hit.Collider) == Ignore; }));
    // A single hit of the class Collision would make the gate stop the camera.
    EXPECT_FALSE(hits.FindIf([&](const RayHit& hit) { return classOf(*hit.Collider) == Collision; }));

    // What stands in the way fades alone.
    for (int frame = 0; frame < 20; ++frame) {
        // The first gate is reported anew in each of 20 frames, which gives the fade time to show;
        // the second is never reported.
        Game::Cameras::TransparencyManager::Instance()->UpdateObject(*gates[0]);
        RunFrames(1);
    }
    EXPECT_LT(gates[0]->Find<MeshRenderer>()->ShownColor().a, 0.6f);
    // Exactly 1, since a gate that nobody reported must not have begun to fade.
    EXPECT_EQ(gates[1]->Find<MeshRenderer>()->ShownColor().a, 1.0f);
}

TEST_F(CityPlanTest, NobodyStandsWhereTheHeroArrives) {
    // The game's own city as well as the small one: its first corner had somebody standing at the hero's shoulder.
    const CityPlan* plans[] = {&Assets::Load<CityPlan>("data/WorldPlan"), &PlanWith()};
    for (const CityPlan* plan : plans) {
        const List<Place> standing = plan->SpotsOf("Standing");
        // Without any standing spots the loops below would test nothing and still pass.
        ASSERT_FALSE(standing.empty());
        for (const PlannedPlace& place : plan->PlannedPlaces) {
            // Distances are taken on the ground plan, without height, so a place on a roof would
            // seem near to people in the street below it.
            if (!place.RoofOf.empty()) {
                continue;
            }
            // Nor in the view ahead of him, where a player looks first: whoever made room went behind him.
            const Vector2 ahead = (Quaternion::Euler(0.0f, place.Facing, 0.0f) * Vector3::Forward).XZ();
            for (const Place& spot : standing) {
                const Vector2 offset = spot.Position.XZ() - place.At;
                EXPECT_GE(offset.Length(), 9.0f) << place.Name;
                // The dot product of two unit vectors is the cosine of the angle, and 0.7 is about
                // 45 degrees. A spot 10 m straight ahead gives 1 and fails; one 10 m to the side
                // gives 0 and passes.
                EXPECT_FALSE(offset.Length() < 12.0f && Vector2::Dot(offset.Normalized(), ahead) > 0.7f)
                    << place.Name << " and a spot at " << spot.Position.x << ", " << spot.Position.z;
            }
        }
    }
}

}  // namespace
