#pragma once

namespace Game::Vehicle {

/// A six-speed automatic box. It drives nothing: it only weakens the pull after each change up, and pitches the engine.
/// The first five gears share 70 % of the top speed, and the sixth has the rest. Speeds are km/h.
struct Gearbox {
    static constexpr int GearsCount = 6;

    int currGear = 0;               ///< 0 is standstill and reverse
    float gearEffect = 1.0f;        ///< multiplies the pull
    float speedToNextGear = 1.0f;   ///< the span of one gear
    float shiftGearTimeOut = 0.9f;  ///< seconds for which nothing happens after a change
    float shiftGearTimer = 0.0f;

    void FitTo(float topSpeed);
    void Shift(float speed, float gas, float seconds);
};

/// The pitches between which an engine moves in one gear.
struct EnginePitch {
    float Low;
    float Target;  ///< for the present speed; it may lie outside the two
    float High;
};

EnginePitch PitchOfEngine(const Gearbox& gearbox, float speed, float pitchOffset);

}  // namespace Game::Vehicle
