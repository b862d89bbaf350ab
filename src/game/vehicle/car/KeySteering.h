#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class KeyControl;
}  // namespace Engine

namespace Game::Inputs {
class Joystick;
}  // namespace Game::Inputs

namespace Game::Vehicle {

/// Lets a steering key turn a car's wheels the further the slower it goes: to full lock at a crawl, which takes it
/// round a tight corner or turns it in a street's width, and to a share of it from town speed on, where full lock would
/// swing it onto the pavement. The key eases the stick out, as a thumb does, so that a tap trims the heading by a
/// degree or two where a jump to half lock turned the car by ten. A finger on the stick steers as far as it drags.
class KeySteering final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<KeySteering>& type);

    float FullLockBelow = 12.0f;  ///< km/h
    float TownSpeed = 28.0f;      ///< km/h from which a key turns the wheels only by `TownLock`
    float TownLock = 0.5f;        ///< of the stick's travel
    float EaseSeconds = 0.4f;     ///< for a held key to take the stick all the way it goes

    /// The share of the stick's travel that a key drags it at a speed, in km/h either way.
    float LockAt(float speed) const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void FollowHeldKey();
    void FitReach();

    Engine::Ref<Engine::KeyControl> keys;
    Engine::Ref<Inputs::Joystick> stick;
    float heldSeconds = 0.0f;  ///< since the key now held went down
    float heldSide = 0.0f;     ///< -1 left, 1 right, 0 none
};

}  // namespace Game::Vehicle
