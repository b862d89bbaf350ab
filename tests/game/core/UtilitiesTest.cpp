/*
 * Pins down small helpers for text, dates, random picks, geometry, poses, pausing and read-only
 * access by comparing their results with fixed values. Several tests just call static functions;
 * the pose test spawns objects, and the pause test works on the shared SoundManager and the global
 * time scale. Many expected values sit on the edges where a helper changes its behaviour, such as
 * 9,999 and 10,000.
 */
#include "game/core/containers/ReadOnlyDictionary.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/utilities/FastMath.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/core/utilities/Helper.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/core/utilities/Utils.h"
#include "game/core/utilities/Vector3Extension.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace Game {

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, NumbersAndTimersAreFormatted) {
    // FormatNumber leaves 9,999 and the negative value whole, keeps two decimals at 12,346 and one
    // at 123,450. The lowest int is written as a subtraction because 2147483648 does not fit an
    // int. FormatTimer adds an hours field from 3600 s and does not wrap it at a day. 3725 s are 1
    // h, 2 min and 5 s, of which the 5 s are dropped. In the last row é counts as one character,
    // so nine characters give nine.
    const std::pair<std::string, const char*> cases[] = {
        {StringsUtility::FormatNumber(-20'000), "-20000"},
        {StringsUtility::FormatNumber(9'999), "9999"},
        {StringsUtility::FormatNumber(10'000), "10k"},
        {StringsUtility::FormatNumber(12'346), "12.35k"},
        {StringsUtility::FormatNumber(123'450), "123.5k"},
        {StringsUtility::FormatNumber(1'500'000), "1.5M"},
        {StringsUtility::FormatNumber(2'147'483'647), "2147.5M"},
        {StringsUtility::FormatGrouped(0), "0"},
        {StringsUtility::FormatGrouped(999), "999"},
        {StringsUtility::FormatGrouped(9'900), "9 900"},
        {StringsUtility::FormatGrouped(120'000), "120 000"},
        {StringsUtility::FormatGrouped(-1'250), "-1 250"},
        {StringsUtility::FormatGrouped(-2'147'483'647 - 1), "-2 147 483 648"},
        {Helper::FormatTimer(3599), "59:59"},
        {Helper::FormatTimer(3600), "01:00:00"},
        {Helper::FormatTimer(100 * 3600 + 5), "100:00:05"},
        {Helper::FormatTimerChar(75), "01m15s"},
        {Helper::FormatTimerChar_ToMinutes(3725), "01h02m"},
        {Helper::RemoveSpecialCharacter("Café 9-b_"), "Caf--9-b-"},
    };
    for (const auto& [found, wanted] : cases) {
        EXPECT_EQ(found, wanted);
    }
}

TEST_F(UtilitiesTest, DatesAndCodesAreTakenApart) {
    // Half a second is left of the day, and the answer is 1 rather than 0.
    EXPECT_EQ(Helper::GetTheRestOfTheDay(DateTime(2030, 1, 1, 23, 59, 59).AddSeconds(0.5)), 1);
    EXPECT_EQ(Helper::GetTheRestOfTheDay(DateTime(2030, 1, 1)), 86400);
    EXPECT_EQ(Helper::GetStartDayInWeek(11, 1), 5);
    // The digits are split in pairs from the right: 1, 23, 00.
    EXPECT_THAT(Helper::SplitNumber2(12300), ElementsAre(1, 23, 0));
}

TEST_F(UtilitiesTest, AWeightedPickFollowsTheWeights) {
    std::map<int, int> picks;
    for (int roll = 0; roll < 4000; ++roll) {
        // A pair is a value and its weight. Weights of 1, 0 and 3 give the value 1 a quarter of
        // the 4000 rolls. 3.9 is counted under 3 because the map's key is an int.
        ++picks[Helper::RandomSystem({{1, 1}, {2, 0}, {3.9f, 3}})];
    }
    // The standard deviation is about 27 rolls, so chance rarely breaks a tolerance of 100.
    EXPECT_NEAR(picks[1], 1000, 100);
    EXPECT_EQ(picks[1] + picks[3], 4000);
    EXPECT_THROW(Helper::RandomSystem({}), std::out_of_range);
}

TEST_F(UtilitiesTest, ASegmentMeetsARectangleOnItsRightEdgeFirst) {
    const Rect square{0, 0, 2, 2};
    // The segment crosses x = 0 first and x = 2 at three quarters of its length, where z is 0.75 *
    // 8 = 6. The right edge is the one returned, although the left is nearer the start.
    EXPECT_EQ(Tools::FastMath::LineIntersectionRect({-1, 1, 0}, {3, 1, 8}, square), (Vector3{2, 1, 6}));
    EXPECT_EQ(Tools::FastMath::LineIntersectionRect({1, 1, 0}, {1, -1, 0}, square), (Vector3{1, 0, 0}));
    // A miss is answered with Zero, which looks the same as a hit at the origin.
    EXPECT_EQ(Tools::FastMath::LineIntersectionRect({3, 0, 0}, {3, 5, 0}, square), Vector3::Zero);
    EXPECT_TRUE(Tools::FastMath::PointInRect({2, 2}, square));
    // Both halves go to the even digit: 0.25 down to 0.2 and 0.75 up to 0.8.
    EXPECT_EQ(Vector3Extension::Round(Vector2{0.25f, 0.75f}, 1), (Vector2{0.2f, 0.8f}));
}

TEST_F(UtilitiesTest, PosesAreCopiedOntoChildrenOfTheSameName) {
    // Lost has no partner in the subject and must be passed over. Handle shows that the copy
    // reaches below the first level.
    const SceneObject& original = Spawn(R"({"children": {"Lost": {"position": [9, 9, 9]},
        "Door": {"position": [1, 0, 0], "children": {"Handle": {"scale": 2}}}}})");
    Transform& subject = Spawn(R"({"children": {"Door": {"children": {"Handle": {}}}}})").GetTransform();
    GlobalComponent::Utils::CopyTransforms(original.GetTransform(), subject);
    EXPECT_EQ(subject.FindChild("Door")->LocalPosition().x, 1.0f);
    EXPECT_EQ(subject.FindChild("Door/Handle")->LocalScale().x, 2.0f);
}

TEST_F(UtilitiesTest, APauseMutesOnlyTheWorldAndRemembersTheFirstTimeScale) {
    SoundManager& volumes = *SoundManager::instance();
    std::array<float, 2> heard{};
    volumes.SoundChanged.Connect([&](float volume) { heard[0] = volume; });
    volumes.GameSoundChanged.Connect([&](float volume) { heard[1] = volume; });
    volumes.SetSoundValue(0.5f);
    Time::SetScale(0.25f);

    GameplayUtils::PauseGame();
    // The second pause must not replace the remembered 0.25 with the scale in force during the
    // pause.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.0f));

    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.5f));

    // The remembered scale outlives the world.
    Time::SetScale(1.0f);
    GameplayUtils::PauseGame();
}

TEST_F(UtilitiesTest, AReadOnlyDictionaryReadsButNeverWrites) {
    const OrderedMap<int, int> map{{1, 10}, {2, 20}};
    ReadOnlyDictionary view(map);
    EXPECT_THAT([&] { view.Remove(1); }, testing::ThrowsMessage<Error>("This dictionary is read-only"));
    EXPECT_THAT(view.Values(), ElementsAre(10, 20));
    // Contains takes the key together with its value.
    EXPECT_TRUE(view.Contains({2, 20}));
}

}  // namespace Game
