#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "game/core/popups/RewardInfo.h"

namespace Game::Rewards {

/// Adds it to the player's wallet, and writes that at once. Pay inside a `Preferences::Group` that also writes the
/// record of what was paid for.
void Pay(const RewardInfo& reward);

/// Plays a rewarded video. `onWatched` runs when it closes, unless its owner has gone by then.
void ForVideo(const Engine::Object& owner, std::function<void()> onWatched);

}  // namespace Game::Rewards
