#pragma once

#include "game/core/managers/Singleton.h"

namespace Game {

/// The application's manager: the pause switch of offers and popups, and the count of returns from the background.
class Manager final : public SingletonDontDestroy<Manager> {
public:
    static void Describe(Engine::TypeBuilder<Manager>& type);

    bool isShowDailyRewardOneTime = false;  ///< the menu has opened the daily reward by itself in this run

    /// Stops time, or lets it run at its normal speed. Unlike `GameplayUtils::PauseGame` it mutes nothing.
    void ChangeTimeScale(bool isPause);

protected:
    void OnPause(bool isPaused) override;
};

}  // namespace Game
