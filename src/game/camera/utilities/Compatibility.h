#pragma once

#include "engine/platform/Screen.h"
#include "game/camera/utilities/Debug.h"

/// The object and cursor switches that tools need, under one name.
namespace Game::Cameras::Compatibility {

using Debug::Destroy;
using Debug::EnableCollider;
using Debug::IsActive;
using Debug::SetActive;
using Debug::SetActiveRecursively;
using Debug::SetVisible;
using Engine::Screen::IsCursorLocked;
using Engine::Screen::SetCursorVisible;

/// A cursor that is not locked is still kept inside the window.
inline void LockCursor(bool isLocked) {
    Engine::Screen::SetCursorLocked(isLocked);
    Engine::Screen::SetCursorConfined(!isLocked);
}

}  // namespace Game::Cameras::Compatibility
