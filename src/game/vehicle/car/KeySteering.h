#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/car/KeyHolds.h"

namespace Engine {
class KeyControl;
struct ControlBinding;
}  // namespace Engine

namespace Game::Inputs {
class Joystick;
}  // namespace Game::Inputs

namespace Game::Vehicle {

/// Lets a steering key turn a car's wheels the further the slower it goes: to full lock at a crawl, which takes it
/// round a tight corner or turns it in a street's width, and to `TownLock` at town speed. Faster, the lock shrinks as
/// the speed grows, so that a held key swings the car round as many degrees a second at 60 km/h as at town speed and
/// the view behind it, which eases after the car's heading, stays close behind: the same hold takes the car as far
/// round a corner at any speed, where a lock kept at town speed's share swung a fast car across the street before its
/// driver could see where it was heading. The key eases the stick out, as a thumb does, so that a tap trims the heading
/// by a degree or two where a jump to half lock turned the car by ten: it takes a share of the way at once, as a thumb
/// that lands on the stick already leans it, and eases out the rest. A finger on the stick steers as far as it drags.
///
/// Each physics step pulls the stick by the mean of the eased pull over the step's own time, from the moments at which
/// the window saw the keys change, so that a tap turns the car as far in short frames as in long ones. It comes before
/// the vehicles' steps, which read the stick.
class KeySteering final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<KeySteering>& type);

    float FullLockBelow = 12.0f;  ///< km/h
    float TownSpeed = 28.0f;      ///< km/h at which a key turns the wheels by `TownLock`, and less the faster
    float TownLock = 0.5f;        ///< of the stick's travel
    float EaseSeconds = 0.57f;    ///< for a held key to take the stick all the way it goes
    /// The share of that way that the stick takes at once as the key goes down. Eased out from nothing, a car's turn
    /// grows with the square of the hold: a tap barely moved it while a hold of half a second swung it across the
    /// street. Starting from a bite, the turn grows about as the hold does, and a tap trims the heading by a degree or
    /// two. With the ease as long as 0.4 s over what is left after the bite, a hold past it takes the car as far round
    /// as one eased out from nothing over 0.4 s.
    float Bite = 0.3f;
    /// Whether faster than town speed the lock shrinks as the speed grows. A two-wheeler keeps `TownLock`: its rider
    /// leans into a bend as far as the bar turns, and its own steering already narrows with speed.
    bool KeepsTheSwing = true;

    /// The share of the stick's travel that a key drags it at a speed, in km/h either way.
    float LockAt(float speed) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    const Engine::ControlBinding* Binding() const;
    /// Once a frame, in its first step or, in a frame without one, after it.
    void ObserveFrame();
    /// The stick's travel, in its units, that a key pulls at the car's speed.
    float Travel() const;

    Engine::Ref<Engine::KeyControl> keys;
    Engine::Ref<Inputs::Joystick> stick;
    KeyHolds left;
    KeyHolds right;
    int observedFrame = -1;
};

}  // namespace Game::Vehicle
