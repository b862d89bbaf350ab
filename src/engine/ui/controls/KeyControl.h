#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Label;
class PointerDispatcher;
class Widget;
struct ControlBinding;
struct Pointer;

/// Lets keys work the on-screen control on its object, by pressing it as a finger would: only while it is shown and
/// nothing covers it. Direction keys drag, as on a stick.
class KeyControl final : public Component {
public:
    static void Describe(TypeBuilder<KeyControl>& type);

    std::string Binding;   ///< one of the "Controls" in content/config/Bindings.json; empty for none
    Ref<Label> Hint;       ///< shows the key; its object is hidden while there is none that presses the control
    Ref<Widget> Grip;      ///< whose centre is pressed; this object's unless set
    float Reach = 160.0f;  ///< units that direction keys drag: more than a stick can move
    /// While set, the control stays pressed after its keys are let go: for a component that pulls it itself in the
    /// physics steps, the next of which may still stand for time in which a key was held.
    bool IsHeldOpen = false;
    /// Seconds that the control must have been in sight before its keys press it: for a window whose news a player
    /// in a hurry would otherwise tap away unread. Its hint shows only once its keys work. A finger is never kept.
    float ReadSeconds = 0.0f;

    bool WantsToPress();

    /// Presses if told to, and drags or releases as the keys ask.
    void FollowKeys(PointerDispatcher& dispatcher, bool presses);
    /// Direction keys pull only in the steps of a slow frame in which they were held, so that a quick tap steers for
    /// as long as it lasted, not for the whole frame.
    void FollowKeysInStep(PointerDispatcher& dispatcher);
    /// Drags the control, while its keys hold it, by that offset in its own units from where they pressed it: for a
    /// component that works out a pull of its keys that is finer than on or off.
    void PullBy(Vector2 offset);

    /// Whether this is a control that is held, as those of the running game are, and within reach.
    bool SteersTheGame();

protected:
    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    void ShowHint();
    bool IsStillBeingRead() const;
    const ControlBinding& LookUp() const;
    const Widget& GripWidget() const;

    /// Hit tests are dear, so an answer is trusted for a few frames unless a fresh one is asked for.
    bool IsReachable(bool fresh);
    void Pull(PointerDispatcher& dispatcher, Vector2 direction);
    void Move(PointerDispatcher& dispatcher, Vector2 offset);

    const ControlBinding* keys = nullptr;
    Ref<Pointer> pointer;
    bool isReachable = false;
    int nextReachTest = 0;      ///< frame
    double inSightSince = 0.0;  ///< unscaled seconds: since it was shown, or last found covered
};

/// Frees the captured mouse for as long as it is enabled. It belongs on every panel that the player must click.
class FreeMouse final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
