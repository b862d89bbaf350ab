#pragma once

#include <cstdint>

namespace Engine {

/// The game's clocks, in seconds. Scaled time follows `Scale()` and stands still in a pause; unscaled time does not.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// A longer frame counts as this long. It is a hitch's cap, not a slow phone's: down to three frames a second the
    /// game keeps pace with the clock, and only below that does it slow down rather than take ever more steps a frame.
    static constexpr float LongestFrame = 1.0f / 3.0f;

    /// The length of this frame in scaled time; inside a physics step, the step's.
    static float Delta() { return state.InPhysicsStep ? PhysicsStep : state.Delta; }
    static float UnscaledDelta() { return state.UnscaledDelta; }

    /// Scaled time since the program started; inside a physics step, the step's.
    static float Now() { return static_cast<float>(ExactNow()); }
    static double ExactNow() { return state.InPhysicsStep ? StepTime() : state.Now; }
    static float UnscaledNow() { return static_cast<float>(state.UnscaledNow); }
    static double ExactUnscaledNow() { return state.UnscaledNow; }

    /// A new scale holds from the next frame on, except that 0 also ends this frame's physics steps.
    static float Scale() { return state.Scale; }
    static void SetScale(float scale);

    static int FrameCount() { return state.FrameCount; }
    static std::int64_t StepCount() { return state.StepCount; }
    /// The scaled time up to which the physics has stepped; inside a step, the end of that step.
    static double SteppedUntil() { return StepTime(); }
    static bool InPhysicsStep() { return state.InPhysicsStep; }

    /// How far this frame lies past the last physics step, from 0 to 1.
    static float StepFraction();
    /// Where the middle of this physics step lies in the time that its frame stands for, from 0 (where that time
    /// begins) to 1 (the frame itself); 1 outside a step.
    static float StepPlaceInFrame();
    /// The scaled time at that place in the time that this frame stands for, from 0 (where it begins) to 1 (the frame
    /// itself), also inside a physics step.
    static double FrameTimeAt(float place) { return state.Now - static_cast<double>(state.Delta) * (1.0 - place); }

    // For the loop, which alone advances time.
    static void Reset() { state = {}; }
    static void BeginFrame(double realSeconds);
    static bool BeginStepIfDue();
    static void EndStep() { state.InPhysicsStep = false; }

private:
    struct State {
        double Now = 0.0;
        double UnscaledNow = 0.0;
        float Delta = 0.0f;
        float UnscaledDelta = 0.0f;
        float Scale = 1.0f;
        int FrameCount = 0;
        std::int64_t StepCount = 0;
        bool InPhysicsStep = false;
    };

    static constexpr double ExactStep = 0.02;
    static double StepTime() { return static_cast<double>(state.StepCount) * ExactStep; }

    static State state;
};

}  // namespace Engine
