/*
 * Checks the HUD's small widgets from the outside: a test builds a widget tree from JSON, drives
 * it with keys, touches, calls and frames, then reads back texts, areas, opacities and active
 * states. The frame counts agree with the times in the JSON at sixty frames a second, so a changed
 * duration or delay needs its counts worked out again. Some tests set the time scale to 0 first,
 * to show that a widget runs on in a pause. The head bar tests need no scene and check plain
 * functions on numbers.
 */
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/displays/DangerIndicator.h"
#include "game/ui/displays/HitDirectionIndicator.h"
#include "game/ui/displays/UIDescriptor.h"
#include "game/ui/effects/FrameAnimations.h"
#include "game/ui/effects/TextValueCountTo.h"
#include "game/ui/effects/UIColorEffects.h"
#include "game/ui/panels/PresentationUIComponent.h"
#include "game/ui/views/BossView.h"
#include "game/ui/views/HeadBarSpacing.h"
#include "game/ui/views/WorldStatBar.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;

namespace Game::UI {

using HudWidgetsTest = InterfaceTest;

// The arc tells where the blow came from as the view sees it, whichever way the hero himself faces: for a view turned
// round to his front, one who stands behind him on his left is beyond him and on the right of the screen.
TEST_F(HudWidgetsTest, TheHitArcPointsWhereTheAttackerStandsAsTheViewSees) {
    struct Case {
        float viewYaw;
        float viewPitch;   // looking down
        Vector3 attacker;  // the hero stands at the origin
        float degrees;     // clockwise from straight up on the screen
    };
    // At yaw 90 the view looks along +x and has -z on its right, so an attacker at (-3, 0, -3) is
    // 3 behind and 3 to the right: 135 degrees. The roof case must give the same 45 as the level
    // one, since neither the attacker's height nor the view's pitch may bend the arc.
    const Case cases[] = {
        {0.0f, 0.0f, {0.0f, 0.0f, 5.0f}, 0.0f},       // ahead
        {0.0f, 0.0f, {5.0f, 0.0f, 0.0f}, 90.0f},      // right
        {0.0f, 0.0f, {-3.0f, 0.0f, -3.0f}, -135.0f},  // behind and left
        {180.0f, 0.0f, {-3.0f, 0.0f, -3.0f}, 45.0f},  // the same man, the view turned to the hero's front
        {90.0f, 0.0f, {-3.0f, 0.0f, -3.0f}, 135.0f},
        {180.0f, 30.0f, {-3.0f, 8.0f, -3.0f}, 45.0f},  // up on a roof, with the view looking down
    };
    Transform& view = Spawn("{}").GetTransform();
    for (const Case& hit : cases) {
        SCOPED_TRACE(fmt::format("yaw {} attacker {} {}", hit.viewYaw, hit.attacker.x, hit.attacker.z));
        view.SetEulerAngles({hit.viewPitch, hit.viewYaw, 0.0f});
        EXPECT_NEAR(HitDirectionIndicator::AngleOnScreen(view, Vector3::Zero, hit.attacker), hit.degrees, 0.5f);
    }
}

TEST_F(HudWidgetsTest, TheBackKeyClosesOnlyTheTopWindow) {
    const std::string window = R"({"active": false, "components": {"BackButton": {},
        "Button": {"Clicked": [{"target": ".", "method": "SetActive", "argument": false}]}}})";
    // Both windows come from the one text, as {0} is used twice. Its own braces need no doubling,
    // because fmt does not parse its arguments.
    Show(fmt::format(R"({{"Top": {0}, "Below": {0}}})", window));
    At("Below").SetActive(true);
    // Top is opened last, so the first press must close it and leave Below for the second.
    At("Top").SetActive(true);

    Key("Escape", true);
    Key("Escape", false);
    EXPECT_FALSE(At("Top").IsActive());
    EXPECT_TRUE(At("Below").IsActive());
    Key("Escape", true);
    EXPECT_FALSE(At("Below").IsActive());
}

