#include "game/quest/QuestPeople.h"

#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/dialog/DialogManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/quiet/SimpleHumanoidController.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestPerson.h"
#include "game/quest/QuestPlaces.h"
#include "game/quest/QuestSpeakers.h"
#include "game/quest/Qwest.h"
#include "game/quest/SpeakingPlace.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

namespace {

using ControllerType = Enemy::BaseNPC::NPCControllerType;

constexpr float BodyHalfHeight = 0.9f;  ///< metres
constexpr float GreetingReach = 6.0f;   ///< metres: nearer than this, he turns to the hero
constexpr float GlanceLength = 0.5f;    ///< metres: short of a step, so that he only turns
constexpr float TalkingReach = 10.0f;   ///< metres: nearer than this, he speaks to the hero face to face

float DistanceOnTheGround(Vector3 from, Vector3 to) {
    return Vector3::Distance(from.WithY(0.0f), to.WithY(0.0f));
}

Vector3 EyePosition() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform().Position() : Vector3::Zero;
}

/// Whether the dialog under way has him ring the hero.
bool IsCallingTheHero(const std::string& person) {
    const DialogSystem::Dialog* dialog = DialogSystem::DialogManager::Instance()->CurrentDialog();
    return dialog && dialog->Replics.FindIf([&](const DialogSystem::Dialog::DialogReplica& line) {
        const Speaker speaker = Speaker::Named(line.Actor);
        return speaker.IsOnCall && speaker.Name == person;
    });
}

/// Whether the dialog under way has him speak to the hero face to face.
bool IsTalkingToTheHero(const std::string& person) {
    const DialogSystem::Dialog* dialog = DialogSystem::DialogManager::Instance()->CurrentDialog();
    return dialog && dialog->Replics.FindIf([&](const DialogSystem::Dialog::DialogReplica& line) {
        const Speaker speaker = Speaker::Named(line.Actor);
        return speaker.IsFaceToFace() && speaker.Name == person;
    });
}

/// Of those who speak to the hero face to face in the dialog under way, the first to speak, where he stands within
/// talking reach; none when nobody does.
Ref<Transform> DialogSpeakerByTheHero() {
    // The camera asks every frame, also in a world without the quests' scene.
    if (!DialogSystem::DialogManager::HasInstance()) {
        return nullptr;
    }
    const DialogSystem::Dialog* dialog = DialogSystem::DialogManager::Instance()->CurrentDialog();
    const Ref<Transform> hero = CoreLinks::Hero();
    if (!dialog || !hero) {
        return nullptr;
    }
    const List<Ref<QuestPerson>> people = FindAllInScene<QuestPerson>();
    for (const DialogSystem::Dialog::DialogReplica& line : dialog->Replics) {
        const Speaker speaker = Speaker::Named(line.Actor);
        if (!speaker.IsFaceToFace()) {
            continue;
        }
        for (const Ref<QuestPerson>& person : people) {
            const Vector3 body = person->GetTransform().Position();
            if (person->Name == speaker.Name && DistanceOnTheGround(body, hero->Position()) <= TalkingReach) {
                return person->GetTransform();
            }
        }
    }
    return nullptr;
}

/// Where the person may stand near the point: on ground about as high as the hero's feet, with room for his body and
/// in the hero's sight, not behind a wall or a parked car.
std::optional<Vector3> StandingPointBeside(const Transform& hero, const SceneObject& person, Vector3 point) {
    constexpr float StepHeight = 0.5f;   ///< metres up or down from the hero's feet
    constexpr float BodyRadius = 0.3f;   ///< metres
    constexpr float BodyHeight = 1.8f;   ///< metres
    constexpr float ChestHeight = 1.4f;  ///< metres: where the two look across at each other
    static const LayerMask Ground = LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"});
    static const LayerMask Solid =
        LayerMask::Of({"Terrain", "Building", "SimpleStaticObject", "BigDynamic", "SmallDynamic", "Character"});
    const std::optional<RayHit> ground = Physics::Raycast({point + Vector3::Up * StepHeight, Vector3::Down},
                                                          2.0f * StepHeight, {Ground, Triggers::Ignore});
    if (!ground) {
        return std::nullopt;
    }
    const Vector3 feet = ground->Point;
    const auto isHisOrTheHeros = [&](const Ref<Collider>& collider) {
        const Ref<RigidBody> body = collider->Body();
        return body && (&body->GetObject() == &person || &body->GetObject() == &hero.GetObject());
    };
    List<Ref<Collider>> inTheWay =
        Physics::OverlapCapsule(feet + Vector3::Up * (BodyRadius + StepHeight),
                                feet + Vector3::Up * (BodyHeight - BodyRadius), BodyRadius, {Solid, Triggers::Ignore});
    inTheWay.RemoveIf(isHisOrTheHeros);
    if (!inTheWay.empty()) {
        return std::nullopt;
    }
    const std::optional<RayHit> between = Physics::Linecast(
        hero.Position() + Vector3::Up * ChestHeight, feet + Vector3::Up * ChestHeight, {Solid, Triggers::Ignore});
    if (between && !isHisOrTheHeros(between->Collider)) {
        return std::nullopt;
    }
    return feet;
}

