/*
 * Plays dialogs and feed messages in the running city and checks what the player would read. The
 * helpers look into the dialog box's own text and layout, so a line's typing is judged by which
 * glyphs show after a number of frames. A test says a line, runs frames or taps, then looks again;
 * the feed test lets world time pass instead.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "tests/game/quest/CityTest.h"

using namespace Engine;
using namespace Game;
using DialogSystem::Dialog;
using DialogSystem::DialogManager;
using testing::ElementsAre;
using namespace std::string_literals;

namespace {

class DialogAndFeed : public CityTest {
protected:
    static DialogManager& Dialogs() { return *DialogManager::Instance(); }
    static std::string Shown() { return Dialogs().DialogText->Text(); }
    static const std::vector<PlacedGlyph>& Glyphs() { return Dialogs().DialogText->Layout().Glyphs; }
    /// The characters that can be seen, in the order in which they are set.
    static std::u32string Seen() {
        std::u32string seen;
        for (const PlacedGlyph& glyph : Glyphs()) {
            // A glyph without a tint counts as seen; one tinted to zero alpha is laid out but
            // still waits its turn.
            if (!glyph.Character.Tint || glyph.Character.Tint->a > 0.0f) {
                seen += glyph.Character.Code;
            }
        }
        return seen;
    }
    static void Say(const std::string& name, const std::string& line) {
        Dialogs().StartDialog(Dialog{.DialogName = name, .Replics = {{"Mags", line}}});
    }

    void Tap() {
        Dialogs().Continue();
        RunFrames(1);
    }
};

TEST_F(DialogAndFeed, ALineIsTypedOverThePausedGameAndTakesTwoTapsToSkip) {
    Say("First", "Café au lait");
    // Four frames bring four characters, and é counts as one of them although UTF-8 gives it two
    // bytes.
    RunFrames(4);
    EXPECT_EQ(Seen(), U"Café");

    // The pause is lifted while the dialog is still open; after the first tap, which only
    // completes the line, it must be on again.
    GameplayUtils::ResumeGame();
    Tap();
    EXPECT_EQ(Shown(), "Café au lait");
    EXPECT_TRUE(GameplayUtils::OnPause());

    Tap();
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_TRUE(SceneObject::FindByPath("Canvas/Game"));
}

TEST_F(DialogAndFeed, TypedWordsStandWhereTheWholeLineSetsThem) {
    // Long enough to wrap and to shrink the box's text, with a coloured name that must not show before its turn.
    const std::string line =
        "Listen, kid. <color=action>Vic</color> runs the yard down by the docks, and he owes me "
        "a favour that I mean to call in tonight, before the night shift starts its rounds.";
    Say("Long", line);
    RunFrames(30);
    // A copy, since Glyphs refers to the live layout and the tap below changes it.
    const std::vector<PlacedGlyph> typing = Glyphs();
    const std::u32string seen = Seen();
    ASSERT_GT(seen.size(), 10u);
    // The expected text is 37 characters without the colour tag, so more frames above would need a
    // longer text here.
    EXPECT_EQ(seen, U"Listen, kid. Vic runs the yard down b"s.substr(0, seen.size()));

    Tap();
    const std::vector<PlacedGlyph>& whole = Glyphs();
    ASSERT_EQ(typing.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(typing[i].Pen, whole[i].Pen) << "glyph " << i;
        EXPECT_EQ(typing[i].Size, whole[i].Size) << "glyph " << i;
    }
    EXPECT_EQ(Dialogs().DialogText->Text(), line);
}

TEST_F(DialogAndFeed, DialogsQueueByNameAndEmptyOnesHoldNothingUp) {
    Dialogs().StartDialog(Dialog{.DialogName = "Silent"});
    EXPECT_FALSE(Dialogs().IsPlaying());

    // An empty line has nothing to type, so a single tap ends First. Had the second First been
    // queued, that tap would bring up Dropped, not Kept.
    Say("First", "");
    Say("First", "Dropped");
    Say("Second", "Kept");
    Tap();
    RunFrames(10);
    EXPECT_EQ(Shown(), "Kept");
    Tap();
    EXPECT_FALSE(Dialogs().IsPlaying());
}

TEST_F(DialogAndFeed, TheFeedWaitsForTheHudAndShowsThreeLinesAtMost) {
    LetTheFeedEmpty();
    InGameLogManager& feed = *InGameLogManager::Instance();
    feed.StartTextPosition->GetObject().SetActive(false);
    for (const char* seconds : {"1", "2", "3", "4"}) {
        feed.RegisterNewMessage(MessageType::AddQuestTime, seconds);
    }
    // Braces in a quest's name must come out as they are, not as a place to fill in.
    feed.RegisterNewMessage(MessageType::QuestFailed, "Rescue {0}");
    world.RunFor(1.0f);
    EXPECT_THAT(feed.ShownTexts(), testing::IsEmpty());

    feed.StartTextPosition->GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(feed.ShownTexts(), ElementsAre("+1 seconds"));
    // Five messages were waiting: after five show times the last is up, and those for 1 and 2 are
    // gone.
    world.RunFor(5 * feed.StartedShowTime);
    EXPECT_THAT(feed.ShownTexts(), ElementsAre("+3 seconds", "+4 seconds", "'Rescue {0}' failed!"));
    world.RunFor(feed.MessageLifeTime);
    EXPECT_THAT(feed.ShownTexts(), testing::IsEmpty());
}

}  // namespace
