/*
 * Applies the LockCursor setting to the screen every frame, then lets two optional keys change it.
 * The static calls reach the component through the shared instance, which the latest one created
 * takes over.
 */
#include "game/camera/utilities/CursorLocking.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CursorLocking);

void CursorLocking::Describe(TypeBuilder<CursorLocking>& type) {
    type.Field("LockCursor", &CursorLocking::LockCursor);
    type.Field("LockKey", &CursorLocking::LockKey);
    type.Field("UnlockKey", &CursorLocking::UnlockKey);
    type.Property("IsLocked", &CursorLocking::IsLocked);
}

void CursorLocking::OnFrame() {
    SetLocked(LockCursor);
    // Read before the keys, so a press shows in IsLocked only from the next frame.
    isLocked = Screen::IsCursorLocked();
    if (!LockKey.empty() && Input::KeyDown(LockKey)) {
        Lock();
    }
    if (!UnlockKey.empty() && Input::KeyDown(UnlockKey)) {
        Unlock();
    }
}

void CursorLocking::SetLocked(bool locked) {
    Screen::SetCursorLocked(locked);
    Screen::SetCursorConfined(!locked);
    Screen::SetCursorVisible(!locked);
    // Without this, the next OnFrame would apply the old setting again.
    if (instance) {
        instance->LockCursor = locked;
    }
}

}  // namespace Game::Cameras
