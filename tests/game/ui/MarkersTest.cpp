#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/core/CoreLinks.h"
#include "game/quest/panels/ArrowModelFacing.h"
#include "game/ui/marks/MarkerClearance.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/marks/UIMarkView.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;

namespace Game::GlobalComponent {

class MarkersTest : public InterfaceTest {
protected:
    MarkersTest() {
        Show(R"({"Map": {"components": {"Widget": {"Anchor": "TopLeft", "Margin": 32, "Size": [288, 288]},
                                          "Picture": {"Radius": 999}, "WidgetGroup": {}}},
                  "Objective": {"components": {"Widget": {"Anchor": "TopLeft", "Margin": [40, 352, 0, 0], "Size": [640, 80]},
                                                "Label": {"Text": "Run to the cinema", "Size": 28, "Align": "TopLeft"}}},
                  "Markers": {"extends": "ui/hud/Markers",
                              "components": {"MarkerClearance": {"KeepClearOf": ["../Map", "../Objective"]}}},
                  "Dialog": {"active": false}})");
        manager = Spawn(R"({"components": {"Camera": {}, "UIMarkManager": {
            "m_Camera": "", "m_MarksData": "ui/hud/MarkerLooks", "m_UIMarkSimplePrefab": "@ui/hud/Marker"}}})")
                      .Find<UIMarkManager>();
        manager->m_MarkParent = At("Markers").GetTransform();
        manager->m_DialogWindow = At("Dialog");
        manager->m_StaticMark.mark = At<UIMarkView>("Markers/Quest");
        manager->SetTargetStaticMark(target);
        manager->ActivateStaticMark(true);
    }

    void PutTargetAt(Vector3 place) {
        target.SetPosition(place);
        RunFrames(1);
    }

    bool IsShown(std::string_view path) { return At<WidgetGroup>(path).Alpha() > 0; }

    Ref<UIMarkManager> manager;
    Transform& target = SceneObject::Create("Target").GetTransform();
};

TEST_F(MarkersTest, TheQuestMarkerTellsTheDistanceAndHidesWhenNearOrInADialog) {
    // Without a hero, distances count from half a metre before the camera.
    PutTargetAt({0, 0, 10.49f});
    EXPECT_EQ(At<Label>("Markers/Quest/Look/Distance").Text(), "9 M");
    EXPECT_LT(Vector2::Distance(CentreOf("Markers/Quest"), {960, 540}), 1);

    At("Dialog").SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(IsShown("Markers/Quest"));
    At("Dialog").SetActive(false);

    PutTargetAt({0, 0, 3.51f});
    EXPECT_TRUE(IsShown("Markers/Quest"));
    PutTargetAt({0, 0, 3.4f});
    EXPECT_FALSE(IsShown("Markers/Quest"));
}

TEST_F(MarkersTest, ATargetBehindTheCameraIsNeverMirroredOntoTheScreen) {
    PutTargetAt({0, 0, -20});
    EXPECT_LT(CentreOf("Markers/Quest").y, -1000);
    PutTargetAt({1, 0, -20});
    EXPECT_GT(CentreOf("Markers/Quest").x, 3000);
}

