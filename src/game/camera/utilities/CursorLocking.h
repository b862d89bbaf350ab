#pragma once

#include "engine/scene/Component.h"

namespace Game::Cameras {

/// Holds the cursor locked or free, for the kit's cameras. The game itself captures the mouse through its controls.
class CursorLocking final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CursorLocking>& type);

    /// As this frame's instance found it; false without one.
    static bool IsLocked() { return instance && instance->isLocked; }
    static void Lock() { SetLocked(true); }
    /// Shows the cursor, and keeps it inside the window.
    static void Unlock() { SetLocked(false); }

    bool LockCursor = false;
    std::string LockKey;  ///< a key's name; empty for none
    std::string UnlockKey;

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    static void SetLocked(bool locked);

    static inline Engine::Ref<CursorLocking> instance;
    bool isLocked = false;
};

}  // namespace Game::Cameras
