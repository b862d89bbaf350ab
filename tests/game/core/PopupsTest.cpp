/*
 * Opens popups on a paused screen and checks who holds the masks, how the reward cells appear,
 * what the buttons pay and how text is typed out. The fixture puts a plain popup beside the
 * shipped reward popup, so that the masks can pass between two of them. Opening and closing the
 * reward popup is animated, so the tests wait a second before they look at the result or tap a
 * button.
 */
#include "engine/ui/Label.h"
#include "game/core/popups/ItemReward.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/popups/PopupReward.h"
#include "game/core/utilities/Helper.h"
#include "tests/support/InterfaceTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace Game::PopupTests {

/// A modal popup without animation, which counts the times that it came to the top.
struct PlainPopup final : BasePopup {
    void OnActiveInHierarchy() override { ++TimesOnTop; }
    int TimesOnTop = 0;
};
REGISTER_CLASS(PlainPopup);

class PopupsTest : public InterfaceTest {
protected:
    PopupsTest() {
        canvas = Spawn(R"({"extends": "ui/PopupLayer",
                           "children": {"Plain": {"components": {"Widget": {}, "PlainPopup": {}}}}})");
        // The whole fixture runs in a pause. An animation that followed scaled time would stand
        // still here and never reach the state that a test waits for.
        Time::SetScale(0.0f);
    }

    PlainPopup& OpenPlain() {
        SceneObject& popup = PopupManager::Instance()->CreatePopup("Plain");
        popup.SetActive(true);
        return *popup.Find<PlainPopup>();
    }

    /// The name of the popup that shows the masks behind it; empty when none does.
    static std::string MaskHolder() {
        // The masks are moved into the popup that they serve, so the mask's parent tells who holds
        // them.
        const Ref<SceneObject> mask = SceneObject::FindByPath("Mask");
        return mask ? mask->GetTransform().Parent()->GetObject().Name() : "";
    }

    const List<RewardInfo> rewards{{CurrencyType::gem, 150}, {CurrencyType::coin, 20}};
};

TEST_F(PopupsTest, TheMasksFollowTheTopModalPopupAndGoWithTheLast) {
    EXPECT_FALSE(At("Plain").IsActive());
    PlainPopup& plain = OpenPlain();
    EXPECT_EQ(MaskHolder(), "Plain");

    PopupReward::Show(rewards, {});
    EXPECT_EQ(MaskHolder(), "PopupReward");
    // The first child lies beneath its siblings, so the mask must be at 0; further on it would
    // cover the popup's own content.
    EXPECT_EQ(At("PopupReward/MaskClose").GetTransform().SiblingIndex(), 0);

    PopupReward::Dissmiss();
    // The reward popup needs time to fade before it is switched off. The plain one has no
    // animation, so below the masks are gone as soon as it hides.
    world.RunFor(1.0);
    EXPECT_EQ(MaskHolder(), "Plain");
    EXPECT_GT(plain.TimesOnTop, 0);
    EXPECT_FALSE(At("PopupReward").IsActive());

    plain.Hide();
    EXPECT_EQ(MaskHolder(), "");
}

TEST_F(PopupsTest, RewardCellsAppearOneAfterAnotherInAPause) {
    PopupReward::Show(
        rewards, {}, [] {}, true);
    const PopupReward& popup = *PopupReward::Instance;
    const auto widthOf = [&](int cell) { return popup.itemRewards[cell]->GetTransform().LocalScale().x; };
    EXPECT_EQ(popup.bgScale->LocalScale().x, 0.25f);
    EXPECT_FALSE(popup.objButtonX2Reward->IsActive());
    // Two rewards fill cells 0 and 1, so the cell at index 2 is switched off.
    EXPECT_FALSE(popup.itemRewards[2]->GetObject().IsActive());

    // Cell 0 has not started at 0.45 seconds and is full at 0.68, when cell 1 is still at nothing;
    // by 0.93 that one is full as well.
    world.RunFor(0.45);
    EXPECT_EQ(widthOf(0), 0.0f);
    world.RunFor(0.23);
    EXPECT_EQ(widthOf(0), 1.0f);
    EXPECT_EQ(widthOf(1), 0.0f);
    world.RunFor(0.25);
    EXPECT_EQ(widthOf(1), 1.0f);
    EXPECT_EQ(popup.itemRewards[0]->txtNumber->Text(), "Gem: <color=#EEB55E>+150</color>");
}

TEST_F(PopupsTest, ADoubleTapPaysOnceAlthoughTheMasksHaveMovedOn) {
    std::string paid;
    // With a popup underneath, the masks go back to it as soon as the first tap starts the
    // closing. They no longer stand in the way of the next taps, so the reward popup must refuse
    // those itself.
    OpenPlain();
    PopupReward::Show(
        rewards, [&] { paid += "claim"; }, [&] { paid += "double"; });
    world.RunFor(1.0);
    for (const char* button : {"Claim", "Claim", "Double"}) {
        Tap(fmt::format("PopupReward/Window/Buttons/{}", button));
    }
    EXPECT_EQ(paid, "claim");
}

TEST_F(PopupsTest, APopupShownAgainWhileItClosesStaysAndTakesTheMasksBack) {
    OpenPlain();
    // The claim callback shows the same popup again while it is closing. The closing must then be
    // given up, or it would fade out and switch off what has just been shown.
    PopupReward::Show(rewards, [&] { PopupReward::Show(rewards, {}); });
    world.RunFor(1.0);
    Tap("PopupReward/Window/Buttons/Claim");
    world.RunFor(1.0);
    EXPECT_EQ(MaskHolder(), "PopupReward");
    EXPECT_EQ(PopupReward::Instance->AlphaValue(), 1.0f);
    // The popup was used again and not made a second time: the layer still has the plain one and
    // the reward one.
    EXPECT_EQ(canvas->GetTransform().ChildCount(), 2);
}

TEST_F(PopupsTest, TypedTextNeverCutsACharacterInTwo) {
    Label& label = *Spawn(R"({"components": {"Label": {}}})").Find<Label>();
    // The three characters take 1, 2 and 3 bytes in UTF-8. Typing byte by byte would pass through
    // broken text on the way, which the list of texts seen would show.
    const Tween typing = Helper::DoText(label, "aé€", 0.2f, true);
    List<std::string> seen;
    while (typing.IsRunning()) {
        RunFrames(1);
        // Several frames show the same text, so repeats are left out and the list keeps one entry
        // for each stage.
        seen.AddUnique(label.Text());
    }
    EXPECT_THAT(seen, ElementsAre("", "a", "aé", "aé€"));
}

}  // namespace Game::PopupTests
