/*
 * Turns a target, an end value and a duration into a running tween and gives back a handle on it.
 * The factories all lead to `Start`, which wraps a pair of read and write functions in a
 * `ValueTween` and appends it to the `Running` list of the `TweenSystem`. That list owns the
 * tween, and the handle only refers to it. The chained setters change the tween's fields through
 * `Configure`, so they belong right after the factory call, before the system first advances the
 * tween.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"

namespace Engine {

namespace {

// With `IsBySpeed`, the distance divided by the speed becomes the duration: from 0.2 to 1 at a
// speed of 2 takes 0.4 seconds.
float Distance(float from, float to) {
    return std::abs(to - from);
}

// The channel that changes most sets the pace: from (1, 1, 1, 1) to (1, 0.5, 1, 0) the distance is
// 1, not a sum.
float Distance(Color from, Color to) {
    return std::max({Distance(from.r, to.r), Distance(from.g, to.g), Distance(from.b, to.b), Distance(from.a, to.a)});
}

template <class Vector>
float Distance(Vector from, Vector to) {
    return Vector::Distance(from, to);
}

template <class Value, class Reader, class Writer>
class ValueTween final : public RunningTween {
public:
    ValueTween(const Object& target, Value to, float seconds, Reader read, Writer write)
        : RunningTween(target, seconds), to(to), read(std::move(read)), write(std::move(write)) {}

protected:
    // `BeginOnce` calls this a single time, when the delay is over, so `from` holds no start value
    // until then.
    float Begin() override {
        from = read();
        return Distance(from, to);
    }

    /// In this form the ends are exact.
    void Write(float progress) override { write(from * (1.0f - progress) + to * progress); }

private:
    Value from{};
    Value to;
    Reader read;
    Writer write;
};

}  // namespace

Tween::Tween(RunningTween& started) : running(started) {}

// The functions that are handed over refer to the target plainly, since a tween never calls them once it is gone.
template <class Value, class Read, class Write>
Tween Tween::Start(const Object& target, Value to, float seconds, Read read, Write write) {
    auto tween = std::make_unique<ValueTween<Value, Read, Write>>(target, to, seconds, read, write);
    // Appending makes a later tween of the same value write after the earlier ones in a frame. The
    // handle refers to the tween itself, not to its slot in the list.
    return Tween(*SystemOf<TweenSystem>().Running.emplace_back(std::move(tween)));
}

template <class Target, class Value>
Tween Tween::StartOn(Target& target, Value (Target::*read)() const, void (Target::*write)(Value), Value to,
                     float seconds) {
    return Start(target, to, seconds, std::bind_front(read, &target), std::bind_front(write, &target));
}

// Tweens a single number. Each write reads the vector afresh and replaces one component, so other
// code may move the other axes meanwhile: at (3, 5, 0), writing 4 on axis 0 gives (4, 5, 0).
Tween Tween::StartOnAxis(Transform& target, Vector3 (Transform::*read)() const, void (Transform::*write)(Vector3),
                         int axis, float to, float seconds) {
    const auto readAxis = [&target, read, axis] { return (target.*read)()[axis]; };
    return Start(target, to, seconds, readAxis, [&target, read, write, axis](float value) {
        Vector3 vector = (target.*read)();
        vector[axis] = value;
        (target.*write)(vector);
    });
}

// `field` has to be a member of `target`: the tween keeps a reference to it, and only the target's
// life guards that reference.
template <class Target, class Value>
Tween Tween::StartOnField(Target& target, Value& field, Value to, float seconds) {
    return Start(
        target, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

// Returns the handle whether or not the change was applied, so a chain of setters on an empty or
// ended handle does nothing.
template <class Change>
Tween Tween::Configure(Change change) const {
    if (IsRunning()) {
        change(*running);
    }
    return *this;
}

Tween Tween::Move(Transform& target, Vector3 to, float seconds) {
    return StartOn(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tween::MoveX(Transform& target, float to, float seconds) {
    return StartOnAxis(target, &Transform::Position, &Transform::SetPosition, 0, to, seconds);
}

Tween Tween::MoveLocal(Transform& target, Vector3 to, float seconds) {
    return StartOn(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocalY(Transform& target, float to, float seconds) {
    return StartOnAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, seconds);
}

Tween Tween::Scale(Transform& target, Vector3 to, float seconds) {
    return StartOn(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tween::ScaleX(Transform& target, float to, float seconds) {
    return StartOnAxis(target, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, seconds);
}

Tween Tween::Move(Widget& target, Vector2 to, float seconds) {
    return StartOn(target, &Widget::Position, &Widget::SetPosition, to, seconds);
}

Tween Tween::Fade(WidgetGroup& target, float to, float seconds) {
    return StartOn(target, &WidgetGroup::Alpha, &WidgetGroup::SetAlpha, to, seconds);
}

// Leaves `Color` alone, so a fade and a `Tint` can run on one graphic together.
Tween Tween::Fade(Graphic& target, float to, float seconds) {
    return StartOnField(target, target.Opacity, to, seconds);
}

Tween Tween::Tint(Graphic& target, Color to, float seconds) {
    return StartOnField(target, target.Color, to, seconds);
}

Tween Tween::Fill(Picture& target, float to, float seconds) {
    return StartOn(target, &Picture::FillAmount, &Picture::SetFillAmount, to, seconds);
}

// The start is fixed rather than read from anything. Nothing is written during a delay, not even
// `from`.
Tween Tween::Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> write) {
    return Start(
        owner, to, seconds, [from] { return from; }, std::move(write));
}

Tween Tween::Int(const Object& owner, int from, int to, float seconds, std::function<void(int)> write) {
    // A float cannot hold every large integer, so the tween runs on the difference and the end is written as given.
    const auto distance = static_cast<float>(static_cast<long long>(to) - from);
    // From 10 to 20, a `gone` of 4.6 rounds to 5 and writes 15. From 0 to 16777217 the distance
    // becomes 16777216 as a float, yet the last write is 16777217.
    return Float(owner, 0.0f, distance, seconds, [=, write = std::move(write)](float gone) {
        write(gone == distance ? to : static_cast<int>(from + std::llrint(gone)));
    });
}

Tween Tween::WithEase(Ease ease) const {
    return Configure([&](RunningTween& tween) { tween.Easing = ease; });
}

Tween Tween::WithDelay(float seconds) const {
    return Configure([&](RunningTween& tween) { tween.Delay = seconds; });
}

// An even count with `BackAndForth` ends where it began: for 2, `Complete` finds play 1 running
// backwards and writes progress 0. A count of 0 completes as soon as the delay is over.
Tween Tween::WithLoops(int count, LoopKind kind) const {
    return Configure([&](RunningTween& tween) {
        tween.Plays = count;
        tween.Looping = kind;
    });
}

Tween Tween::Unscaled() const {
    return Configure([](RunningTween& tween) { tween.IsUnscaled = true; });
}

// Takes effect only before the tween begins, since `BeginOnce` converts the speed once. `MoveX`
// from 2 to 8 with 3 given as seconds then lasts 6 / 3 = 2 seconds. A speed of 0 jumps to the end.
Tween Tween::BySpeed() const {
    return Configure([](RunningTween& tween) { tween.IsBySpeed = true; });
}

// The callback runs only while `owner` exists, so a null owner means that it never runs. A second
// call replaces the first callback.
Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    return Configure([&](RunningTween& tween) {
        tween.CompletionOwner = owner;
        tween.Completion = std::move(callback);
    });
}

// A tween that is over stays in the list until the system's next clean-up, hence the second check.
// One that still waits for its delay counts as running.
bool Tween::IsRunning() const {
    return running && !running->IsOver();
}

void Tween::Kill() const {
    Configure([](RunningTween& tween) { tween.Kill(); });
}

// Also works during the delay: the tween then begins first. The callback runs inside this call,
// and by then the tween counts as over, so completing it again from there does nothing.
void Tween::Complete() const {
    Configure([](RunningTween& tween) { tween.Complete(); });
}

// Matches the very object the tween was started on, not its completion owner. Tweens are only
// marked here, so a callback may call this while the system walks the list.
void Tween::KillAllOn(const Object& target) {
    for (const std::unique_ptr<RunningTween>& tween : SystemOf<TweenSystem>().Running) {
        if (tween->Target == &target) {
            tween->Kill();
        }
    }
}

void Tween::KillAll() {
    for (const std::unique_ptr<RunningTween>& tween : SystemOf<TweenSystem>().Running) {
        tween->Kill();
    }
}

}  // namespace Engine
