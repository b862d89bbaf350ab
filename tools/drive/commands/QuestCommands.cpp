/*
 * Registers drive commands that move the hero and play quests, each handing its work to a
 * QuestPlayer built for that one call.
 */
#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"
#include "tools/drive/Command.h"
#include "tools/drive/QuestPlayer.h"

using namespace Engine;

namespace Drive {

namespace {

// The first object visited whose path ends with the given word wins, so an ending shared by
// several needs a longer path to tell them apart.
void GoToObject(Session& session, const Arguments& words) {
    Ref<SceneObject> place;
    VisitScenes([&](SceneObject& object) {
        if (!place && object.PathEndsWith(words[0])) {
            place = object;
        }
        return !place;
    });
    if (!place) {
        throw Error("there is no object {}", words[0]);
    }
    QuestPlayer(session).GoTo(place->GetTransform().Position());
}

void PlayQuest(Session& session, const Arguments& words) {
    QuestPlayer player(session);
    // Without a name nothing is begun, and play goes on from the session's present state.
    if (!words.empty()) {
        player.Begin(words[0]);
    }
    player.PlayToEnd();
    player.TapThrough();
}

}  // namespace

// The numbers bound the word count, so words[0] is there to read.
DRIVE_COMMAND("go-to PATH", 1, 1, GoToObject);
DRIVE_COMMAND("tap-through", 0, 0, [](Session& session, const Arguments&) { QuestPlayer(session).TapThrough(); });
DRIVE_COMMAND("play-task", 0, 0, [](Session& session, const Arguments&) { QuestPlayer(session).PlayTask(); });
DRIVE_COMMAND("fight-boss", 0, 0, [](Session& session, const Arguments&) { QuestPlayer(session).FightBoss(); });
DRIVE_COMMAND("play-quest [NAME]", 0, 1, PlayQuest);

}  // namespace Drive