TEST_F(MarkersTest, AMarkersLookStepsAsideFromTheMapAndTheObjectiveWhileTheMarkerStaysOnItsTarget) {
    List<Rect> panels;
    CollectShownAreas(At("Map"), panels);
    CollectShownAreas(At("Objective"), panels);
    struct Case {
        Vector2 Pixel;
        bool StepsAside;
    };
    const Case cases[]{
        {{150, 1080 - 370}, true},   // on the objective's words
        {{600, 1080 - 370}, false},  // beside them, in the rest of its rectangle
        {{60, 1080 - 150}, true},    // on the map, at the screen's edge
        {{960, 540}, false},
    };
    for (const Case& test : cases) {
        PutTargetAt(manager->m_Camera->ViewportToWorldPoint({test.Pixel.x / 1920, test.Pixel.y / 1080, 20}));
        EXPECT_LT(Vector2::Distance(CentreOf("Markers/Quest"), test.Pixel), 1) << test.Pixel.x;
        EXPECT_EQ(Vector2::Distance(CentreOf("Markers/Quest/Look"), test.Pixel) > 1, test.StepsAside) << test.Pixel.x;
        List<Rect> look;
        CollectShownAreas(At("Markers/Quest/Look"), look);
        ASSERT_EQ(look.size(), 2u) << "the icon and the distance";
        for (const Rect& part : look) {
            EXPECT_GE(part.x, 0) << test.Pixel.x;
            for (const Rect& panel : panels) {
                EXPECT_FALSE(part.Overlaps(panel)) << test.Pixel.x;
            }
        }
    }
    // A hidden marker keeps its look at its middle, ready for the frame in which it shows again.
    PutTargetAt(manager->m_Camera->ViewportToWorldPoint({150.0f / 1920, (1080.0f - 370) / 1080, 20}));
    At("Dialog").SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(IsShown("Markers/Quest"));
    EXPECT_LT(Vector2::Distance(CentreOf("Markers/Quest/Look"), CentreOf("Markers/Quest")), 1);
    At("Dialog").SetActive(false);
    RunFrames(1);
    EXPECT_GT(Vector2::Distance(CentreOf("Markers/Quest/Look"), CentreOf("Markers/Quest")), 1);
}

TEST_F(MarkersTest, APanelThatItsGroupHasFadedOutIsNoObstacle) {
    const Vector2 onTheMap{150, 1080 - 150};
    const auto putOnTheMap = [&] {
        PutTargetAt(manager->m_Camera->ViewportToWorldPoint({onTheMap.x / 1920, onTheMap.y / 1080, 20}));
    };
    At<WidgetGroup>("Map").SetAlpha(0);
    putOnTheMap();
    List<Rect> map;
    CollectShownAreas(At("Map"), map);
    EXPECT_TRUE(map.empty());
    EXPECT_LT(Vector2::Distance(CentreOf("Markers/Quest/Look"), onTheMap), 1);

    At<WidgetGroup>("Map").SetAlpha(0.2f);
    putOnTheMap();
    EXPECT_GT(Vector2::Distance(CentreOf("Markers/Quest/Look"), onTheMap), 1);
}

TEST_F(MarkersTest, AMarkerAtTheScreensEdgeKeepsItsLookWholeOnTheScreenAndOneBeyondItStaysOut) {
    const Rect screen{0, 0, 1920, 1080};
    // The gap that the look keeps from the edges, and a hair for rounding.
    const Rect inner = screen.Grown(-8 + 0.01f);
    enum class Look { Whole, Cut, Gone };
    struct Case {
        Vector2 Pixel;
        Look Shown;
    };
    const Case cases[]{
        {{1920, 540}, Look::Whole},   // half past the right edge
        {{5, 300}, Look::Whole},      // all but past the left one
        {{1900, 1070}, Look::Whole},  // in the top right corner, the distance above the icon past the top
        {{960, 2}, Look::Whole},      // on the bottom edge
        // Its target just out of sight: the look goes with it, and is not held on the screen.
        {{1935, 540}, Look::Cut},
        {{-10, 300}, Look::Cut},
        {{2000, 540}, Look::Gone},  // wholly past the right edge
    };
    for (const Case& test : cases) {
        PutTargetAt(manager->m_Camera->ViewportToWorldPoint({test.Pixel.x / 1920, test.Pixel.y / 1080, 20}));
        EXPECT_LT(Vector2::Distance(CentreOf("Markers/Quest"), test.Pixel), 1) << test.Pixel.x;
        List<Rect> look;
        CollectShownAreas(At("Markers/Quest/Look"), look);
        ASSERT_EQ(look.size(), 2u) << "the icon and the distance";
        if (test.Shown == Look::Cut) {
            List<Rect> drawn;
            CollectDrawnAreas(At("Markers/Quest/Look"), drawn);
            const Rect whole = Enclosing(drawn);
            EXPECT_TRUE(whole.Overlaps(screen) && !(screen.Contains(whole.Min()) && screen.Contains(whole.Max())))
                << test.Pixel.x;
        }
        for (const Rect& part : look) {
            if (test.Shown == Look::Whole) {
                EXPECT_TRUE(inner.Contains(part.Min()) && inner.Contains(part.Max()))
                    << test.Pixel.x << ", " << test.Pixel.y;
            } else if (test.Shown == Look::Gone) {
                EXPECT_FALSE(part.Overlaps(screen)) << test.Pixel.x;
            }
        }
    }
}

