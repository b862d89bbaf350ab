/*
 * Keeps one Finger object per touch and reports its course through signals. Run matches each touch
 * of the frame to its finger by number, refreshes the finger's fields and only then emits, so
 * listeners see current values. The other methods work from those fingers.
 */
#include "engine/ui/pointers/Fingers.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointers/HitTest.h"

namespace Engine {

Fingers::Fingers() : System("fingers", {Phase::Input}) {
    // Systems run in the order of their first use, and the touches must be this frame's.
    SystemOf<InputSystem>();
}

List<Ref<Finger>> Fingers::All() const {
    List<Ref<Finger>> all;
    for (const std::unique_ptr<Finger>& finger : fingers) {
        all.push_back(finger.get());
    }
    return all;
}

List<Ref<Finger>> Fingers::OnGame() const {
    List<Ref<Finger>> chosen = All();
    std::erase_if(chosen, [](Ref<Finger> finger) { return finger->StartedOverInterface; });
    return chosen;
}

// Dividing inside the loop means an empty list never divides by 0.
Vector2 Fingers::Mean(const List<Ref<Finger>>& fingers, Vector2 Finger::*measure) {
    Vector2 mean;
    for (const Ref<Finger>& finger : fingers) {
        mean += (*finger).*measure / static_cast<float>(fingers.Count());
    }
    return mean;
}

Finger& Fingers::Numbered(int number) {
    const auto known = std::ranges::find(fingers, number, &Finger::Number);
    if (known != fingers.end()) {
        return **known;
    }
    Finger& finger = *fingers.emplace_back(std::make_unique<Finger>());
    finger.Number = number;
    return finger;
}

void Fingers::Run(Phase) {
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = Numbered(touch.Finger);
        finger.Position = touch.Position;
        finger.Delta = touch.Delta;
        finger.IsOverInterface = static_cast<bool>(HitTest::Topmost(touch.Position));
        if (touch.Phase == TouchPhase::Began) {
            // Set only at the start, so a finger that later slides on or off the interface still
            // tells where it came down.
            finger.StartedOverInterface = finger.IsOverInterface;
            Down.Emit(&finger);
        }
        // Up is emitted before the finger is destroyed, so listeners can still read it, and this
        // frame emits no Updated. The reference dangles after the erase.
        if (touch.Phase == TouchPhase::Ended) {
            Up.Emit(&finger);
            std::erase_if(fingers, [&](const std::unique_ptr<Finger>& other) { return other.get() == &finger; });
        } else {
            Updated.Emit(&finger);
        }
    }
}

}  // namespace Engine
