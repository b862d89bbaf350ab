#include "engine/ui/pointers/MouseCapture.h"

#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/controls/KeyControl.h"

namespace Engine {

namespace {

/// Long enough for one panel of controls to make way for the next.
constexpr float GraceSeconds = 0.4f;

}  // namespace

void MouseCapture::Update(const List<Ref<KeyControl>>& controls) {
    if (Input::KeyDown(SystemOf<InputSystem>().Bindings.CaptureKey)) {
        isWanted = !isWanted;
    }
    const auto steersTheGame = [](const Ref<KeyControl>& control) { return control->SteersTheGame(); };
    const bool mayCapture = isWanted && FreeingPanels == 0;
    const bool hasControls = mayCapture && std::ranges::any_of(controls, steersTheGame);
    secondsWithoutControls = hasControls ? 0.0f : secondsWithoutControls + Time::UnscaledDelta();

    // The cursor is touched only on a change, because game code may lock it for reasons of its own.
    const bool captures = hasControls || (mayCapture && isCaptured && secondsWithoutControls < GraceSeconds);
    if (std::exchange(isCaptured, captures) != captures) {
        Screen::SetCursorLocked(captures);
    }
}

}  // namespace Engine
