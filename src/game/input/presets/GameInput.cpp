#include "game/input/presets/GameInput.h"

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
    padFilter.AddSample(stick);
    SetInput(slots, InputType::Move, padFilter.GetValue());
}

}  // namespace Game::Inputs