TEST_F(HudWidgetsTest, AHeldButtonRepeatsAfterASecondEvenInAPause) {
    Show(
        R"({"More": {"components": {"Button": {}, "ButtonRepeat": {"m_RepeatRetriggerIntervalCurve": [[0, 0.25]]}}}})");
    int clicks = 0;
    At<Button>("More").Clicked.Connect([&] { ++clicks; });
    Time::SetScale(0);

    Down(CentreOf("More"));
    // 54 frames are 0.9 s, short of the first repeat. By frame 84, or 1.4 s, there have been two:
    // at 1 s, and 0.25 s later as the flat curve sets.
    RunFrames(54);
    EXPECT_EQ(clicks, 0);
    RunFrames(30);
    EXPECT_EQ(clicks, 2);
    Up(CentreOf("More"));
    RunFrames(60);
    // Letting go adds one click, and the full second after it adds no more, so the repeating has
    // stopped.
    EXPECT_EQ(clicks, 3);
}

TEST_F(HudWidgetsTest, ACountRisesFromAnyTextAndEndsExactlyOnItsGoal) {
    Show(R"({"Sum": {"components": {"Label": {"Text": "n/a"}, "TextValueCountTo": {"text": "."}}}})");
    At<TextValueCountTo>("Sum").newValueTo(1000, 1.005f, 0);
    // The label starts as "n/a", on which std::stoi would throw, so the count gets a few frames to
    // put a number there first.
    RunFrames(5);
    int shown = 0;
    for (int frame = 0; frame < 65; ++frame) {
        const int next = std::stoi(At<Label>("Sum").Text());
        EXPECT_GE(next, shown);
        shown = next;
        RunFrames(1);
    }
    // The last reading is taken 69 frames after the start, and must be the goal itself, neither
    // short of it nor past it.
    EXPECT_EQ(shown, 1000);
}

TEST_F(HudWidgetsTest, ShineAndPulseGoOnInAPauseAndTheMaterialIsGivenBack) {
    Show(R"({"Gem": {"components": {"Picture": {}, "UIColorShine": {"m_Shader": "WidgetShine"},
                "ShineAnimation": {"m_UIColorShine": ".", "animCurve": [[0, 0], [1, 1]]},
                "ScaleFx": {"loop": true, "duration": 0.5, "endScaleValue": 2}}},
             "Bare": {"components": {"UIColorBlackWhite": {"m_Shader": "WidgetGrey"}}}})");
    Time::SetScale(0);
    RunFrames(29);
    // After 29 frames, about half a second, the shine is halfway along its one-second curve while
    // the scale has just reached its end value of 2. Thirty frames later the scale is back at 1,
    // so the loop runs there and back rather than jumping.
    EXPECT_NEAR(At<Picture>("Gem").Material->GetFloat("_ShineLocation"), 0.5f, 0.05f);
    EXPECT_NEAR(At("Gem").GetTransform().LocalScale().x, 2, 0.1f);
    RunFrames(30);
    EXPECT_NEAR(At("Gem").GetTransform().LocalScale().x, 1, 0.1f);

    At("Gem").SetActive(false);
    // No frame runs after the switch-off, so the material must be given back at once. Bare has no
    // Picture to colour, and its effect turns itself off.
    EXPECT_FALSE(At<Picture>("Gem").Material);
    EXPECT_FALSE(At<UIColorBlackWhite>("Bare").IsEnabled());
}

TEST_F(HudWidgetsTest, DangerPulsesUntilItIsOver) {
    Show(R"({"Overlays": {"extends": "ui/hud/Overlays"}})");
    // Held by reference, so that each check below reads the opacity of that moment. It is low at
    // 0.6 s and 1.8 s, and high at 1.2 s and 2.4 s.
    const float& opacity = At<Picture>("Overlays/Danger").Opacity;
    DangerIndicator::Instance()->Activate();
    for (int pulse = 0; pulse < 2; ++pulse) {
        world.RunFor(0.6f);
        EXPECT_LT(opacity, 0.3f);
        world.RunFor(0.6f);
        EXPECT_GT(opacity, 0.85f);
    }
    DangerIndicator::Instance()->Deactivate();
    EXPECT_FALSE(At("Overlays/Danger").IsActive());
}

