#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/factions/Faction.h"

namespace Game::Quests {

class BaseTask;

/// Tells, by faction, whether somebody is among those whom a task sends the hero to fell.
using IsFoe = std::function<bool(Factions::Faction)>;

/// Whom the task sends the hero to fell; none for a task that is no fight. A massacre counts every kill, but its foes
/// are those who fight the hero.
IsFoe FoesOf(const BaseTask& task);

/// Has those whom a quest sends the hero to fight stand at their posts when he comes: a gang that another job, or
/// the hero on his own, felled in its yard is back there, out of his sight, before a job under way leads him there to
/// fight it. The city's own respawning would bring them only once he had gone far enough for their quarter to be
/// switched off.
///
/// Nobody is brought back where a fight is under way, nor in the hero's sight or near him, nor for a job that is only
/// on offer: a yard cleared for its own sake fills again in the city's own time.
class QuestFoes final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestFoes>& type);

    /// How near the place where a fight begins the posts of its foes are.
    static constexpr float FoesReach = 40.0f;  ///< metres
    /// Nearer the hero than this, nobody appears, seen or not.
    static constexpr float HeroClearance = 35.0f;  ///< metres

protected:
    void OnPhysicsStep() override;

private:
    void BringBackFoes();

    SlowUpdateProc slowUpdateProc{[this] { BringBackFoes(); }, 0.5f};
};

}  // namespace Game::Quests
