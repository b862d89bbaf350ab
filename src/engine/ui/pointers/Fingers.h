#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Engine {

/// A touch from its beginning to its end, whatever it is over. A `Ref` to it reads as none after it has lifted.
struct Finger final : Object {
    int Number = 0;    ///< as in `Touch`
    Vector2 Position;  ///< pixels from the bottom left
    Vector2 Delta;     ///< pixels moved in this frame
    bool IsOverInterface = false;
    bool StartedOverInterface = false;
};

/// Tells gestures of every finger on the screen, at the start of each frame.
class Fingers final : public System {
public:
    Fingers();

    Signal<Ref<Finger>> Down;
    Signal<Ref<Finger>> Updated;  ///< in every frame of a touch, the first included
    Signal<Ref<Finger>> Up;

    List<Ref<Finger>> All() const;

    /// Those that did not come down on the interface.
    List<Ref<Finger>> OnGame() const;

    /// Zero for no fingers.
    static Vector2 Mean(const List<Ref<Finger>>& fingers, Vector2 Finger::*measure);

    void Run(Phase phase) override;

private:
    Finger& Numbered(int number);

    std::vector<std::unique_ptr<Finger>> fingers;
};

}  // namespace Engine
