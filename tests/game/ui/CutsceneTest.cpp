/*
 * Plays a story of two frames and ends its steps by hand to see when the manager moves on,
 * finishes or gives up. The first frame waits only for its main step, while the second needs both
 * of its steps within 2 seconds. The HUD is hidden meanwhile and must return either way.
 */
#include "engine/ui/Picture.h"
#include "game/ui/cutscenes/Cutscene.h"
#include "game/ui/cutscenes/CutsceneManager.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;

namespace Game::GlobalComponent {

class CutsceneTest : public InterfaceTest {
protected:
    CutsceneTest() {
        Show(R"({
            "Panels": {"components": {
                "MenuPanelManager": {"FirstOpen": "Hud"},
                "CutscenePanel": {"CutsceneAnimator": "Cinema", "mainAnimator": "Hud", "MenuManager": "."}}},
            "Hud": {"components": {"Animator": {}}},
            "Cinema": {"active": false, "components": {"Animator": {}, "Picture": {}}},
            "Story": {"components": {"CutsceneManager": {"Scenes": [
                {"Scenes": ["Shot", "Walk"], "EndMainAction": true},
                {"Scenes": ["Fade", "Wave"], "Time": 2}]}}},
            "Shot": {"components": {"Cutscene": {}}},
            "Walk": {"components": {"Cutscene": {"IsMainAction": true}}},
            "Fade": {"components": {"AnimatePanel": {"TimeOut": 1, "Speed": 20}}},
            "Wave": {"components": {"Cutscene": {}}}})");
        // Counts instead of flags, so that a callback that came twice would show.
        At<CutsceneManager>("Story").Init([this] { ++ends; }, [this] { ++abortions; });
    }

    int ends = 0;
    int abortions = 0;
};

TEST_F(CutsceneTest, AFrameEndsWithItsMainStepOrElseWithItsLast) {
    EXPECT_FALSE(At("Hud").IsActive());
    At<Cutscene>("Walk").EndScene(true);
    EXPECT_FALSE(At<Cutscene>("Shot").IsPlaying);

    // Wave ends at once, but Fade still has its timeout of 1 second to run, so the story is not
    // over after 0.9 seconds.
    At<Cutscene>("Wave").EndScene(true);
    world.RunFor(0.9f);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(At<Picture>("Cinema").Color.a, 0.95f);

    world.RunFor(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(abortions, 0);
    EXPECT_TRUE(At("Hud").IsActive());
    EXPECT_EQ(At<Picture>("Cinema").Color, Color::Clear);
}

TEST_F(CutsceneTest, AFrameThatOutlastsItsTimeGivesEverythingUp) {
    // Wave is never ended here, so the second frame is still waiting when its 2 seconds run out.
    At<Cutscene>("Walk").EndScene(true);
    world.RunFor(2.1f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(abortions, 1);
    EXPECT_FALSE(At<Cutscene>("Wave").IsPlaying);
    EXPECT_TRUE(At("Hud").IsActive());
}

}  // namespace Game::GlobalComponent
