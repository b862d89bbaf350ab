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

namespace {

class DialogAndFeed : public CityTest {
protected:
    static DialogManager& Dialogs() { return *DialogManager::Instance(); }
    static std::string Shown() { return Dialogs().DialogText->Text(); }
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
    RunFrames(4);
    EXPECT_EQ(Shown(), "Café");

    GameplayUtils::ResumeGame();
    Tap();
    EXPECT_EQ(Shown(), "Café au lait");
    EXPECT_TRUE(GameplayUtils::OnPause());

    Tap();
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_TRUE(SceneObject::FindByPath("Canvas/Game"));
}

TEST_F(DialogAndFeed, DialogsQueueByNameAndEmptyOnesHoldNothingUp) {
    Dialogs().StartDialog(Dialog{.DialogName = "Silent"});
    EXPECT_FALSE(Dialogs().IsPlaying());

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
    feed.RegisterNewMessage(MessageType::QuestFailed, "Rescue {0}");
    world.RunFor(1.0f);
    EXPECT_THAT(feed.ShownTexts(), testing::IsEmpty());

    feed.StartTextPosition->GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(feed.ShownTexts(), ElementsAre("+1 seconds"));
    world.RunFor(5 * feed.StartedShowTime);
    EXPECT_THAT(feed.ShownTexts(), ElementsAre("+3 seconds", "+4 seconds", "'Rescue {0}' failed!"));
    world.RunFor(feed.MessageLifeTime);
    EXPECT_THAT(feed.ShownTexts(), testing::IsEmpty());
}

}  // namespace
