#pragma once

#include <cstdint>

namespace Engine {

/// A key or button: whether it is held, and whether that has just changed. "Just" is this frame, or inside a physics
/// step since the step before, because one frame in six has no step.
class ButtonState {
public:
    bool IsHeld() const { return isHeld; }
    bool WentDown() const { return down.IsNow(); }
    bool WentUp() const { return up.IsNow(); }
    /// The frame in which it last went down; -1 if it never has.
    int DownFrame() const { return down.Frame; }

    void Set(bool held);

private:
    struct Moment {
        int Frame = -1;
        std::int64_t Step = -1;

        bool IsNow() const;
    };

    bool isHeld = false;
    Moment down;
    Moment up;
};

}  // namespace Engine