/// Whoever speaks to the hero face to face steps to a speaking distance from him as the talk begins: one who stood in
/// his shoulder, or across the street, would be seen so for the whole talk, the game being stopped.
void StandDialogSpeakerForTheTalk() {
    const Ref<Transform> speaker = DialogSpeakerByTheHero();
    const Ref<Transform> hero = CoreLinks::Hero();
    if (!speaker || !hero) {
        return;
    }
    const auto standingPoint = [&](Vector3 point) { return StandingPointBeside(*hero, speaker->GetObject(), point); };
    if (const std::optional<Vector3> place =
            SpeakingPlace(hero->Position(), hero->Forward(), speaker->Position(), standingPoint)) {
        speaker->SetPosition(*place);
    }
    // Also one who is not at his post's bidding, such as one whom the hero has just bumped into.
    const Vector3 toHero = (hero->Position() - speaker->Position()).WithY(0.0f);
    if (toHero.Length() > TinyLength) {
        speaker->SetForward(toHero.Normalized());
    }
}

const bool isDialogSpeakerLinked = CoreLinks::Register([](CoreLinks& links) {
    links.FindDialogSpeaker = DialogSpeakerByTheHero;
    links.StandDialogSpeaker = StandDialogSpeakerForTheTalk;
});

}  // namespace

void QuestPeople::Describe(TypeBuilder<QuestPeople>&) {}
REGISTER_CLASS(QuestPeople);

bool QuestPeople::IsOutOfSight(Vector3 feet) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return true;
    }
    const Vector3 middle = feet + Vector3::Up * BodyHalfHeight;
    return Vector3::Distance(camera->GetTransform().Position(), middle) > SightDistance ||
           !camera->Sees({middle, {0.5f, BodyHalfHeight, 0.5f}});
}

void QuestPeople::OnCreate() {
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        SceneObject& child = GetTransform().Child(index).GetObject();
        const Ref<ObjectRespawner> point = child.Find<ObjectRespawner>();
        const Ref<QuestPerson> person =
            point && point->ObjectPrefab ? point->ObjectPrefab->Find<QuestPerson>() : nullptr;
        if (!person) {
            Log::Error("{} is no post of somebody who speaks in quests", child.Path());
            continue;
        }
        point->SetEnabled(false);
        posts.push_back({point, person->Name});
    }
}

void QuestPeople::OnFrame() {
    if (!GameEventManager::HasInstance()) {
        return;
    }
    const std::map<std::string, const Post*> chosen = ChoosePosts(CurrentClaims());
    for (const Post& post : posts) {
        const auto found = chosen.find(post.person);
        // A quest that has just begun may want him elsewhere already; he stays to finish what he is saying.
        const bool isTalkingHere = post.point->controlledObject && IsTalkingToTheHero(post.person);
        if ((found != chosen.end() && found->second == &post) || isTalkingHere) {
            Man(post);
        } else {
            Release(post);
        }
    }
}

List<QuestPeople::Claim> QuestPeople::CurrentClaims() const {
    const GameEventManager& manager = *GameEventManager::Instance();
    List<Claim> claims;
    for (const Ref<Qwest>& quest : manager.ActiveQwests) {
        if (const Ref<BaseTask> task = quest->GetCurrentTask()) {
            claims.push_back({quest, PlaceOfTask(*quest, *task), quest == manager.MarkedQwest ? 0 : 1});
        }
    }
    // One that waits for the hero wants its people at its start, and where its first task will send him. One that may
    // still begin by itself wants nobody yet: it begins with a call, wherever the hero is.
    for (const Ref<Qwest>& quest : manager.AvailableQwests()) {
        claims.push_back({quest, quest->StartPosition, 2});
        if (!quest->TasksList.empty()) {
            claims.push_back({quest, PlaceOfTask(*quest, *quest->TasksList.front()), 2});
        }
    }
    return claims;
}

