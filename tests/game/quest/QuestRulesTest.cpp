#include <array>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Template.h"
#include "engine/scene/places/AtPlace.h"
#include "engine/scene/places/PlaceBook.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/factions/FactionsManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestPeople.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/QwestStart.h"
#include "game/quest/authoring/PointTaskNodes.h"
#include "game/quest/authoring/QwestMaker.h"
#include "game/quest/authoring/QwestNode.h"
#include "game/quest/authoring/SearchingTaskNodes.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/traffic/TrafficManager.h"
#include "game/ui/metro/Metro.h"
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

// One of Vic's calls comes a visit, by the parity of the second at which the visit began. A visit that draws a job the
// player has done brings no call, and draws no more: the other job waits for a later visit.
TEST_F(QuestRules, AVisitThatDrawsADoneJobBringsNoCall) {
    StartSpontaiousQuest& spontaneous = *StartSpontaiousQuest::Instance();
    const auto branchAt = [&](int second) {
        spontaneous.ChooseBranch(second);
        return spontaneous.spontaneousQuestBranche ? spontaneous.spontaneousQuestBranche->Name() : "";
    };
    EXPECT_EQ(branchAt(4), "TestDrive");
    EXPECT_EQ(branchAt(7), "FieldTest");
    QwestProfile::RecordCompleted("TestDrive");
    EXPECT_EQ(branchAt(7), "FieldTest");
    EXPECT_EQ(branchAt(4), "TestDrive");
    EXPECT_TRUE(Quests().StartSpontaiousQuestMethod());
    EXPECT_TRUE(Quests().ActiveQwests.empty());
    EXPECT_TRUE(QwestProfile::SpontaneousQwest().empty());
}

// A gang felled in its yard is back there before a job under way sends the hero in to fight it, out of his sight. A job
// that is only on offer calls nobody back: a yard that he clears for its own sake fills again in the city's own time,
// even where a job on the map will one day have him fight there.
TEST_F(QuestRules, OnlyAJobUnderWayCallsAFelledGangBackToItsYard) {
    const Vector3 yard = PlaceBook::OfWorld().Find("GangYard").Position;
    MoveHeroTo(yard);
    world.RunFor(3.0f);
    Ref<ObjectRespawner> post;
    for (const Ref<ObjectRespawner>& point : FindAllInScene<ObjectRespawner>()) {
        const Ref<Character::HitEntity> person =
            point->controlledObject ? point->controlledObject->FindInChildren<Character::HitEntity>() : nullptr;
        if (person && Vector3::Distance(point->GetTransform().Position().WithY(0.0f), yard.WithY(0.0f)) < 20.0f &&
            Factions::FactionsManager::Instance()->GetPlayerRelations(person->Faction) ==
                Factions::Relations::Hostile) {
            post = point;
            break;
        }
    }
    ASSERT_TRUE(post) << "nobody of the gang stands in the yard";

    SceneObject& nodes = Spawn(R"({"components": {"QwestNode": {"StartPosition": "Far", "ShowQwestCompletePanel": false,
        "Rewards": {"MoneyReward": 100}}}, "children": {
        "Far": {"position": [0, 50, 0]},
        "Gate": {"components": {"ReachPointTaskNode": {"TaskText": "Walk to the yard", "NextTask": "Rumble"}}},
        "Rumble": {"components": {"MassacreTaskNode": {"RequiredVictimsCount": 4}}}}})");
    nodes.SetName("Rumble");
    nodes.GetTransform().SetPosition(yard);
    written.push_back(nodes.Find<QwestNode>()->ToPo());
    Quests().PlaceQuestOnMap(*written.back());

    const Ref<SceneObject> copy = post->controlledObject;
    copy->FindInChildren<Character::HitEntity>()->Die();
    PoolManager::Instance()->ReturnToPool(copy);
    ASSERT_FALSE(post->controlledObject);
    // Far off, where the yard is out of sight, while its quarter stays on.
    const Vector3 at = post->GetTransform().Position();
    MoveHeroTo(at - at.WithY(0.0f).Normalized() * 95.0f);
    const auto switchedOffAndOn = [&] {
        world.RunFor(2.0f);
        post->GetObject().SetActive(false);
        post->GetObject().SetActive(true);
        RunFrames(2);
        return bool(post->controlledObject);
    };
    EXPECT_FALSE(switchedOffAndOn()) << "a job on offer called the felled gang back";

    Quests().StartQwest(*written.back());
    EXPECT_TRUE(switchedOffAndOn()) << "the job under way found its yard empty";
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