TEST(MarkerClearance, ShiftsALookTheLeastWayIntoItsRoom) {
    const Rect room{0, 0, 1000, 600};
    struct Case {
        Rect Box;
        Vector2 Shift;
    };
    const Case cases[]{
        {{100, 100, 40, 40}, {}},
        {{-15, 100, 40, 40}, {15, 0}},
        {{980, 590, 40, 40}, {-20, -30}},
        // Too tall for the room: its bottom stays in, with what it shows first.
        {{100, -50, 40, 700}, {0, 50}},
    };
    for (const Case& test : cases) {
        const Vector2 shift = ShiftInside(test.Box, room);
        EXPECT_TRUE(shift.Approximately(test.Shift)) << shift.x << ", " << shift.y;
    }
}

TEST(MarkerClearance, TakesTheShortestWayOffEveryPanelThatStaysOnTheScreen) {
    const Rect screen{0, 0, 1000, 1000};
    const Rect map{0, 600, 300, 300};
    const Rect objective{0, 500, 400, 80};
    const Rect feed{0, 380, 250, 110};
    struct Case {
        Rect Box;
        List<Rect> Obstacles;
        Vector2 Shift;
    };
    const Case cases[]{
        {{100, 100, 40, 40}, {map, objective, feed}, {}},
        // Left would be shorter, but off the screen.
        {{10, 500, 40, 40}, {{0, 480, 300, 100}}, {0, -60}},
        // Up and down each lead onto another panel; the way round the narrower one is shortest.
        {{100, 520, 40, 40}, {map, objective, feed}, {150, -60}},
        // Half past the top, it may come into the screen, but not slip past its side.
        {{30, 950, 40, 80}, {{20, 900, 300, 100}}, {0, -130}},
    };
    for (const Case& test : cases) {
        const Vector2 shift = ShiftClearOf(test.Box, test.Obstacles, screen);
        EXPECT_TRUE(shift.Approximately(test.Shift)) << shift.x << ", " << shift.y;
    }
}

TEST_F(MarkersTest, ASearchsMarkerOverAPanelComesDownTowardItsTargetOrHidesButNeverFloatsBesideIt) {
    const char* const view = "Markers/Marker(Clone)";
    std::unique_ptr<TargetMark> mark = CoreLinks::Get().AddTargetMark("Kill");
    mark->SetTarget(target);
    const auto putTargetOnScreenAt = [&](Vector2 pixel) {
        PutTargetAt(manager->m_Camera->ViewportToWorldPoint({pixel.x / 1920, pixel.y / 1080, 20}));
    };
    List<Rect> panels;
    CollectShownAreas(At("Map"), panels);
    CollectShownAreas(At("Objective"), panels);
    const auto liesOnAPanel = [&] {
        List<Rect> look;
        CollectShownAreas(At(std::string(view) + "/Look"), look);
        return std::ranges::any_of(look, [&](const Rect& part) {
            return std::ranges::any_of(panels, [&](const Rect& panel) { return part.Overlaps(panel); });
        });
    };

    // He stands below the objective, and his marker floats over its words: the look comes down off them, on the way
    // to him, rather than aside to the end of the line.
    const Vector2 belowTheWords{150, 1080 - 480};
    putTargetOnScreenAt(belowTheWords);
    const Vector2 marker = CentreOf(view);
    ASSERT_GT(marker.y, 1080 - 432) << "the marker stands over the objective";
    const Vector2 look = CentreOf(std::string(view) + "/Look");
    EXPECT_TRUE(IsShown(std::string(view) + "/Look"));
    EXPECT_FALSE(liesOnAPanel());
    EXPECT_NEAR(look.x, belowTheWords.x, 1);
    EXPECT_LT(look.y, marker.y - 1);
    EXPECT_GE(look.y, belowTheWords.y - 1);

    // Where he himself stands on the objective's words, his marker does not show, as he does not.
    putTargetOnScreenAt({150, 1080 - 370});
    EXPECT_FALSE(IsShown(std::string(view) + "/Look"));
    // In the open it shows over him again.
    putTargetOnScreenAt({960, 540});
    EXPECT_TRUE(IsShown(std::string(view) + "/Look"));
    EXPECT_LT(Vector2::Distance(CentreOf(std::string(view) + "/Look"), CentreOf(view)), 1);
}

