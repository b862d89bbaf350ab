#include "game/vehicle/car/KeySteering.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/KeyControl.h"
#include "game/input/widgets/Joystick.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {

REGISTER_CLASS(KeySteering);

void KeySteering::Describe(TypeBuilder<KeySteering>& type) {
    type.Field("FullLockBelow", &KeySteering::FullLockBelow);
    type.Field("TownSpeed", &KeySteering::TownSpeed);
    type.Field("TownLock", &KeySteering::TownLock);
    type.Field("EaseSeconds", &KeySteering::EaseSeconds);
    type.Method("LockAt", &KeySteering::LockAt);
}

float KeySteering::LockAt(float speed) const {
    const float crawl = std::abs(speed);
    if (TownSpeed <= FullLockBelow) {
        return crawl < TownSpeed ? 1.0f : TownLock;
    }
    return Math::Lerp(1.0f, TownLock, (crawl - FullLockBelow) / (TownSpeed - FullLockBelow));
}

void KeySteering::OnStart() {
    keys = Find<KeyControl>();
    stick = Find<Inputs::Joystick>();
}

// Both, since keys drag the stick in each frame and again in each physics step of it.
void KeySteering::OnFrame() {
    FitReach();
}

void KeySteering::OnPhysicsStep() {
    FollowHeldKey();
    FitReach();
}

// In the steps of a frame, as the keys pull the stick in them: a tap inside a slow frame eases it out no further.
void KeySteering::FollowHeldKey() {
    const ControlBinding* binding = keys ? SystemOf<InputSystem>().Bindings.Controls.Find(keys->Binding) : nullptr;
    const float pressed = binding ? binding->DirectionAt(Time::StepPlaceInFrame()).x : 0.0f;
    const float side = pressed == 0.0f ? 0.0f : Math::Sign(pressed);
    if (side != heldSide) {
        heldSide = side;
        heldSeconds = 0.0f;
    }
    if (side != 0.0f) {
        heldSeconds += Time::Delta();
    }
}

void KeySteering::FitReach() {
    if (!keys || !stick) {
        return;
    }
    const Ref<Character::PlayerInteractionsManager> hero = Character::PlayerInteractionsManager::Instance();
    const bool isDriving = hero && hero->IsDrivingAVehicle();
    const float speed = isDriving ? hero->LastDrivableVehicle->Speed() : 0.0f;
    const float eased = EaseSeconds > 0.0f ? Math::Clamp01(heldSeconds / EaseSeconds) : 1.0f;
    keys->Reach = static_cast<float>(stick->MovementRange) * LockAt(speed) * eased;
}

}  // namespace Game::Vehicle
