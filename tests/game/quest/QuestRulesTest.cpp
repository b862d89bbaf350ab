#include "engine/physics/Queries.h"
#include "engine/scene/Template.h"
#include "engine/scene/places/AtPlace.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestPeople.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/authoring/PointTaskNodes.h"
#include "game/quest/authoring/QwestMaker.h"
#include "game/quest/authoring/QwestNode.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "tests/game/quest/CityTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Quests;
using Character::PlayerInfoManager;

namespace {

class QuestRules : public CityTest {
protected:
    static GameEventManager& Quests() { return *GameEventManager::Instance(); }

    /// Offers and starts a quest of one task, which stands 5 m ahead of the hero and pays 100.
    Qwest& Begin(const std::string& name, const std::string& taskNode, const std::string& questFields = "") {
        const std::string quest = R"("QwestNode": {"StartPosition": "Far", "ShowQwestCompletePanel": false, )" +
                                  questFields + R"("Rewards": {"MoneyReward": 100}})";
        SceneObject& nodes = Spawn(R"({"components": {)" + quest + R"(}, "children": {
            "Far": {"position": [0, 50, 0]}, "Task": {"position": [0, 0, 5], "components": {)" +
                                   taskNode + "}}}}");
        nodes.SetName(name);
        nodes.GetTransform().SetPosition(Hero().GetTransform().Position());
        written.push_back(nodes.Find<QwestNode>()->ToPo());
        Quests().PlaceQuestOnMap(*written.back());
        Quests().StartQwest(*written.back());
        return *written.back();
    }

    Qwest& BeginRace() {
        return Begin("Race", R"("ComboTaskNode": {"RequiredComboCount": 99})", R"("TimerValue": 60,)");
    }

    static void ReportCombo(int kills) {
        Weapons::ComboManager::Instance()->WeaponComboEvent.Emit({Shop::WeaponNameList::Fists, kills});
    }

    List<std::shared_ptr<Qwest>> written;
};

/// Gives another quest up when a point is reached.
struct Quitter final : BaseTask {
    void PointReachedEvent(Vector3, Ref<BaseTask>) override { Other->Abandon(); }
    Ref<Qwest> Other;
};

/// Counts the points reached.
struct Witness final : BaseTask {
    void PointReachedEvent(Vector3, Ref<BaseTask>) override { ++Heard; }
    int Heard = 0;
};

TEST_F(QuestRules, AQuestThatAnotherGivesUpDuringAnEventStillHearsIt) {
    const auto begin = [&](const std::string& name, std::shared_ptr<BaseTask> task) -> Qwest& {
        const auto quest = std::make_shared<Qwest>();
        quest->Name = name;
        quest->MMMarkId = -1;
        quest->TasksList.push_back(std::move(task));
        written.push_back(quest);
        Quests().PlaceQuestOnMap(*quest);
        Quests().StartQwest(*quest);
        return *quest;
    };
    const auto quitter = std::make_shared<Quitter>();
    const auto witness = std::make_shared<Witness>();
    begin("Quitter", quitter);
    quitter->Other = &begin("Witness", witness);

    Quests().Event().PointReachedEvent({}, nullptr);
    EXPECT_EQ(witness->Heard, 1);
    EXPECT_FALSE(Quests().ActiveQwests.Contains(quitter->Other));
}

TEST_F(QuestRules, AFailedTaskWithNothingToFallBackOnFailsTheQuestUnpaid) {
    const Qwest& quest = Begin("Drive", R"("DriveToPointTaskNode": {})", R"("TimerValue": 60,)");

    EXPECT_FALSE(Quests().ActiveQwests.Contains(&quest));
    EXPECT_FALSE(QwestProfile::IsCompleted("Drive"));
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_FALSE(SceneObject::FindByPath("Game/Quests/Timer"));
}

TEST_F(QuestRules, ATimeQuestThatEndsAsItStartsBlocksNothing) {
    Begin("Instant", R"("CounterTaskNode": {"Counts": 1})", R"("TimerValue": 60,)");

    EXPECT_TRUE(QwestProfile::IsCompleted("Instant"));
    EXPECT_FALSE(Quests().TimeQwestActive());
    EXPECT_FALSE(Quests().MarkedQwest);
}

TEST_F(QuestRules, OtherQuestsWaitOutATimeQuestAndCanBeFinishedAfterIt) {
    const Vector3 start = Hero().GetTransform().Position();
    const Vector3 point = Begin("Walk", R"("ReachPointTaskNode": {})").GetQwestTarget()->Position();
    Begin("Combo", R"("ComboTaskNode": {"RequiredComboCount": 2})");
    Begin("Massacre", R"("MassacreTaskNode": {"RequiredVictimsCount": 1})");
    const auto doEverything = [&] {
        MoveHeroTo(point);
        MoveHeroTo(start);
        ReportCombo(3);
        Character::EntityManager::Instance()->PlayerKillEvent.Emit(Make<Character::HitEntity>());
    };

    Qwest& race = BeginRace();
    doEverything();
    EXPECT_EQ(PlayerInfoManager::Money(), 0);

    race.Abandon();
    doEverything();
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
    EXPECT_FALSE(Quests().HadActiveQuest());
}

// A point widened for a car spreads its circle over the street, but its wall of light stays low and its sign the size
// of any other: scaled whole, it rose as a tower of light that tinted the view from the driver's seat.
TEST_F(QuestRules, AWidePointSpreadsItsCircleButKeepsItsLightAndSignLow) {
    Transform& point = Spawn(R"({"extends": "templates/quests/QwestPoint"})").GetTransform();
    for (const float scale : {8.0f, 1.3f}) {
        point.SetLocalScale(Vector3::One * scale);
        RunFrames(1);
        const Vector3 glow = point.FindChild("Circle/Glow")->WorldScale();
        EXPECT_NEAR(glow.x, scale, 1e-4f);
        EXPECT_NEAR(glow.y, 1.6f, 1e-4f);
        const Transform& sign = *point.FindChild("Hover/Sign");
        EXPECT_NEAR(sign.WorldScale().y, 1.0f, 1e-4f);
        EXPECT_LT(sign.Position().y - point.Position().y, 2.5f);
    }
}

TEST_F(QuestRules, ARepeatedComboQuestCountsFromNothing) {
    Qwest& quest = Begin("Again", R"("ComboTaskNode": {"RequiredComboCount": 2})", R"("RepeatableQuest": true,)");
    ReportCombo(2);
    Quests().StartQwest(quest);

    ReportCombo(1);
    EXPECT_THAT(quest.GetQwestStatus(), testing::EndsWith("X1/2"));
    ReportCombo(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 200);
    EXPECT_FALSE(QwestProfile::IsCompleted("Again"));
}

TEST_F(QuestRules, AQuestWithoutTasksIsNotOffered) {
    const Qwest& quest = Begin("Empty", "");

    EXPECT_FALSE(Quests().ActiveQwests.Contains(&quest));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Empty has no tasks")));
}

TEST_F(QuestRules, AMassacreBegunByTheRobotLeavesTheHerosWeaponsAlone) {
    Character::PlayerManager& players = *Character::PlayerManager::Instance();
    const Weapons::WeaponSet& weapons = players.DefaultWeaponController()->WeaponSet;
    List<Ref<Weapons::Weapon>> before;
    for (int slot = 0; slot < weapons.Slots.Count(); ++slot) {
        before.push_back(weapons.WeaponInSlot(slot));
    }
    players.SwitchPlayer(Template::Load("templates/hero/Robot"));
    RunFrames(2);

    Begin("Rampage", R"("MassacreTaskNode": {"WeaponItemID": 1015, "RequiredVictimsCount": 3})").Abandon();

    for (int slot = 0; slot < weapons.Slots.Count(); ++slot) {
        EXPECT_EQ(weapons.WeaponInSlot(slot), before[slot]) << "slot " << slot;
    }
    EXPECT_FALSE(weapons.Locked);
    EXPECT_FALSE(Quests().MassacreTaskActive);
}

TEST_F(QuestRules, AnOfferIsDrawnFromWhatThereIsAndWithoutACarNoneIsLent) {
    StartSpontaiousQuest& spontaneous = *StartSpontaiousQuest::Instance();
    const Ref<Items::GameItem> onlyGun = spontaneous.bunchOfWeaponRewards.front();
    spontaneous.spontaneousQuestBranche = nullptr;
    spontaneous.bunchOfWeaponRewards = {onlyGun};
    spontaneous.bunchOfVehicleRewards.clear();
    spontaneous.DrawRewards();
    EXPECT_EQ(spontaneous.rewardItemWeapon, onlyGun);
    EXPECT_FALSE(spontaneous.rewardItemCar);

    const Qwest& quest = Begin("Borrow", R"("UseAVehicleTaskNode": {})");
    EXPECT_FALSE(spontaneous.questCar);
    const auto parked = FindAllInScene<Vehicle::DrivableVehicle>();
    ASSERT_FALSE(parked.empty());
    for (const Ref<Vehicle::DrivableVehicle>& vehicle : parked) {
        Quests().Event().GetIntoVehicleEvent(vehicle);
    }
    EXPECT_TRUE(Quests().ActiveQwests.Contains(&quest));
}

// Scripts teleport to these places, so only this notices one that a change of the city has walled in or left in the
// air.
TEST_F(QuestRules, EveryPlaceOfTheStoryHasRoomToStand) {
    const LayerMask scenery = LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"});
    const QueryFilter solid{scenery, Triggers::Ignore};
    for (const Ref<AtPlace>& place : Quests().FindAllInChildren<AtPlace>(Inactive::Include)) {
        const Vector3 feet = place->GetTransform().Position();
        SCOPED_TRACE(place->GetObject().Path());
        EXPECT_TRUE(Physics::Raycast({feet + Vector3::Up, Vector3::Down}, 1.8f, solid));
        EXPECT_TRUE(Physics::OverlapSphere(feet + Vector3::Up, 0.3f, solid).empty());
    }
}

/// How far a point stands from where cars drive and walkers cross, in metres on the ground; below 0 inside.
class StreetClearance {
public:
    explicit StreetClearance(const Traffic::TrafficManager& traffic)
        : traffic(traffic), roads(*traffic.m_RoadMapCars), footways(*traffic.m_RoadMapPedestrian) {}

