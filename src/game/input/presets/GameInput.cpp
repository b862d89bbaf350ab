#include "game/input/presets/GameInput.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"

using namespace Engine;

namespace Game::Inputs {

std::optional<Vector3> GameInput::FindWaypointPosition(Vector2 screenPoint) {
    using namespace Cameras;
    for (const RayHit& hit :
         Physics::RaycastAll(CameraManager::Instance()->ViewCamera->ScreenPointToRay(screenPoint))) {
        if (CameraCollision::Instance()->GetCollisionClass(*hit.Collider) == ViewCollision::CollisionClass::Collision) {
            return hit.Point;
        }
    }
    return std::nullopt;
}

void GameInput::SetInput(InputSlots& slots, InputType type, InputSlot::Content value) {
    InputSlot& slot = slots.at(static_cast<std::size_t>(type));
    if (slot.Enabled) {
        slot.Value = value;
        slot.Valid = true;
    }
}

void GameInput::SetMove(InputSlots& slots, Vector2 stick) {
    // The ease is nine samples long, which is tuned for 60 frames a second. A longer frame takes a sample for each
    // sixtieth of a second that it stands for, so the stick eases in and out in the same time on a slow phone, instead
    // of holding the hero back, or counting a released stick as still pushed, for seconds.
    constexpr float SamplesPerSecond = 60.0f;
    const int samples = std::clamp(Math::RoundToInt(Time::Delta() * SamplesPerSecond), 1, padFilter.SampleCount());
    for (int sample = 0; sample < samples; ++sample) {
        padFilter.AddSample(stick);
    }
    SetInput(slots, InputType::Move, padFilter.GetValue());
}

}  // namespace Game::Inputs