TEST_F(MarkersTest, ASearchsMarkerShowsWhileItsTargetIsActiveAndGoesWithTheSearch) {
    const char* const view = "Markers/Marker(Clone)";
    std::unique_ptr<TargetMark> mark = CoreLinks::Get().AddTargetMark("Kill");
    PutTargetAt({0, 0, 20});
    EXPECT_FALSE(IsShown(view));

    mark->SetTarget(target);
    RunFrames(1);
    EXPECT_TRUE(IsShown(view));

    target.GetObject().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(IsShown(view));

    mark.reset();
    EXPECT_ANY_THROW(manager->AddDinamicMark(target, "Unknown"));
    RunFrames(1);
    EXPECT_EQ(At("Markers").GetTransform().ChildCount(), 1);
}

}  // namespace Game::GlobalComponent

namespace Game::Quests {

/// Which way a tip shows on the screen of an eye that looks along `sight`: degrees clockwise from straight up.
float DrawnDegrees(Vector3 tip, Vector3 sight) {
    const Vector3 right = Vector3::Cross(Vector3::Up, Vector3::ProjectOnPlane(sight, Vector3::Up)).Normalized();
    const Vector3 screenUp = Vector3::ProjectOnPlane(Vector3::Up, sight).Normalized();
    return std::atan2(Vector3::Dot(tip, right), Vector3::Dot(tip, screenUp)) * Math::RadiansToDegrees;
}

TEST(QuestArrowTest, TheArrowShowsItsShapeFromEveryViewAndPointsAheadBesideOrBackPastTheHero) {
    const Vector3 north = Vector3::Forward;
    const Vector3 fromTheSouth = Vector3{0, -0.25f, 1}.Normalized();   // the eye behind the arrow, a little above
    const Vector3 fromTheNorth = Vector3{0, -0.25f, -1}.Normalized();  // the eye before it, looking back
    const Vector3 fromTheWest = Vector3{1, -0.2f, 0}.Normalized();
    // Looking south from the north, the viewer's right is the west.
    const auto behindAt = [](float degreesRightOfStraightBehind) {
        return Quaternion::AngleAxis(-degreesRightOfStraightBehind, Vector3::Up) * Vector3::Forward;
    };
    struct Case {
        const char* name;
        Vector3 pointing;
        Vector3 sight;
        bool turnsRight;
        float drawn;  ///< degrees clockwise from straight up on the screen
    };
    const Case cases[] = {
        {"ahead", north, fromTheSouth, true, 0.0f},
        {"ahead on the right", Vector3{1, 0, 1}.Normalized(), fromTheSouth, false, 45.0f},
        {"to the left", north, fromTheWest, true, -90.0f},
        // A target behind the view shows as behind: down the screen past the hero, to its side.
        {"behind, just past the right", behindAt(70), fromTheNorth, true, 110.0f},
        {"behind on the right", behindAt(45), fromTheNorth, false, 135.0f},
        {"behind on the left", behindAt(-45), fromTheNorth, true, -135.0f},
        {"behind and below", (behindAt(-45) + Vector3::Down * 0.5f).Normalized(), fromTheNorth, true, -135.0f},
        // About straight behind it never points down onto the hero, and keeps the side that it showed.
        {"straight behind, showing right", north, fromTheNorth, true, 135.0f},
        {"straight behind, showing left", north, fromTheNorth, false, -135.0f},
        {"nearly straight behind on the left, showing right", behindAt(-10), fromTheNorth, true, 135.0f},
    };
    for (const Case& each : cases) {
        const Quaternion turn = ArrowFacingTheEye(each.pointing, each.sight, each.turnsRight);
        const Vector3 tip = turn * Vector3::Forward;
        const Vector3 face = turn * Vector3::Up;
        // Its length stands well across the line of sight, and its face is turned to the eye.
        EXPECT_GE(Vector3::Cross(tip, each.sight).Length(), Math::Sin(40) - 1e-3f) << each.name;
        EXPECT_GT(Vector3::Dot(face, -each.sight), 0.5f) << each.name;
        EXPECT_NEAR(DrawnDegrees(tip, each.sight), each.drawn, 1.0f) << each.name;
    }
    // Looking straight down, with no way that counts as ahead, it points along the ground at its target.
    const Vector3 tip = ArrowFacingTheEye(north, Vector3::Down) * Vector3::Forward;
    EXPECT_GT(Vector3::Dot(tip, north), 0.99f);
}

TEST(QuestArrowTest, OnTheScreenItPointsAlongTheGroundAsTheViewDrawsIt) {
    // The view from behind the hero, a little above, looking north and down by 8 degrees; the arrow's place on the
    // ground is under him, 3.8 m before the eye and 2.2 m under it.
    const Vector3 eye{0, 2.2f, -3.8f};
    const Quaternion view = Quaternion::Euler(8, 0, 0);
    const auto wayAt = [](float degreesRightOfNorth) {
        return Quaternion::AngleAxis(degreesRightOfNorth, Vector3::Up) * Vector3::Forward;
    };
    const struct {
        const char* name;
        Vector3 under;
        float bearing;
        float least;
        float most;
    } cases[] = {
        {"ahead", {0, 0, 0}, 0, -1, 1},
        // A goal ahead on the right, far or near, reads as ahead and a little right, not as one beside: the ground
        // draws away, but not so steeply that the way lies across the picture.
        {"ahead on the right", {0, 0, 0}, 25, 30, 50},
        {"ahead on the left", {0, 0, 0}, -25, -50, -30},
        {"well to the right", {0, 0, 0}, 60, 65, 85},
        {"beside", {0, 0, 0}, 90, 89, 91},
        {"behind on the right", {0, 0, 0}, 150, 130, 170},
        {"behind", {0, 0, 0}, 180, 179, 181},
        // Aside of the middle, the way ahead leans toward the middle, where the street runs away to.
        {"ahead, the arrow on the left", {-0.6f, 0, 0}, 0, 3, 20},
        {"ahead, the arrow on the right", {0.6f, 0, 0}, 0, -20, -3},
    };
    for (const auto& each : cases) {
        const std::optional<float> heading = HeadingOnTheGround(eye, view, each.under, wayAt(each.bearing));
        ASSERT_TRUE(heading) << each.name;
        const float wrapped = each.bearing >= 180.0f && *heading < 0.0f ? *heading + 360.0f : *heading;
        EXPECT_GE(wrapped, each.least) << each.name;
        EXPECT_LE(wrapped, each.most) << each.name;
    }
    // From straight above it reads as the bare bearing, as a compass does.
    const std::optional<float> fromAbove =
        HeadingOnTheGround({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::Zero, wayAt(40));
    ASSERT_TRUE(fromAbove);
    EXPECT_NEAR(*fromAbove, 40.0f, 0.5f);
    // Ground that the eye does not look down on shows no way: behind the eye, or level with it.
    EXPECT_FALSE(HeadingOnTheGround(eye, view, {0, 0, -6}, wayAt(0)));
    EXPECT_FALSE(HeadingOnTheGround(eye, view, {0, 2.2f, 0}, wayAt(0)));
}

TEST(QuestArrowTest, WhileTheViewSwingsRoundItNeverShowsItsEdge) {
    // The view swings round the hero faster than the arrow turns, a little above him, while his goal lies to the
    // north: a step at a time, the arrow's face stays turned to the eye and its length across the sight, rather than
    // lag edge-on, as a bar over his head. Once the view stops, it comes to point the way.
    const Vector3 north = Vector3::Forward;
    const auto sightAt = [](float degrees) {
        return (Quaternion::AngleAxis(degrees, Vector3::Up) * Vector3{0, -0.25f, 1}).Normalized();
    };
    constexpr float ArrowDegreesAStep = 6.0f;
    constexpr float ViewDegreesAStep = 10.0f;
    Vector3 shown = ArrowFacingTheEye(north, sightAt(0)) * Vector3::Forward;
    bool turnsRight = true;
    for (int step = 1; step <= 60; ++step) {
        const Vector3 sight = sightAt(static_cast<float>(std::min(step, 30)) * ViewDegreesAStep);
        const Vector3 goal = ArrowFacingTheEye(north, sight, turnsRight) * Vector3::Forward;
        turnsRight = Vector3::Dot(goal, Vector3::Cross(Vector3::Up, sight)) >= 0.0f;
        shown = TipTurnedTowards(shown, goal, ArrowDegreesAStep);
        const Quaternion turn = TipFacingTheEye(shown, sight);
        EXPECT_GT(Vector3::Dot(turn * Vector3::Up, -sight), 0.5f) << step;
        EXPECT_GE(Vector3::Cross(turn * Vector3::Forward, sight).Length(), Math::Sin(30)) << step;
        if (step == 60) {
            EXPECT_LT(Vector3::Angle(shown, goal), 0.01f);
        }
    }
}

TEST(QuestArrowTest, ItsShapeChangesOnlyOnceTheHeadingIsWellPastTheTurnToAWayBack) {
    // Seen level from the south, a tip drawn `heading` degrees round from up the screen, to the right.
    const Vector3 sight = Vector3::Forward;
    const auto tipAt = [&](float heading) {
        return Vector3::Cross(Vector3::Up, sight).Normalized() * Math::Sin(heading) + Vector3::Up * Math::Cos(heading);
    };
    constexpr float BackFrom = 112.5f;
    constexpr float Margin = 6.0f;
    const struct {
        float heading;
        bool showedBack;
        bool showsBack;
    } cases[] = {
        {100, false, false},  {115, false, false}, {118, false, false}, {119, false, true},  {140, false, true},
        {140, true, true},    {110, true, true},   {107, true, true},   {106, true, false},  {90, true, false},
        {-115, false, false}, {-119, false, true}, {-110, true, true},  {-106, true, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ShowsAWayBack(tipAt(each.heading), sight, BackFrom, each.showedBack, Margin), each.showsBack)
            << each.heading << (each.showedBack ? " after a way back" : " after a way ahead");
    }
    // A view held about the turn, the heading wobbling a few degrees either side of it, keeps one shape.
    bool showsBack = false;
    int changes = 0;
    for (int step = 0; step < 40; ++step) {
        const bool next =
            ShowsAWayBack(tipAt(BackFrom + (step % 2 == 0 ? -4.0f : 4.0f)), sight, BackFrom, showsBack, Margin);
        changes += next != showsBack ? 1 : 0;
        showsBack = next;
    }
    EXPECT_EQ(changes, 0);
}

}  // namespace Game::Quests