    float OffTheRoads(Vector3 at) const {
        float least = Math::Infinity;
        for (const Traffic::RoadMapPoint& from : roads) {
            for (const Traffic::RoadMapLink& link : from.links) {
                const Traffic::RoadMapPoint& to = roads.Follow(link);
                const float halfWidth = Traffic::TrafficManager::CalculateSpacerLineWidth(roads, from, to) +
                                        LanesWidth(from, to, traffic.RoadLineSize);
                least = std::min(least, OutsideOf(at, from, to, halfWidth));
            }
        }
        return least;
    }

    /// Walkers keep to lanes on either side of each footway's line, crossings included.
    float OffTheWalkersLanes(Vector3 at) const {
        float least = Math::Infinity;
        for (const Traffic::RoadMapPoint& from : footways) {
            for (const Traffic::RoadMapLink& link : from.links) {
                const Traffic::RoadMapPoint& to = footways.Follow(link);
                const float halfWidth = Traffic::TrafficManager::CalculateSpacerLineWidth(footways, from, to) +
                                        LanesWidth(from, to, traffic.SideWalkLineSize);
                least = std::min(least, OutsideOf(at, from, to, halfWidth));
            }
        }
        return least;
    }

private:
    static float LanesWidth(const Traffic::RoadMapPoint& from, const Traffic::RoadMapPoint& to, float laneWidth) {
        return static_cast<float>(std::max(from.LineCount, to.LineCount)) * laneWidth;
    }

