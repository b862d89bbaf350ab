#pragma once

#include "engine/scene/Component.h"
#include "game/quest/IEvent.h"
#include "game/quest/rewards/UniversalReward.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game::Quests {

/// An achievement's progress, as it is stored.
struct SaveLoadAchievmentStruct {
    static void Describe(Engine::TypeBuilder<SaveLoadAchievmentStruct>& type);

    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;  ///< 0 for one that has no steps
};

/// A long-term goal that pays once. It stands on or below the `GameEventManager`, which tells it what happens in play
/// until it is done.
class Achievement : public Engine::Component, public IEvent {
public:
    static void Describe(Engine::TypeBuilder<Achievement>& type);

    std::string achievementName = "NoNameAchievment";  ///< unique, since it is also the key in the profile
    std::string achievementDiscription = "NoNameAchievment";
    Engine::Ref<Engine::Sprite> achievementPicture;
    UniversalReward Rewards;

    SaveLoadAchievmentStruct achiveParams;

    virtual void Init() { achiveParams = {false, 0, InitialTarget()}; }
    virtual void SaveAchiev();
    virtual void LoadAchiev();

    /// Pays the reward, stores the achievement as done in the same write, and announces it.
    virtual void AchievComplite();

    /// Stores the progress at once, all of it in one write: a game that ends without a pause to save in does not
    /// lose a step made.
    void StoreProgress();

    /// How far the player has come, in the units in which the goal is told to him.
    struct Progress {
        int Done = 0;
        int Goal = 0;
        std::string Unit;  ///< follows the numbers, as in "3/10 min"; empty for a plain count
    };
    virtual Progress ShownProgress() const { return {achiveParams.achiveCounter, achiveParams.achiveTarget, ""}; }

protected:
    virtual int InitialTarget() const { return 0; }

    /// Sets the counter, and completes the achievement when that reaches the target.
    void Advance(int counter);
    void CountOne() { Advance(achiveParams.achiveCounter + 1); }
};

}  // namespace Game::Quests
