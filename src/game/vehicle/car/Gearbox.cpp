/*
 * Picks a gear from the speed and works out how far the pull is weakened and how high the engine
 * sounds. FitTo sets the gear span that both Shift and PitchOfEngine divide by, so it comes before
 * them. Shift counts its timer down by the seconds it is given, so it expects one call per step.
 */
#include "game/vehicle/car/Gearbox.h"

#include "engine/math/Scalar.h"

using namespace Engine;

namespace Game::Vehicle {

void Gearbox::FitTo(float topSpeed) {
    constexpr float LastGearShare = 0.3f;
    // A top speed of 200 gives spans of 200 * 0.7 / 5 = 28 km/h. The timeout below comes to about
    // 1.19 s at any top speed, as the speed cancels out.
    speedToNextGear = topSpeed * (1.0f - LastGearShare) / (GearsCount - 1);
    shiftGearTimeOut = topSpeed / (speedToNextGear * GearsCount);
}

void Gearbox::Shift(float speed, float gas, float seconds) {
    constexpr float LeastGas = 0.2f;
    constexpr float LeastSpeed = 0.1f;
    constexpr float PullAfterChangingUp = 0.5f;

    shiftGearTimer -= seconds;
    // Returning here also freezes gearEffect, so the pull does not recover during the timeout or
    // while coasting.
    if (shiftGearTimer > 0.0f || std::abs(gas) < LeastGas || std::abs(speed) < LeastSpeed) {
        return;
    }
    const int gearBefore = currGear;
    const float gear = static_cast<float>(currGear);
    const float gearStart = speedToNextGear * (gear - 1.0f);
    // The pull comes back more slowly in the high gears, and late in a gear.
    float recovery = 1.0f - 0.5f * (gear / GearsCount + (speed - gearStart) / speedToNextGear);

    // With spans of 28, third gear changes up above 84 and down below 42, though it was entered
    // above 56. That gap of 14 keeps the box from hunting between two gears.
    if (speed <= 0.0f && currGear != 0) {
        currGear = 0;
        recovery = 1.0f;
    } else if (currGear < GearsCount && speed > speedToNextGear * std::max(gear, 1.0f)) {
        ++currGear;
        gearEffect = PullAfterChangingUp;
    } else if (currGear >= 2 && speed + speedToNextGear / 2.0f < gearStart) {
        --currGear;
    }
    if (currGear != gearBefore) {
        shiftGearTimer = shiftGearTimeOut;
    }
    // The recovery turns negative far into sixth gear, about -0.57 at 200 with spans of 28. Its
    // absolute value keeps the pull moving towards 1.
    gearEffect = Math::Lerp(gearEffect, 1.0f, std::abs(recovery) * seconds);
}

EnginePitch PitchOfEngine(const Gearbox& gearbox, float speed, float pitchOffset) {
    constexpr float FirstGearLow = 0.4f;
    constexpr float FirstGearHigh = 1.5f;
    constexpr float Low = 0.45f;
    constexpr float High = 2.0f;
    if (gearbox.currGear > 1) {
        // Measured against the gear's end, the pitch drops at each change up: at 57 with spans of
        // 28, from 57 / 56 = 1.02 in second to 57 / 84 = 0.68 in third.
        const float gearEnd = gearbox.speedToNextGear * static_cast<float>(gearbox.currGear);
        return {pitchOffset + Low, pitchOffset + speed / gearEnd, pitchOffset + High};
    }
    const float low = pitchOffset + FirstGearLow;
    return {low, low + (std::abs(speed) / gearbox.speedToNextGear + pitchOffset) * low, pitchOffset + FirstGearHigh};
}

}  // namespace Game::Vehicle
