/*
 * Picks the smoke level by walking the thresholds from highest to lowest and taking the first one
 * exceeded.
 */
#include "game/vehicle/damage/SmokeState.h"

#include <utility>

namespace Game::Vehicle {

SmokeState CalculateSmokeState(float healthFraction, SmokeState current) {
    static constexpr std::pair<float, SmokeState> SmokeRates[] = {
        {0.75f, SmokeState::None},
        {0.5f, SmokeState::Low},
        {0.25f, SmokeState::Medium},
        {0.0f, SmokeState::Critical},
    };
    for (const auto& [rate, state] : SmokeRates) {
        // The comparison is strict: exactly 0.5 fails against 0.5, passes 0.25 and gives Medium.
        if (healthFraction > rate) {
            return state;
        }
    }
    return current;
}

}  // namespace Game::Vehicle
