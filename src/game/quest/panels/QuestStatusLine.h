#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

class GameEventManager;
class Qwest;

/// Where a hero with nothing under way is sent next.
struct NextJob {
    Engine::Ref<Qwest> Quest;  ///< none while a quest or a boss mission runs, or when nothing is left to start
    bool Unfinished = false;   ///< it had begun by itself when the game was last left
    int Metres = 0;            ///< from the hero to where its start opens
};

/// Of the starts on the map, the one to name next: the one named before while it is still offered and the hero has
/// not clearly turned away from it (gone well back from the nearest he came to it, `closestToKept` metres); else the
/// nearest. Another start that he passes on his way to the named one is not named in its place, unless its "!" stands
/// beside him while the named one is still far off: then the line would send him away from a job before his eyes.
Engine::Ref<Qwest> ChooseNextStart(const Engine::List<Engine::Ref<Qwest>>& offered, const Engine::Ref<Qwest>& kept,
                                   float closestToKept, Engine::Vector3 from);

/// The quest that had begun by itself comes before the nearest start, since the player was told it had begun.
NextJob FindNextJob(const GameEventManager& manager);

/// Keeps the label beside it on the current task of the marked quest, and how far its target is. With no quest under
/// way it names the nearest start on the map, and how far it is, so that a player who has just finished one knows where
/// the next begins, and keeps naming it while he walks toward it past others. A quest that had begun
/// by itself when the game was last left comes before the nearest, since the player was told it had.
class QuestStatusLine final : public Engine::Component {
protected:
    void OnFrame() override;
};

}  // namespace Game::Quests
