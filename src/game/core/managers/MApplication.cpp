/*
 * Keeps one process-wide object for values that must survive a change of scene.
 */
#include "game/core/managers/MApplication.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game {

void MApplication::Describe(TypeBuilder<MApplication>& type) {
    type.Property("CurrentLevel", &CurrentLevel, &SetCurrentLevel);
    type.Property("MenuState", &MenuState, &SetMenuState);
}
REGISTER_CLASS(MApplication);

MApplication::MApplication() {
    Screen::SetStaysAwake(true);
}

MApplication& MApplication::instance() {
    // A local static is built on the first call, and only once even if several threads arrive
    // together.
    static MApplication _instance;
    return _instance;
}

}  // namespace Game