TEST_F(HudWidgetsTest, TheTooltipOpensTowardsTheMiddleAndOutlivesItsItem) {
    Show(R"({"Overlays": {"extends": "ui/hud/Overlays"},
             "Low": {"components": {"Widget": {"Anchor": "BottomLeft", "Size": [100, 100]}}},
             "High": {"components": {"Widget": {"Anchor": "TopRight", "Size": [100, 100]}}}})");
    UIDescriptor::Instance()->ShowInfo(At<Widget>("Low"), "Low", 1);
    RunFrames(30);
    // An item in the bottom left corner gets the box up and to the right, corner to corner; one in
    // the top right gets it down and to the left.
    EXPECT_LT(Vector2::Distance(AreaOf("Overlays/Tooltip/Box").Min(), AreaOf("Low").Max()), 1);

    UIDescriptor::Instance()->ShowInfo(At<Widget>("High"), "High", 1);
    RunFrames(1);
    EXPECT_LT(Vector2::Distance(AreaOf("Overlays/Tooltip/Box").Max(), AreaOf("High").Min()), 1);
    Destroy(At("High"));
    // The box is still open 51 frames after the second call, which is 81 after the first, so the
    // second call has started the time afresh. By frame 66 it has closed, though its item is long
    // gone.
    RunFrames(50);
    EXPECT_TRUE(At("Overlays/Tooltip/Box").IsActive());
    RunFrames(15);
    EXPECT_FALSE(At("Overlays/Tooltip/Box").IsActive());
}

TEST_F(HudWidgetsTest, TheBossBarShakesOnlyForAHit) {
    Show(
        R"({"Boss": {"components": {"Slider": {},
                          "BossView": {"m_Slider": ".", "m_Holder": "./Holder", "m_OffsetX": [[0, 8]]}},
                      "children": {"Holder": {"components": {"Widget": {"Size": [400, 40]}}}}}})");
    // Each call starts from the health that the last one left, so the order of the checks matters.
    // The offset curve is a flat 8, which makes a shake in progress read as exactly 8.
    const auto offsetAfter = [&](float health, int frames) {
        At<Mission::BossView>("Boss").SetSliderValue(health);
        RunFrames(frames);
        return At("Boss/Holder").GetTransform().LocalPosition().x;
    };
    EXPECT_EQ(offsetAfter(1, 2), 0);
    EXPECT_EQ(offsetAfter(0.99f, 2), 8);
    // Seventy frames after the hit the shake is over and the holder is back at 0, although the
    // curve itself never falls.
    EXPECT_EQ(offsetAfter(0.5f, 70), 0);
}

TEST_F(HudWidgetsTest, PanelsWaitSlideInAndGiveWayToWindows) {
    Show(R"({"Card": {"components": {"Widget": {"Size": [100, 100]}, "WidgetGroup": {},
                "PresentationUIComponent": {
                    "m_Config": {"config": {"axis": "Y", "deltaPosition": 200, "animationSpeed": 2}}}}},
             "Controls": {"components": {"WidgetGroup": {}, "UIPanelHide": {"m_ObservObjects": ["Card"]}}}})");
    At<PresentationUIComponent>("Card").SetActivationDelay(0.3f);
    // The delay of 0.3 s is 18 frames, so at 17 the card is still unseen. Controls has given way
    // already: it goes by the card being active, not by its being visible.
    RunFrames(17);
    EXPECT_EQ(At<WidgetGroup>("Card").Alpha(), 0);
    EXPECT_EQ(At<WidgetGroup>("Controls").Alpha(), 0);
    EXPECT_FALSE(At<WidgetGroup>("Controls").Blocks);
    RunFrames(15);
    // About 14 frames of sliding at speed 2 cover nearly half of the 200, which leaves the card
    // some 100 above its resting place at 540.
    EXPECT_NEAR(CentreOf("Card").y, 540 + 100, 25);
    RunFrames(20);
    EXPECT_EQ(CentreOf("Card").y, 540);

    At("Card").SetActive(false);
    RunFrames(35);
    EXPECT_EQ(At<WidgetGroup>("Controls").Alpha(), 1);
    EXPECT_TRUE(At<WidgetGroup>("Controls").Blocks);
}

TEST_F(HudWidgetsTest, ASheetRunsFromLeftToRightAndTopToBottom) {
    const SceneObject& fire =
        Spawn(R"({"components": {"MeshRenderer": {}, "sprite_sheet": {"_uvTieX": 4, "_uvTieY": 2}}})");
    RunFrames(33);
    // One column of four is a quarter of the texture's width. The standard material must keep its
    // scale of one, as the sheet's tiling belongs on the renderer's own material and would
    // otherwise show on others.
    EXPECT_EQ(fire.Find<MeshRenderer>()->Material->TextureOffset, Vector2(0.25f, 0));
    EXPECT_EQ(Material::Standard().TextureScale, Vector2::One);
}

