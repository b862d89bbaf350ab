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

/// A reward that the player has earned before he claims it, by a watched video or a spin of the wheel, is stored as
/// owed in the saved game before it is shown, and paid by his claim. A game stopped in between offers it again at its
/// next start, so nothing earned is lost, and nothing is paid twice:
///
///     Rewards::Owe(gems);
///     PopupReward::Show({gems}, [gems] { Rewards::PayOwed(gems); });
///
/// `Owe` writes the saved game at once, with whatever else the caller has changed in it.
void Owe(const RewardInfo& reward);

/// Pays one owed reward of this currency and amount, in one write with the record that it is no longer owed. Pays
/// nothing when none such is owed: it has been paid already.
void PayOwed(const RewardInfo& reward);

/// Offers what earlier runs left owed, in one reward popup that pays all of it. `afterwards` runs once it has been
/// claimed, or at once when nothing is owed.
void OfferOwed(std::function<void()> afterwards);

}  // namespace Game::Rewards
