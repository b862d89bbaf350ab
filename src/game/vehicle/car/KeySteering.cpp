#include "game/vehicle/car/KeySteering.h"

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
    FitReach();
}

void KeySteering::FitReach() {
    if (!keys || !stick) {
        return;
    }
    const Ref<Character::PlayerInteractionsManager> hero = Character::PlayerInteractionsManager::Instance();
    const bool isDriving = hero && hero->IsDrivingAVehicle();
    const float speed = isDriving ? hero->LastDrivableVehicle->Speed() : 0.0f;
    keys->Reach = static_cast<float>(stick->MovementRange) * LockAt(speed);
}

}  // namespace Game::Vehicle
