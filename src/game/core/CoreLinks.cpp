/*
 * Keeps the single table of callbacks and calls them on request, answering null or doing nothing
 * where one is empty.
 */
#include "game/core/CoreLinks.h"

namespace Game {

CoreLinks& CoreLinks::Get() {
    // Built on first use, so registrations from other files' static initialisers find it ready in
    // whatever order they run.
    static CoreLinks links;
    return links;
}

Engine::Ref<Engine::Transform> CoreLinks::Hero() {
    return Get().FindHero ? Get().FindHero() : nullptr;
}

Engine::Ref<Engine::Transform> CoreLinks::QuestGoal() {
    return Get().FindQuestGoal ? Get().FindQuestGoal() : nullptr;
}

Engine::Ref<Engine::Transform> CoreLinks::DialogSpeaker() {
    return Get().FindDialogSpeaker ? Get().FindDialogSpeaker() : nullptr;
}

void CoreLinks::StandDialogSpeakerForTalk() {
    if (Get().StandDialogSpeaker) {
        Get().StandDialogSpeaker();
    }
}

bool CoreLinks::Register(void (*fill)(CoreLinks& links)) {
    fill(Get());
    return true;
}

}  // namespace Game