TEST_F(HudWidgetsTest, FramesFollowOneAnotherAndStartOver) {
    Show(R"({"Gif": {"components": {"Picture": {}, "GifAnimator": {"m_TargetImage": ".", "m_Images": [
        {"Frame": {"class": "IconSprite", "Icon": "star"}, "Delay": 0.5},
        {"Frame": {"class": "IconSprite", "Icon": "bolt"}, "Delay": 0.25}]}}}})");
    const GifAnimator& gif = At<GifAnimator>("Gif");
    // Frames from the start, and the picture then shown: the last one is followed by the first, a frame later.
    int ran = 0;
    for (const auto& [frames, shown] : {std::pair{6, 0}, {36, 1}, {54, 0}, {84, 1}}) {
        // The counts run from the start, so exchange hands back the old total and only the
        // difference is run: 6, 30, 18 and 30 frames. The picture changes at about 30, 45 and 75,
        // well between the checks.
        RunFrames(frames - std::exchange(ran, frames));
        EXPECT_EQ(At<Picture>("Gif").Sprite, gif.m_Images[shown].Frame) << frames;
    }
}

TEST_F(HudWidgetsTest, AWorldBarShowsOnlyAPartlyFullStat) {
    Show(
        R"({"Bar": {"components": {"WorldStatBar": {"SpriteFrontTrf": "./Front"}},
                     "children": {"Front": {"components": {"Label": {}}}}}})");
    for (const float health : {200.0f, 50.0f, 0.0f}) {
        At<WorldStatBar>("Bar").Setup(200, health);
        EXPECT_EQ(At("Bar/Front").IsActive(), health == 50) << health;
    }
    // The text and scale are those of the 50 out of 200, a quarter. The later call with 0 only hid
    // the bar and left them as they were.
    EXPECT_EQ(At<Label>("Bar/Front").Text(), "25/100");
    EXPECT_EQ(At("Bar/Front").GetTransform().LocalScale().x, 0.25f);
}

TEST(HeadBarSpacingTest, ABarIsShownNoWiderThanTheMostNorNarrowerThanTheLeast) {
    for (const auto& [natural, expected] : {std::pair{300.0f, 90.0f}, {30.0f, 60.0f}, {75.0f, 75.0f}}) {
        // The function returns a factor, not a width: 300 needs 0.3 to come down to 90, 30 needs 2
        // to reach 60, and 75 keeps 1.
        EXPECT_FLOAT_EQ(natural * ScaleWithinPixels(natural, 60, 90), expected) << natural;
    }
}

// Only a bar that some of lies between the near and far planes can be drawn, and so lie on the HUD; one that faces the
// camera reaches its width and height from its centre, no farther.
TEST(HeadBarSpacingTest, ABarMayBeDrawnOnlyBetweenTheNearAndFarPlanes) {
    const struct {
        float Depth;
        bool MayBeDrawn;
    } cases[]{{6.0f, true}, {-0.5f, true}, {-1.2f, false}, {-190.0f, false}, {450.5f, true}, {452.0f, false}};
    for (const auto& [depth, mayBeDrawn] : cases) {
        // A centre outside the planes does not rule a bar out. From -0.5 a reach of the width
        // alone, 1.12, comes to 0.62, past the near plane at 0.3; from -1.2 even width and height
        // together come only to 0.18.
        EXPECT_EQ(MayBeDrawn({{0.4f, 0.1f, depth}, 1.12f, 0.26f}, 0.3f, 450.0f), mayBeDrawn) << depth;
    }
}