    /// From the edge of a link of that half width.
    static float OutsideOf(Vector3 at, const Traffic::RoadMapPoint& from, const Traffic::RoadMapPoint& to,
                           float halfWidth) {
        const Vector3 along = (to.Point - from.Point).WithY(0.0f);
        const Vector3 offset = (at - from.Point).WithY(0.0f);
        const float share = Math::Clamp01(Vector3::Dot(offset, along) / std::max(along.LengthSquared(), 1e-6f));
        return (offset - along * share).Length() - halfWidth;
    }

    const Traffic::TrafficManager& traffic;
    const Traffic::RoadMap& roads;
    const Traffic::RoadMap& footways;
};

// A start's ring of light waits for the hero, so it must lie neither on a road, where cars drive through it, nor in
// the walkers' way, where they stop in it; and whoever waits for the hero in a quest stands clear of them too, or the
// walker stops against him for good.
constexpr float AWalker = 0.5f;  // half the width of a body, and room to pass

TEST_F(QuestRules, NoQuestStartsOnARoadOrInTheWalkersWay) {
    constexpr float StartRingRadius = 1.02f * 1.4f;  // the ring of `templates/quests/QwestStart`
    constexpr float HalfACar = 1.2f;
    const StreetClearance streets(*Traffic::TrafficManager::Instance());
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        SCOPED_TRACE(node->GetObject().Path());
        const Vector3 start = (node->StartPosition ? *node->StartPosition : node->GetTransform()).Position();
        const float ring = StartRingRadius * (node->AdditionalPointRadius + 1.0f);
        EXPECT_GT(streets.OffTheRoads(start), ring + HalfACar);
        EXPECT_GT(streets.OffTheWalkersLanes(start), ring + AWalker);
    }
}

TEST_F(QuestRules, QuestPeopleWaitOutOfTheWalkersWay) {
    constexpr float APerson = 0.3f;  // the radius of his body
    const StreetClearance streets(*Traffic::TrafficManager::Instance());
    const List<Ref<QuestPeople>> people = FindAllInScene<QuestPeople>();
    ASSERT_FALSE(people.empty());
    int posts = 0;
    for (const Ref<ObjectRespawner>& post : people.front()->FindAllInChildren<ObjectRespawner>(Inactive::Include)) {
        SCOPED_TRACE(post->GetObject().Path());
        EXPECT_GT(streets.OffTheWalkersLanes(post->GetTransform().Position()), APerson + AWalker);
        ++posts;
    }
    EXPECT_GT(posts, 0);
}

}  // namespace
