#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

/// The clockwork of a tween. What it changes is left to a subclass.
class RunningTween : public Object {
public:
    RunningTween(const Object& target, float duration) : Target(target), Duration(duration) {}

    Ref<const Object> Target;
    float Duration;  ///< seconds for one play; with `IsBySpeed` a speed until the tween begins
    float Delay = 0.0f;
    Ease Easing = Ease::OutQuad;
    int Plays = 1;
    LoopKind Looping = LoopKind::Restart;
    bool IsUnscaled = false;
    bool IsBySpeed = false;
    Ref<const Object> CompletionOwner;
    std::function<void()> Completion;

    bool IsOver() const { return isOver || !Target; }

    void Advance(float seconds);
    void Complete();
    void Kill() { isOver = true; }

protected:
    /// Takes the start value, and answers how far it is from the end value.
    virtual float Begin() = 0;
    virtual void Write(float progress) = 0;

private:
    void BeginOnce();
    bool RunsBackwards(int play) const { return Looping == LoopKind::BackAndForth && play % 2 == 1; }

    double elapsed = 0.0;
    bool hasBegun = false;
    bool isOver = false;
};

}  // namespace Engine
