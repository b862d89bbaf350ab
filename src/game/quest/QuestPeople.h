#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Game {
class ObjectRespawner;
}  // namespace Game
namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Game::Quests {

class Qwest;

/// Stands the people who speak in quests where those quests have the hero meet them. Each child is a post: a respawn
/// point of one such person, authored switched off, with its respawner disabled. A post is manned while a quest in
/// whose dialogs its person speaks wants the hero near it: a quest under way at the place of its task, one that waits
/// for him on the map at its start and where its first task will send him. Nobody is manned at two posts at once, a
/// quest under way has the first claim on him, and nobody comes to a post while he is on the phone to the hero.
///
/// A manned person turns to the hero as he comes near. Someone who is no longer wanted leaves as anybody would: he
/// walks off along the pavement, and is gone once the camera no longer sees him. Wanted again before that, he walks
/// back to his post.
class QuestPeople final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestPeople>& type);

    /// How near the place where a quest wants the hero a post must be to be manned for it.
    static constexpr float PostReach = 20.0f;  ///< metres
    /// Farther from the camera than this, nobody is seen.
    static constexpr float SightDistance = 90.0f;  ///< metres

    /// Whether the camera does not see somebody who stands there: too far off, or out of its view.
    static bool IsOutOfSight(Engine::Vector3 feet);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Post {
        Engine::Ref<ObjectRespawner> point;
        std::string person;  ///< whom it holds, as the dialogs name him
    };

    /// A place where a quest wants the hero now, and how strongly: 0 for the marked quest under way, 1 for another
    /// under way, 2 for one waiting at its start.
    struct Claim {
        Engine::Ref<Qwest> quest;
        Engine::Vector3 place;
        int rank = 0;
    };

    Engine::List<Claim> CurrentClaims() const;
    const Engine::List<std::string>& PeopleOf(const Qwest& quest);
    /// The post at which each person is wanted, by name; the people who are wanted nowhere are not in it.
    std::map<std::string, const Post*> ChoosePosts(const Engine::List<Claim>& claims);
    void Man(const Post& post);
    /// Keeps him at his post, turned to the hero while he is near.
    void Attend(Enemy::BaseNPC& npc, const Post& post);
    void Release(const Post& post);

    Engine::List<Post> posts;
    std::map<const Qwest*, Engine::List<std::string>> peopleOfQuests;
};

}  // namespace Game::Quests
