/*
 * Tells a caller how an advertisement ended, through one callback type.
 */
#pragma once

#include <functional>

namespace Game {

enum class AdsResult { Failed, Skipped, Finished };

using AdsCallback = std::function<void(AdsResult)>;

}  // namespace Game