/// Where a quest's rings of light lie, each the circle that the player sees: a start's, drawn where the hero stands as
/// it opens, and that of every place a task sends him to on foot, which spreads with the task's radius.
struct QuestRing {
    std::string Of;
    Vector3 Middle;
    float Radius = 0.0f;
};

List<QuestRing> RingsOf(const QwestNode& quest, float sensorReach) {
    List<QuestRing> rings;
    const Vector3 start = (quest.StartPosition ? *quest.StartPosition : quest.GetTransform()).Position();
    const float startTrigger = 0.1f * (quest.AdditionalPointRadius + 1.0f);  // `templates/quests/QwestStart`
    rings.push_back({"start", start, startTrigger + sensorReach - QwestStart::HeroHalfWidth});
    for (const Ref<Transform>& child : quest.GetTransform().Children()) {
        if (const Ref<ReachPointTaskNode> reach = child->Find<ReachPointTaskNode>()) {
            rings.push_back({child->GetObject().Name(),
                             (reach->PointPosition ? *reach->PointPosition : *child).Position(),
                             reach->AdditionalPointRadius + 1.0f});
        }
    }
    return rings;
}

// A ring that runs into a wall, or off a roof's edge, shows the player a place that he cannot stand in whole, and a
// stretch of it hidden in the wall: every ring of every job lies on open, level ground, with nothing built inside it.
// On a top narrower than a ring, such as a tower's or a crane's, the ring is drawn to fit the top.
TEST_F(QuestRules, EveryJobsRingsLieWhollyOnOpenGround) {
    constexpr int Around = 32;
    constexpr float Level = 0.4f;  // a kerb's step up or down across the ring, not a ledge
    const QueryFilter built{LayerMask::Of({"Building"}), Triggers::Ignore};
    const QueryFilter ground{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"}), Triggers::Ignore};
    // A start opens where the nearest reach of the hero's sensors meets its trigger.
    float sensorReach = Math::Infinity;
    for (const Ref<Character::CharacterSensor>& sensor : Hero().FindAllInChildren<Character::CharacterSensor>()) {
        sensorReach = std::min(sensorReach, sensor->Find<SphereCollider>()->Radius());
    }
    int checked = 0;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        for (const QuestRing& ring : RingsOf(*node, sensorReach)) {
            SCOPED_TRACE(node->GetObject().Path() + " " + ring.Of);
            int walled = 0;
            int offTheGround = 0;
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                for (int step = 0; step < (share == 0.0f ? 1 : Around); ++step) {
                    const Vector3 out = Quaternion::Euler(0.0f, 360.0f * step / Around, 0.0f) * Vector3::Forward;
                    const Vector3 feet = ring.Middle + out * ring.Radius * share;
                    if (!Physics::OverlapCapsule(feet + Vector3::Up * 0.5f, feet + Vector3::Up * 1.6f, 0.2f, built)
                             .empty()) {
                        ++walled;
                    }
                    if (!Physics::Raycast({feet + Vector3::Up * Level, Vector3::Down}, 2.0f * Level, ground)) {
                        ++offTheGround;
                    }
                }
            }
            EXPECT_EQ(walled, 0) << "of the ring's points stand in a wall";
            EXPECT_EQ(offTheGround, 0) << "of the ring's points stand over a step or a drop";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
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

/// The half width and the half length of a vehicle's body: its boxes, seen from above.
Vector2 HalfFootprint(const SceneObject& vehicle) {
    Vector2 half;
    for (const Ref<BoxCollider>& box : vehicle.FindAllInChildren<BoxCollider>(Inactive::Include)) {
        half.x = std::max(half.x, std::abs(box->Center().x) + box->Size().x / 2.0f);
        half.y = std::max(half.y, std::abs(box->Center().z) + box->Size().z / 2.0f);
    }
    return half;
}

// A vehicle that a job leaves for the hero waits at a kerb or in a yard, not on a pavement, where it squeezes the
// walkers' way and the hero, on his way to the job's start, runs into it: between it and the walkers' lanes there is
// room for somebody to pass them. Nor does it stand in a wall or under a roof, where its marker shows on the roof above
// it and the hero finds no door to get in by.
TEST_F(QuestRules, QuestVehiclesStandOutOfTheWalkersWay) {
    constexpr float ARoomToPass = 2.0f * AWalker;
    constexpr float ADoorsRoom = 1.0f;
    const QueryFilter built{LayerMask::Of({"Building", "SimpleStaticObject"}), Triggers::Ignore};
    const StreetClearance streets(*Traffic::TrafficManager::Instance());
    const Ref<Transform> vehicles = Quests().GetTransform().FindChild("Vehicles");
    ASSERT_TRUE(vehicles);
    int posts = 0;
    for (const Ref<ObjectRespawner>& post :
         vehicles->GetObject().FindAllInChildren<ObjectRespawner>(Inactive::Include)) {
        SCOPED_TRACE(post->GetObject().Path());
        const Vector2 half = HalfFootprint(*post->ObjectPrefab);
        ASSERT_GT(half.x, 0.0f);
        const Transform& at = post->GetTransform();
        for (const float along : {-half.y, 0.0f, half.y}) {
            EXPECT_GT(streets.OffTheWalkersLanes(at.Position() + at.Forward() * along), half.x + ARoomToPass) << along;
        }
        const Vector3 withTheDoors{half.x + ADoorsRoom, 1.0f, half.y};
        EXPECT_TRUE(
            Physics::OverlapBox(at.Position() + Vector3::Up * 1.5f, withTheDoors, at.Rotation(), built).empty());
        EXPECT_FALSE(Physics::Raycast({at.Position() + Vector3::Up * 1.5f, Vector3::Up}, 50.0f, built));
        ++posts;
    }
    EXPECT_GT(posts, 0);
}

/// The point where a quest leaves the hero: its last step that is a place to reach or to drive to, and whether he is
/// left there. A fight among a place's people that comes after it leaves him somewhere about that place, among them.
struct QuestEnd {
    Vector3 At;
    bool IsThere = true;
};

std::optional<QuestEnd> WhereItEnds(const QwestNode& quest) {
    std::optional<QuestEnd> end;
    for (const Ref<Transform>& child : quest.GetTransform().Children()) {
        if (const Ref<ReachPointTaskNode> reach = child->Find<ReachPointTaskNode>()) {
            end = QuestEnd{(reach->PointPosition ? *reach->PointPosition : *child).Position()};
        } else if (const Ref<DriveToPointTaskNode> drive = child->Find<DriveToPointTaskNode>()) {
            end = QuestEnd{(drive->PointPosition ? *drive->PointPosition : *child).Position()};
        } else if (end && (child->Find<CollectItemTaskNode>() || child->Find<MassacareBuyItemNode>())) {
            end->IsThere = false;
        }
    }
    return end;
}

/// A player who walks where the quest arrow points and, when something stands in his way, turns along it by the least
/// angle, keeping to the side he took until the way ahead is clear. He finds the start when he steps onto its ring; he
/// is lost when a long walk takes him no nearer.
class ArrowFollower {
public:
    /// How far he walks to find the start from there, having turned to the arrow from where he faced the short way
    /// round (when something stops him at once, he goes on turning that way); none when he is lost.
    static std::optional<float> Walk(Vector3 from, Vector3 facing, Vector3 start, float ringRadius,
                                     List<Vector3>* steps = nullptr) {
        Vector3 feet = from;
        float walked = 0.0f;
        Vector3 previous = from;
        float nearest = Distance(feet, start);
        float walkedSinceNearer = 0.0f;
        const float turn = Vector3::SignedAngle(facing.WithY(0.0f), (start - from).WithY(0.0f), Vector3::Up);
        int side = std::abs(turn) < TurnStep ? 0 : turn < 0.0f ? -1 : 1;
        while (walkedSinceNearer < LostAfter) {
            if (steps) {
                steps->push_back(feet);
            }
            if (Distance(feet, start) < ringRadius) {
                return walked;
            }
            const Vector3 arrow = (start - feet).WithY(0.0f).Normalized();
            const std::optional<Vector3> next = Step(feet, arrow, side);
            if (next) {
                previous = feet;
                feet = *next;
            } else {
                // Wedged where no step is free, he backs out the way he came and tries the other side.
                std::swap(feet, previous);
                side = side == 0 ? 1 : -side;
            }
            // A step round a corner goes aside as well as on, and backing out goes back the way he came; wedged where
            // he began, he has gone nowhere, but has still spent a try.
            const float stepped = Distance(previous, feet);
            walkedSinceNearer += std::max(stepped, StepLength);
            walked += stepped;
            if (Distance(feet, start) < nearest - 1.0f) {
                nearest = Distance(feet, start);
                walkedSinceNearer = 0.0f;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr float StepLength = 0.5f;
    static constexpr int TurnStep = 10;  ///< degrees between the headings that he tries
    static constexpr float CornerReach =
        1.5f;  ///< a stride: how far a corner may jut into his way for him to step round it
    static constexpr float LostAfter = 40.0f;
    static constexpr float StepUp = 0.5f;  ///< a kerb or a stair, not a low wall
    static constexpr float Room = 0.45f;   ///< about his body: nobody squeezes down a slot between two walls

    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a.WithY(0.0f), b.WithY(0.0f)); }

    /// The least turn from the arrow that a step can take, on the side kept unless straight on is free; past a quarter
    /// turn he follows the wall round, on the side he took.
    static std::optional<Vector3> Step(Vector3 feet, Vector3 arrow, int& side) {
        if (const std::optional<Vector3> round = RoundACorner(feet, arrow); round && side == 0) {
            return round;
        }
        for (int turn = 0; turn <= 180; turn += TurnStep) {
            // The side kept, or straight on, is one heading; otherwise he tries the right first, then the left.
            const std::array<int, 2> sides = {side != 0 ? side : 1, -1};
            const std::size_t tried = side != 0 || turn == 0 ? 1 : 2;
            for (std::size_t index = 0; index < tried; ++index) {
                const int towards = sides[index];
                const Vector3 heading = Quaternion::Euler(0.0f, static_cast<float>(turn * towards), 0.0f) * arrow;
                if (const std::optional<Vector3> next = FreeStep(feet, heading)) {
                    side = turn == 0 ? 0 : towards;
                    return next;
                }
            }
        }
        return std::nullopt;
    }

    /// A corner that juts into his way by less than a stride he sees past and steps round, on whichever side it ends,
    /// rather than turning to walk along the wall behind it.
    static std::optional<Vector3> RoundACorner(Vector3 feet, Vector3 arrow) {
        if (FreeStep(feet, arrow)) {
            return std::nullopt;
        }
        for (const float towards : {1.0f, -1.0f}) {
            const Vector3 sideways = Quaternion::Euler(0.0f, 90.0f * towards, 0.0f) * arrow;
            Vector3 aside = feet;
            for (float moved = StepLength; moved <= CornerReach; moved += StepLength) {
                const std::optional<Vector3> next = FreeStep(aside, sideways);
                if (!next) {
                    break;
                }
                aside = *next;
                if (FreeStep(aside, arrow)) {
                    return aside;
                }
            }
        }
        return std::nullopt;
    }

    /// Where a step that way lands, unless a wall or a rise he cannot step up stops it.
    static std::optional<Vector3> FreeStep(Vector3 feet, Vector3 heading) {
        return Footing(feet + heading * StepLength, feet.y);
    }

public:
    /// The ground under a point where he has room to stand, no higher than a step above that height.
    static std::optional<Vector3> Footing(Vector3 ahead, float height) {
        // Benches, lamps and trees he sidesteps without a thought; walls and the ground's rises turn him.
        const QueryFilter solid{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
        const std::optional<RayHit> ground =
            Physics::Raycast({ahead + Vector3::Up * StepUp, Vector3::Down}, 2.0f, solid);
        if (!ground || ground->Point.y > height + StepUp) {
            return std::nullopt;
        }
        const Vector3 body = ground->Point + Vector3::Up * 0.6f;
        if (!Physics::OverlapCapsule(body, body + Vector3::Up, Room, solid).empty()) {
            return std::nullopt;
        }
        return ground->Point;
    }
};

/// Where a player comes up out of a metro station, and which way he faces there.
struct Arrival {
    Vector3 At;
    Vector3 Facing;
};

List<Arrival> StationExits() {
    List<Arrival> stations;
    for (const Ref<GlobalComponent::Metro>& station : FindAllInScene<GlobalComponent::Metro>()) {
        const Vector3 top = station->GetTransform().Position();
        const Vector3 aside = station->GetTransform().FindChild("Aside")->Position();
        stations.push_back({aside, aside - top});
    }
    return stations;
}

float OnTheGround(Vector3 a, Vector3 b) {
    return Vector3::Distance(a.WithY(0.0f), b.WithY(0.0f));
}

const Arrival& NearestStation(const List<Arrival>& stations, Vector3 to) {
    return *std::ranges::min_element(stations, {}, [&](const Arrival& at) { return OnTheGround(at.At, to); });
}

constexpr float AShortWalk = 80.0f;

/// The arrow must lead about the way the streets do: a walk half as long again went into a court and back out of it,
/// or along a fence to its far end and back, which a player gives up on. A short walk from where he stands goes
/// straight there; from somewhere about a place, it need only go the streets' way.
void ExpectFoundByTheArrow(Vector3 from, Vector3 facing, Vector3 goal, float ring, bool isExactlyThere = true) {
    constexpr float ADetour = 1.25f;
    constexpr float ALookRound = 5.0f;  // metres: a step back from a kerb or a bench, and a look round
    SCOPED_TRACE(fmt::format("from {}, {}", from.x, from.z));
    const NavigationPath streets = Navigation::FindPath(from, goal, MaskOf(NavigationArea::Ground));
    ASSERT_EQ(streets.Status, PathStatus::Complete);
    const std::optional<float> walked = ArrowFollower::Walk(from, facing, goal, ring);
    ASSERT_TRUE(walked);
    EXPECT_LE(*walked, streets.Length() * ADetour + ALookRound);
    if (const float straight = OnTheGround(from, goal); isExactlyThere && straight < AShortWalk) {
        EXPECT_LE(*walked, straight + ALookRound);
    }
}

/// Out of a station he is walked up the stairs to its side, and a player takes over a stride or so from there, facing
/// the way he came up: from anywhere round that spot, one turn to the arrow and a walk by it must do.
constexpr int AroundTheStation = 8;

List<Vector3> WhereHeTakesOver(const Arrival& station) {
    constexpr float AStride = 1.5f;
    List<Vector3> spots;
    for (int spot = 0; spot < AroundTheStation; ++spot) {
        const float bearing = 360.0f * static_cast<float>(spot) / AroundTheStation;
        const Vector3 round = station.At + Quaternion::Euler(0.0f, bearing, 0.0f) * Vector3::Forward * AStride;
        if (const std::optional<Vector3> feet = ArrowFollower::Footing(round, station.At.y)) {
            spots.push_back(*feet);
        }
    }
    return spots;
}

void ExpectFoundFromTheStation(const Arrival& station, Vector3 goal, float ring) {
    const List<Vector3> spots = WhereHeTakesOver(station);
    for (const Vector3 feet : spots) {
        ExpectFoundByTheArrow(feet, station.Facing, goal, ring);
    }
    EXPECT_GT(spots.size(), AroundTheStation / 2);
}

// The quest arrow points at a start through whatever stands between, so a player finds a start by walking where it
// points and round what stops him. A start behind a block from where he comes in leads him into the block's courts or
// along a wall away from it, and he never finds the street to it. Every start is found by the arrow alone, about the
// way the streets lead, from wherever a player sets out for it on foot: from the station nearest it, when that is a
// short walk or no farther than where the job before leaves the hero, and from there, when that is a short walk or
// nearer than the station, however far either is. A short walk by the arrow goes straight there, with no wall across
// it to turn him aside. Out of a station, one turn to the arrow and a walk by it must do, or the start is found only by
// luck.
TEST_F(QuestRules, EveryStartIsFoundOnFootByFollowingTheArrow) {
    constexpr float StartRingRadius = 1.02f * 1.4f;  // the ring of `templates/quests/QwestStart`
    constexpr float AboveTheStreet = 2.0f;           // a start or an end on a roof is come to, or left, by climbing
    const List<Arrival> stations = StationExits();
    ASSERT_FALSE(stations.empty());
    int starts = 0;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        const Vector3 start = (node->StartPosition ? *node->StartPosition : node->GetTransform()).Position();
        if (Quests().IsSpontanious(node->GetObject().Name()) || start.y > AboveTheStreet) {
            continue;
        }
        SCOPED_TRACE(node->GetObject().Path());
        const float ring = StartRingRadius * (node->AdditionalPointRadius + 1.0f);
        const Arrival& station = NearestStation(stations, start);
        const Ref<Transform> parent = node->GetTransform().Parent();
        const Ref<QwestNode> before = parent ? parent->Find<QwestNode>() : nullptr;
        std::optional<QuestEnd> end = before ? WhereItEnds(*before) : std::nullopt;
        if (end && end->At.y > AboveTheStreet) {
            end.reset();
        }
        const float fromStation = OnTheGround(station.At, start);
        const float fromEnd = end ? OnTheGround(end->At, start) : Math::Infinity;
        if (fromStation < AShortWalk || fromStation <= fromEnd) {
            ExpectFoundFromTheStation(station, start, ring);
        }
        if (fromEnd < AShortWalk || fromEnd < fromStation) {
            ExpectFoundByTheArrow(end->At, start - end->At, start, ring, end->IsThere);
        }
        ++starts;
    }
    EXPECT_GT(starts, 0);
}

// A start's ring starts whatever job it holds, whichever job the player was sent to, so two rings close together send
// him off on the wrong job. A job and one that follows from it are never offered at once; any other two may be. Each
// ring must stand apart from every other by a gap that he sees as paving between two rings and that a running hero
// does not cross by overshooting one, and the walk to each by its arrow, from the station nearest it and from where
// the job before leaves him, must pass no other ring by less than that gap. A job that starts by a call is walked to
// as well: offered again, it waits at its start.
TEST_F(QuestRules, AWalkToAStartByItsArrowPassesNoOtherStartsRing) {
    constexpr float StartRingRadius = 1.02f * 1.4f;  // the ring of `templates/quests/QwestStart`
    constexpr float AboveTheStreet = 2.0f;           // a ring on a roof is out of the way of those in the street
    // Half a body that reaches into a ring before the hero's feet do, and a stride of a hero who runs up to the ring
    // he was sent to and stops a step past its edge.
    constexpr float ASeenGap = 0.45f + 1.5f;
    struct Ring {
        Ref<QwestNode> Node;
        Vector3 At;
        float Radius;
    };
    List<Ring> rings;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        rings.push_back({node, (node->StartPosition ? *node->StartPosition : node->GetTransform()).Position(),
                         StartRingRadius * (node->AdditionalPointRadius + 1.0f)});
    }
    const auto level = [](const Ring& a, Vector3 b) { return std::abs(a.At.y - b.y) < AboveTheStreet; };
    const auto oneLeadsToTheOther = [](const Ring& a, const Ring& b) {
        return a.Node->GetTransform().IsInside(&b.Node->GetTransform()) ||
               b.Node->GetTransform().IsInside(&a.Node->GetTransform());
    };
    for (std::size_t one = 0; one < rings.size(); ++one) {
        for (std::size_t other = one + 1; other < rings.size(); ++other) {
            const Ring& a = rings[one];
            const Ring& b = rings[other];
            if (level(a, b.At) && !oneLeadsToTheOther(a, b)) {
                EXPECT_GE(OnTheGround(a.At, b.At), a.Radius + b.Radius + ASeenGap)
                    << a.Node->GetObject().Path() << " and " << b.Node->GetObject().Path();
            }
        }
    }

    const List<Arrival> stations = StationExits();
    ASSERT_FALSE(stations.empty());
    int walks = 0;
    for (const Ring& goal : rings) {
        if (goal.At.y > AboveTheStreet) {
            continue;
        }
        SCOPED_TRACE(goal.Node->GetObject().Path());
        // Where the job before ends, only the jobs that it leads to straight away are offered among its own.
        struct SetOut {
            Arrival From;
            Ref<Transform> JustDone;
        };
        List<SetOut> setOuts;
        const Arrival& station = NearestStation(stations, goal.At);
        for (const Vector3 feet : WhereHeTakesOver(station)) {
            setOuts.push_back({{feet, station.Facing}, nullptr});
        }
        const Ref<Transform> parent = goal.Node->GetTransform().Parent();
        if (const Ref<QwestNode> before = parent ? parent->Find<QwestNode>() : nullptr) {
            if (const std::optional<QuestEnd> end = WhereItEnds(*before); end && end->At.y <= AboveTheStreet) {
                setOuts.push_back({{end->At, goal.At - end->At}, parent});
            }
        }
        for (const auto& [from, justDone] : setOuts) {
            List<Vector3> steps;
            if (!ArrowFollower::Walk(from.At, from.Facing, goal.At, goal.Radius, &steps)) {
                continue;  // the arrow's own check tells of a walk that gets lost
            }
            ++walks;
            for (const Ring& passed : rings) {
                const Ref<Transform> above = passed.Node->GetTransform().Parent();
                if (passed.Node == goal.Node || oneLeadsToTheOther(passed, goal) ||
                    (justDone && above != justDone && passed.Node->GetTransform().IsInside(justDone))) {
                    continue;
                }
                float nearest = Math::Infinity;
                for (const Vector3 step : steps) {
                    if (level(passed, step)) {
                        nearest = std::min(nearest, OnTheGround(step, passed.At));
                    }
                }
                EXPECT_GE(nearest, passed.Radius + ASeenGap)
                    << "from " << from.At.x << ", " << from.At.z << " past " << passed.Node->GetObject().Path();
            }
        }
    }
    EXPECT_GT(walks, 0);
}

// A quest that starts by itself begins with a call wherever the hero is, or, offered again, at its start; its arrow
// then leads to the place of its first task, where the one who called waits. That place is found as a start is: from
// the quest's start, a short walk away, and from the station nearest it. An arrow that leads into the block behind it
// has a player climb over the roofs, and drop into whatever quarters lie between, before anybody has told him what
// the job is.
TEST_F(QuestRules, ACalledJobsFirstPlaceIsFoundOnFootByFollowingTheArrow) {
    constexpr float PointRingRadius = 0.9f;  // the trigger of `templates/quests/Beacon`
    const List<Arrival> stations = StationExits();
    ASSERT_FALSE(stations.empty());
    int jobs = 0;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        if (!Quests().IsSpontanious(node->GetObject().Name())) {
            continue;
        }
        SCOPED_TRACE(node->GetObject().Path());
        Ref<ReachPointTaskNode> first;
        for (const Ref<Transform>& child : node->GetTransform().Children()) {
            if ((first = child->Find<ReachPointTaskNode>())) {
                break;
            }
        }
        ASSERT_TRUE(first);
        const Vector3 point = (first->PointPosition ? *first->PointPosition : first->GetTransform()).Position();
        const float ring = PointRingRadius * (first->AdditionalPointRadius + 1.0f);
        const Vector3 start = (node->StartPosition ? *node->StartPosition : node->GetTransform()).Position();
        EXPECT_LT(OnTheGround(start, point), AShortWalk);
        ExpectFoundByTheArrow(start, point - start, point, ring);
        ExpectFoundFromTheStation(NearestStation(stations, point), point, ring);
        ++jobs;
    }
    EXPECT_EQ(jobs, 2);
}

// A called job sends the hero from place to place in a part of the city that he may not know, so each of its places is
// found by the arrow from the one before, about the way the streets lead: an arrow that points over a block has him
// climb it and drop down behind, into whatever waits there.
TEST_F(QuestRules, ACalledJobLeadsFromPlaceToPlaceByTheStreets) {
    constexpr float PointRingRadius = 0.9f;  // the trigger of `templates/quests/Beacon`
    int legs = 0;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        if (!Quests().IsSpontanious(node->GetObject().Name())) {
            continue;
        }
        std::optional<Vector3> from;
        for (const Ref<Transform>& child : node->GetTransform().Children()) {
            const Ref<ReachPointTaskNode> reach = child->Find<ReachPointTaskNode>();
            if (!reach) {
                continue;
            }
            SCOPED_TRACE(child->GetObject().Path());
            const Vector3 point = (reach->PointPosition ? *reach->PointPosition : *child).Position();
            if (from) {
                ExpectFoundByTheArrow(*from, point - *from, point,
                                      PointRingRadius * (reach->AdditionalPointRadius + 1.0f));
                ++legs;
            }
            from = point;
        }
    }
    EXPECT_GT(legs, 0);
}

