#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Inputs {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// One finger, followed from frame to frame. Positions are pixels from the bottom left.
struct SimTouch {
    int FingerId = 0;
    Engine::Vector2 Position{};
    Engine::Vector2 StartPosition{};
    TouchStatus Status = TouchStatus::Invalid;  ///< a lift is `End` for one frame; a cancelled touch never is
    Engine::Vector2 DeltaPosition{};            ///< since it last counted as moving
    float PressTime = 0.0f;                     ///< seconds held
    float MoveThreshold = 0.5f;                 ///< pixels
    Engine::Vector2 lastPosition{};

    bool IsValid() const { return Status != TouchStatus::Invalid; }
    /// On the screen, and not lifting in this frame.
    bool IsDown() const { return IsValid() && Status != TouchStatus::End; }
    void Scan();
};

/// The first few fingers on the screen, each in the slot of its number.
class TouchProcessor {
public:
    explicit TouchProcessor(int fingers);

    /// Once a frame.
    void Scan();
    const SimTouch& GetTouch(int index) const { return touches[index]; }
    int GetActiveTouchCount() const;

private:
    Engine::List<SimTouch> touches;
};

}  // namespace Game::Inputs
