#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Graphic;
class Picture;
class RunningTween;
class Transform;
class Widget;
class WidgetGroup;

enum class LoopKind { Restart, BackAndForth };

/// A handle on a value that changes over time by itself:
///
///     tween = Tween::Scale(*panel, Vector3::One, 0.3f).WithEase(Ease::OutBack).Unscaled().OnComplete(this, [this] {
///         ShowButtons();
///     });
///
/// A tween starts from the value that it finds when its delay is over. Later tweens write last. It runs on an inactive
/// target and ends with a destroyed one. Dropping the handle does not stop it, and a handle whose tween has ended
/// ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(Transform& target, Vector3 to, float seconds);
    static Tween MoveX(Transform& target, float to, float seconds);
    static Tween MoveLocal(Transform& target, Vector3 to, float seconds);
    static Tween MoveLocalY(Transform& target, float to, float seconds);
    static Tween Scale(Transform& target, Vector3 to, float seconds);
    static Tween ScaleX(Transform& target, float to, float seconds);

    /// Its `Position`, which counts from its anchor.
    static Tween Move(Widget& target, Vector2 to, float seconds);
    static Tween Fade(WidgetGroup& target, float to, float seconds);
    static Tween Fade(Graphic& target, float to, float seconds);  ///< its `Opacity`
    static Tween Tint(Graphic& target, Color to, float seconds);
    static Tween Fill(Picture& target, float to, float seconds);

    /// Any number. `write` is never called after its owner is destroyed.
    static Tween Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> write);
    static Tween Int(const Object& owner, int from, int to, float seconds, std::function<void(int)> write);

    /// `Ease::OutQuad` unless set.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;

    /// Plays this many times in all, or `Forever`.
    Tween WithLoops(int count, LoopKind kind = LoopKind::Restart) const;

    /// Runs on in a pause.
    Tween Unscaled() const;

    /// Reads the duration as a speed, in units a second.
    Tween BySpeed() const;

    /// Called after the last value is written, unless the tween was killed or the owner destroyed.
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;

    bool IsRunning() const;

    /// Stops where it is, without completing.
    void Kill() const;

    /// Jumps to the end and completes.
    void Complete() const;

    static void KillAllOn(const Object& target);
    static void KillAll();

private:
    explicit Tween(RunningTween& started);

    /// A tween of a value that `read` and `write` reach on the target.
    template <class Value, class Read, class Write>
    static Tween Start(const Object& target, Value to, float seconds, Read read, Write write);

    template <class Target, class Value>
    static Tween StartOn(Target& target, Value (Target::*read)() const, void (Target::*write)(Value), Value to,
                         float seconds);
    static Tween StartOnAxis(Transform& target, Vector3 (Transform::*read)() const, void (Transform::*write)(Vector3),
                             int axis, float to, float seconds);

    template <class Target, class Value>
    static Tween StartOnField(Target& target, Value& field, Value to, float seconds);

    template <class Change>
    Tween Configure(Change change) const;

    Ref<RunningTween> running;
};

}  // namespace Engine