// The quest's arrow and its marker point straight at the task's place, so a run across a block goes by places on the
// way, each a step with the words of the one before: each must stand in sight of where the one before leaves the
// hero, at a runner's height, or the arrow points into the wall of a block between and he climbs it.
TEST_F(QuestRules, ARunsPlacesStandInSightOfOneAnother) {
    const QueryFilter walls{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
    const Vector3 chest = Vector3::Up * 1.2f;
    constexpr float Lane = 1.0f;  // metres either side of the line: nobody runs a string's width past a corner
    int legs = 0;
    for (const Ref<QwestNode>& node : Quests().FindAllInChildren<QwestNode>(Inactive::Include)) {
        std::optional<Vector3> from;
        std::string words;
        for (const Ref<Transform>& child : node->GetTransform().Children()) {
            const Ref<ReachPointTaskNode> reach = child->Find<ReachPointTaskNode>();
            if (!reach) {
                from.reset();
                continue;
            }
            const Vector3 point = (reach->PointPosition ? *reach->PointPosition : *child).Position();
            if (from && reach->TaskText == words) {
                SCOPED_TRACE(fmt::format("{} from {}, {} to {}, {}", child->GetObject().Path(), from->x, from->z,
                                         point.x, point.z));
                const Vector3 along = (point - *from).WithY(0.0f);
                EXPECT_FALSE(Physics::SphereCast({*from + chest, along.Normalized()}, Lane, along.Length(), walls));
                ++legs;
            }
            from = point;
            words = reach->TaskText;
        }
    }
    EXPECT_GT(legs, 0);
}

}  // namespace