const List<std::string>& QuestPeople::PeopleOf(const Qwest& quest) {
    const auto [entry, isNew] = peopleOfQuests.try_emplace(&quest);
    if (isNew) {
        entry->second = PeopleWhoSpeakIn(quest);
    }
    return entry->second;
}

std::map<std::string, const QuestPeople::Post*> QuestPeople::ChoosePosts(const List<Claim>& claims) {
    // The strongest claim wins, and of equal ones the post nearest the camera.
    std::map<std::string, std::pair<const Post*, std::pair<int, float>>> best;
    const Vector3 eye = EyePosition();
    for (const Post& post : posts) {
        const Vector3 at = post.point->GetTransform().Position();
        for (const Claim& claim : claims) {
            if (DistanceOnTheGround(claim.place, at) > PostReach || !PeopleOf(*claim.quest).Contains(post.person)) {
                continue;
            }
            const std::pair strength{claim.rank, Vector3::Distance(at, eye)};
            const auto [entry, isNew] = best.try_emplace(post.person, &post, strength);
            if (!isNew && strength < entry->second.second) {
                entry->second = {&post, strength};
            }
        }
    }
    std::map<std::string, const Post*> chosen;
    for (const auto& [person, choice] : best) {
        chosen.emplace(person, choice.first);
    }
    return chosen;
}

void QuestPeople::Man(const Post& post) {
    if (const Ref<SceneObject> copy = post.point->controlledObject) {
        const Ref<Enemy::BaseNPC> npc = copy->Find<Enemy::BaseNPC>();
        if (npc && npc->CurrentControllerType() == ControllerType::Pedestrian) {
            npc->ChangeController(ControllerType::Simple);
        }
        if (npc && npc->CurrentControllerType() == ControllerType::Simple) {
            Attend(*npc, post);
        }
        return;
    }
    // He comes here only once he has left the last post that held him, and not while he is on the phone to the hero.
    const auto holdsHimElsewhere = [&](const Post& other) {
        return &other != &post && other.person == post.person && other.point->controlledObject;
    };
    if (!posts.FindIf(holdsHimElsewhere) && !IsCallingTheHero(post.person)) {
        post.point->SetEnabled(true);
    }
}

void QuestPeople::Attend(Enemy::BaseNPC& npc, const Post& post) {
    const auto walker = npc.CurrentController().As<Enemy::SimpleHumanoidController>();
    if (!walker) {
        return;
    }
    const Vector3 postPosition = post.point->GetTransform().Position();
    const Vector3 body = npc.GetTransform().Position();
    const Vector3 toHero = (Character::PlayerInteractionsManager::Instance()->GetPlayerPosition() - body).WithY(0.0f);
    // A dialog stops the game before he has had time to turn: whoever speaks to the hero faces him at once.
    if (toHero.Length() <= TalkingReach && toHero.Length() > TinyLength && IsTalkingToTheHero(post.person)) {
        npc.GetTransform().SetForward(toHero.Normalized());
        return;
    }
    if (DistanceOnTheGround(body, postPosition) > walker->StoppingDistance) {
        walker->SetMovePoint(postPosition);
        return;
    }
    // At his post he turns to the hero as he comes near: he looks at a point too close to walk to.
    const bool isHeroNear = toHero.Length() <= GreetingReach && toHero.Length() > GlanceLength;
    walker->SetMovePoint(isHeroNear ? body + toHero.Normalized() * GlanceLength : postPosition);
}

void QuestPeople::Release(const Post& post) {
    post.point->SetEnabled(false);
    const Ref<SceneObject> copy = post.point->controlledObject;
    // Knocked down, he is his ragdoll's until he is up again.
    if (!copy || !copy->IsActive()) {
        return;
    }
    if (IsOutOfSight(copy->GetTransform().Position())) {
        PoolManager::Instance()->ReturnToPool(copy);
        return;
    }
    const Ref<Enemy::BaseNPC> npc = copy->Find<Enemy::BaseNPC>();
    if (npc && npc->CurrentControllerType() == ControllerType::Simple) {
        npc->ChangeController(ControllerType::Pedestrian);
    }
}

}  // namespace Game::Quests
