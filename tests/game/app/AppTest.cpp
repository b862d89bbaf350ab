/*
 * Tests the spinning wheel, the tutorial popup, cool-downs, menu panels and the daily bonus, each
 * as a component spawned from a JSON description into the fixture's world. Two kinds of time drive
 * them: world.RunFor plays out frames, while WallClock::Advance moves the clock that cool-downs
 * and days are read from. The tutorial tests also set the time scale to zero, so whatever still
 * moves there runs on unscaled time.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "game/app/daily/DailyBonusesManager.h"
#include "game/app/spin/SpinEngine.h"
#include "game/app/spin/SpinWidgets.h"
#include "game/app/tutorial/PopupTutorial.h"
#include "game/app/tutorial/TutorialElements.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/services/time/TimeManager.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;

using App = GameTest;

TEST_F(App, TheWheelStopsInsideTheSectorAskedForAndRefusesASecondSpin) {
    SpinEngine& wheel = *Spawn(R"({"children": {"Mark": {}}, "components": {"SpinEngine": {"mark": "Mark",
        "curve": {"curves": [[0.5, 360, [[0, 0], [1, 1]]], [1, 720, [[0, 0], [1, 1]]]]}}}})")
                             .Find<SpinEngine>();
    for (const int sector : {3, 0, 7}) {
        // spinIndex returns how long the spin will take, and 0 while another is under way. The run
        // therefore has to outlast that time before the loop may ask for the next sector.
        const float seconds = wheel.spinIndex(sector);
        EXPECT_EQ(wheel.spinIndex(1), 0.0f);
        world.RunFor(seconds + 0.1);
        // Sectors are 45 degrees wide, so sector 3 is centred on 135 and sector 7 on 315.
        // DeltaAngle takes the short way round, so that 355 counts as 5 degrees from sector 0. The
        // 9.01 allowed is well below the 22.5 at which the next sector begins.
        EXPECT_LE(std::abs(Math::DeltaAngle(wheel.GetTransform().EulerAngles().z, 45.0f * sector)), 9.01f);
        EXPECT_TRUE(wheel.mark->GetObject().IsActive());
    }
}

TEST_F(App, TheTutorialLiftsItsControlAfterARealSecondAndPutsItBack) {
    Instantiate(Template::Load("ui/PopupLayer"));
    Transform& control = Spawn(R"({"components": {"Canvas": {}}, "children": {"GetOut": {}}})").GetTransform().Child(0);
    Time::SetScale(0.0f);
    PopupTutorial::Show(control, HandTutData{true});
    world.RunFor(0.9);
    EXPECT_FALSE(control.Find<Canvas>());
    world.RunFor(0.2);
    EXPECT_TRUE(control.Find<Canvas>()->OverridesOrder);
    EXPECT_TRUE(control.FindChild("Hand/Finger")->GetObject().IsActive());

    PopupTutorial::Dismiss();
    // Dismissing leaves the added Canvas on the control and only takes back its order override,
    // which is why the pointer is still followed here.
    EXPECT_FALSE(control.Find<Canvas>()->OverridesOrder);
    EXPECT_FALSE(control.FindChild("Hand/Finger")->GetObject().IsActive());
}

TEST_F(App, TheTutorialsHoleClosesOnItsPlaceInRealTime) {
    Instantiate(Template::Load("ui/PopupLayer"));
    Transform& control = Spawn(R"({"components": {"Canvas": {}}})").GetTransform();
    control.SetPosition({300.0f, 200.0f, 0.0f});
    Time::SetScale(0.0f);
    PopupTutorial::Show(control, {}, {}, HoleMaskData(control, 2.0f, 2.0f, HoleMaskType::Retangle, 0.5f));
    const Picture& hole = *PopupTutorial::Instance->holeMask->imgHoleMask;
    world.RunFor(0.95);
    // At 0.95 s the one-second wait is not over, so the hole still has its opening scale of 50.
    EXPECT_EQ(hole.GetTransform().LocalScale(), Vector3::One * 50.0f);

    world.RunFor(0.3);
    EXPECT_EQ(hole.GetTransform().Position().XY(), Vector2(300.0f, 200.0f));
    EXPECT_EQ(hole.Material, PopupTutorial::Instance->holeMask->material_Retangle);
    // 1.25 s after Show the hole is half-way through its 0.5 s of closing, so its scale lies
    // strictly between 50 and 2. At 1.55 s it must have arrived.
    const float halfway = hole.GetTransform().LocalScale().x;
    EXPECT_TRUE(halfway > 2.0f && halfway < 50.0f) << halfway;
    world.RunFor(0.3);
    EXPECT_EQ(hole.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 0.0f));
    // Without a hand the control is lifted but takes no touches, and no hand shows.
    EXPECT_FALSE(control.Find<Canvas>()->TakesTouches);
    PopupTutorial::Dismiss();
}

TEST_F(App, CoolDownsAndDaysFollowTheWallClock) {
    const std::int64_t start = WallClock::Now().ToFileTime();
    WallClock::Advance(TimeSpan::FromSeconds(59.5));
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 60));
    // 600 - 59.5 leaves 540.5 s, which is given as 540.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 600), 540);
    EXPECT_FALSE(TimeManager::AnotherDay(start));
    WallClock::Advance(TimeSpan::FromHours(12));
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 60));
    // Only a little over twelve hours have passed, so another day does not need a full 24 hours.
    EXPECT_TRUE(TimeManager::AnotherDay(start));

    EXPECT_EQ(TimeCoolDownFreeSpin::FormatTimerChar(86400), "1 day");
    // 3900 s is 3600 + 5 * 60, shown in hours and minutes; 249 s is 4 * 60 + 9, shown in minutes
    // and seconds.
    EXPECT_EQ(TimeCoolDownFreeSpin::FormatTimerChar(3900), "01h05m");
    EXPECT_EQ(TimeCoolDownFreeSpin::FormatTimerChar(249), "04m09s");
}

TEST_F(App, SwitchingOffTheOpenPanelWithNoFirstPanelLeavesNoneOpen) {
    MenuPanelManager& panels = *Spawn(R"({"components": {"MenuPanelManager": {}}})").Find<MenuPanelManager>();
    const Ref<Animator> shop = Spawn(R"({"components": {"Animator": {}}})").Find<Animator>();
    panels.SwitchPanel(shop);
    EXPECT_EQ(panels.GetCurrentPanel(), shop);
    // Switching to the panel that is already open closes it.
    panels.SwitchPanel(shop);
    EXPECT_FALSE(panels.GetCurrentPanel());
    EXPECT_FALSE(shop->GetObject().IsActive());
    panels.OpenPanel(shop);
    EXPECT_TRUE(shop->GetObject().IsActive());
}

TEST_F(App, TheOlderDailyBonusPaysOnceADayAndReadsAStoredIndexOutOfRangeAsTheFirst) {
    Make<Character::PlayerInfoManager>();
    // Stored before the component is spawned, so that it is there whenever the component first
    // reads it. With two bonuses, 7 is out of range.
    BaseProfile::StoreValue(7, DailyBonusesManager::currentBonusIndexKey);
    DailyBonusesManager& bonuses = *Spawn(R"({"components": {"DailyBonusesManager": {
        "Bonuses": [{"Money": 100}, {"Money": 200}], "m_ViewPanel": "Panel",
        "m_ButtonBonusContainer": "Panel/Buttons", "m_InfoRewardContainer": "Panel/Lines"}},
        "children": {"Panel": {"children": {"Buttons": {}, "Lines": {}}}}})")
                                        .Find<DailyBonusesManager>();
    const int money = Character::PlayerInfoManager::Money();
    bonuses.ProceedCurrentBonus();
    bonuses.ProceedCurrentBonus();
    // The second call on the same day adds nothing: had it paid the next bonus too, the sum would
    // be 300.
    EXPECT_EQ(Character::PlayerInfoManager::Money(), money + 100);
    EXPECT_EQ(BaseProfile::ResolveValue(DailyBonusesManager::currentBonusIndexKey, 0), 1);
    WallClock::Advance(TimeSpan::FromHours(24));
    EXPECT_TRUE(bonuses.SomeBonusAvailable());
}