TEST(HeadBarSpacingTest, AFartherBarClimbsAboveTheNearerOnesThatItWouldCover) {
    constexpr float Width = 1.12f;
    constexpr float Height = 0.26f;
    const auto bar = [](float x, float y, float z) { return HeadBarInView{{x, y, z}, Width, Height}; };
    // The top of a bar on the screen, at one metre from the eye.
    const auto top = [](const HeadBarInView& bar, float lift) {
        return (bar.centre.y + lift + Height / 2) / bar.centre.z;
    };
    const auto bottom = [](const HeadBarInView& bar, float lift) {
        return (bar.centre.y + lift - Height / 2) / bar.centre.z;
    };

    // Two fighters side by side, the second a little farther: the nearer stays, the farther rises clear of it.
    const std::vector<HeadBarInView> brawl = {bar(0.3f, 0, 6.5f), bar(0, 0, 6)};
    // The lifts come back in the order of the input, whatever the depths, so lifts[0] belongs to
    // the farther bar. The nearer one's top is drawn at 0.13 / 6, about 0.022, and the farther one
    // needs a lift of over 0.27 for its bottom to pass that.
    std::vector<float> lifts = LiftsThatSeparate(brawl);
    EXPECT_GT(lifts[0], 0.0f);
    EXPECT_EQ(lifts[1], 0.0f);
    EXPECT_GT(bottom(brawl[0], lifts[0]), top(brawl[1], 0));

    // A third behind both climbs above the one that has already climbed.
    const std::vector<HeadBarInView> three = {bar(0, 0, 6), bar(0.2f, 0, 7), bar(-0.2f, 0, 8)};
    lifts = LiftsThatSeparate(three);
    EXPECT_EQ(lifts[0], 0.0f);
    // The second bar must rise by about 0.28 to clear the first, which puts its top at about 0.059
    // on the screen; the third then needs some 0.60, not just enough to clear the first.
    EXPECT_GT(bottom(three[2], lifts[2]), top(three[1], lifts[1]));
    EXPECT_GT(bottom(three[1], lifts[1]), top(three[0], 0));

    // A bar in front of the quest's flag climbs clear of it, and so does a farther one, above the first.
    const HeadBarInView flag{{0.1f, 0.02f, 1.0f}, 0.05f, 0.05f};
    lifts = LiftsThatSeparate(brawl, {flag});
    // The flag stands at a depth of one metre, so its top, 0.045, needs no dividing. To clear it
    // the bar at 6 m must rise by more than 0.40, though it is the nearest bar.
    EXPECT_GT(bottom(brawl[1], lifts[1]), (flag.centre.y + flag.height / 2));
    EXPECT_GT(bottom(brawl[0], lifts[0]), top(brawl[1], lifts[1]));

    // Bars apart on the screen, and a bar behind the camera, stay where they are.
    for (const auto& apart : {std::vector{bar(-2, 0, 6), bar(2, 0, 6.5f)}, std::vector{bar(0, 0, 6), bar(0, 0, -6)},
                              std::vector{bar(0, 0, 6), bar(0, 2, 6.5f)}}) {
        // Divided by its depth of -6, the bar behind the camera would seem to lie right on the one
        // in front, so depth has to be checked before places are compared.
        EXPECT_EQ(LiftsThatSeparate(apart), (std::vector<float>{0, 0})) << apart[1].centre.x << apart[1].centre.z;
    }
}

}  // namespace Game::UI

namespace Game::UI {

TEST_F(HudWidgetsTest, TheNorthBadgeStandsOnTheScreenOutsideTheMapWhoseRimArrowsWouldGoUnderIt) {
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The size is set before Show, so that the Hud is laid out for this screen.
        Screen::SetSize(Math::RoundToInt(screen.x), Math::RoundToInt(screen.y));
        Show(R"({"Hud": {"extends": "ui/hud/Hud", "children": {
            "Vitals": {"active": false}, "Shortcuts": {"active": false}, "Wallet": {"active": false},
            "LevelUp": {"active": false}}}})");
        const Rect map = AreaOf("Hud/MiniMap/View");
        const Rect north = AreaOf("Hud/MiniMap/North");
        // The map's centre clamped into the badge's rectangle is the badge's nearest point to it.
        // Half the map's width is taken as the radius of a round map, so the badge may stand in a
        // corner of the map's square but not inside the circle.
        const Vector2 nearest = Vector2::Max(north.Min(), Vector2::Min(map.Center(), north.Max()));
        EXPECT_GE(Vector2::Distance(nearest, map.Center()), map.width / 2) << screen.x;
        EXPECT_LE(north.Max().y, screen.y) << screen.x;
        // This pass's Hud is switched off before the next pass shows another of the same name.
        canvas->SetActive(false);
    }
}

}  // namespace Game::UI
