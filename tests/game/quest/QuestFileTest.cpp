/*
 * Follows quests from authored scene nodes to text and back to objects. QwestMaker gathers the
 * quests below a transform, Write puts them into the file's text, and Read rebuilds them with
 * their links. Later tests hand Read text of their own, sound or broken, and the last checks the
 * price offered for an item.
 */
#include "engine/scene/Assets.h"
#include "game/quest/QuestFile.h"
#include "game/quest/authoring/QwestMaker.h"
#include "game/quest/spontaneous/QuestForBuyItem.h"
#include "game/quest/tasks/PlainTasks.h"
#include "game/quest/tasks/PointTasks.h"
#include "game/vehicle/VehicleType.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game::Quests;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class QuestFileTest : public GameTest {
protected:
    static QuestFile& FileOf(std::string text) {
        auto& file = Assets::Create<QuestFile>();
        file.Text = std::move(text);
        return file;
    }
};

TEST_F(QuestFileTest, KeepsTheKindsAndLinksOfTheNodes) {
    const SceneObject& story = Spawn(R"({"children": {
        "Parent": {"components": {"QwestNode": {}}, "children": {
            "Walk": {"position": [1, 2, 3], "components": {"ReachPointTaskNode": {"NextTask": "../Loop"}}},
            "Loop": {"components": {"CounterTaskNode": {"Counts": 3, "ReturnTask": "../Walk"}}},
            "Unlinked": {"components": {"DriveToPointTaskNode": {}}},
            "Child": {"components": {"QuestNodeBuyItem": {}}}}},
        "Draft": {"active": false, "components": {"QwestNode": {}}}}})");
    // The quests are written into an empty file and read back, so the checks below cover both
    // directions.
    QuestFile& file = FileOf("");
    file.Write(QwestMaker::QuestsBelow(story.GetTransform()));
    const auto quests = file.Read();

    EXPECT_THAT(*file.Text, HasSubstr("Game.GlobalComponent.Qwest.ReachPointTask"));
    // These are Parent and the Child nested in it; Draft is inactive and is left out.
    ASSERT_EQ(quests.Count(), 2);
    EXPECT_EQ(quests[0]->MMMarkId, -1);
    EXPECT_EQ(quests[0]->QwestTree[0].lock(), quests[1]);
    EXPECT_EQ(quests[1]->ParentQwest.lock(), quests[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<QuestForBuyItem>(quests[1]));

    const auto& tasks = quests[0]->TasksList;
    // Walk names no point of its own, so it gets its node's position. Casting to a reference
    // throws if the task came back as another kind.
    EXPECT_EQ(dynamic_cast<ReachPointTask&>(*tasks[0]).PointPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(tasks[0]->NextTask.lock(), tasks[1]);
    // Walk leads on to Loop and Loop back to Walk; the links are weak, so this ring does not keep
    // the tasks alive.
    EXPECT_EQ(dynamic_cast<CounterTask&>(*tasks[1]).ReturnTask.lock(), tasks[0]);
    EXPECT_TRUE(tasks[1]->NextTask.expired());
    EXPECT_EQ(dynamic_cast<DriveToPointTask&>(*tasks[2]).VehicleType, Game::Vehicle::VehicleType::Any);
}

TEST_F(QuestFileTest, ALinkIntoAnotherQuestIsRefused) {
    const SceneObject& story = Spawn(R"({"children": {
        "One": {"components": {"QwestNode": {}}, "children": {"A": {"components": {"ComboTaskNode": {"NextTask": "Two/B"}}}}},
        "Two": {"components": {"QwestNode": {}}, "children": {"B": {"components": {"ComboTaskNode": {}}}}}}})");

    EXPECT_THAT([&] { QwestMaker::QuestsBelow(story.GetTransform()); },
                ThrowsMessage<Error>(HasSubstr("corresponding failed One->A")));
}

TEST_F(QuestFileTest, AReferenceMayComeBeforeItsQuest) {
    // Id 7 is still unknown when the first quest mentions it, so that link can only be filled in
    // once the later quest is met.
    const auto quests = FileOf(R"([{"QwestTree": [{"$ref": "7"}]}, {"$id": "7", "Name": "Later"}])").Read();

    EXPECT_EQ(quests[0]->QwestTree[0].lock()->Name, "Later");
    EXPECT_FALSE(quests[0]->Rewards.IsHaveReward());
}

TEST_F(QuestFileTest, AnUnsoundFileIsRefusedWithThePlace) {
    // In order: text cut short, a task type that does not exist, a reference to an id that no
    // quest has, and a null quest. Elements count from 0, so the null is element 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Name": )", "line 1"},
        {R"([{"TasksList": [{"$type": "Game.GlobalComponent.Qwest.DanceTask"}]}])", "DanceTask"},
        {R"([{"ParentQwest": {"$ref": "9"}}])", "ParentQwest"},
        {R"([{}, null])", "element 1"},
    };
    for (const auto& [text, place] : cases) {
        const QuestFile& file = FileOf(text);
        EXPECT_THAT([&] { file.Read(); }, ThrowsMessage<Error>(HasSubstr(place))) << text;
    }
}

TEST(BuyOffer, IsRoundedToEvenAndPaidInMoney) {
    // Half of 25 is 12.5, which goes to the even 12 and not up to 13.
    EXPECT_EQ(BuyItemReward::OfferPrice(25, false, false, 0.5f), 12);
    EXPECT_EQ(BuyItemReward::OfferPrice(10, true, false, 0.5f), 10'000);
    EXPECT_EQ(BuyItemReward::OfferPrice(10, true, true, 0.5f), 2'500);
}

}  // namespace
