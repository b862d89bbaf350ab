/*
 * Sends each query either to the touch kit or to the engine's keys and mouse, chosen anew on every
 * call by the static `Mobile` flag. Nothing is stored here, so when the flag flips between two
 * calls, the second is simply answered by the other source.
 */
#include "game/input/presets/InputWrapper.h"

#include "engine/input/Input.h"
#include "game/input/touch/MobileControls.h"

using namespace Engine;

namespace Game::Inputs {

float InputWrapper::GetAxis(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetAxis(name) : Input::Axis(name);
}

bool InputWrapper::GetButton(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetButton(name) : Input::Button(name);
}

bool InputWrapper::GetButtonDown(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetButtonDown(name) : Input::ButtonDown(name);
}

bool InputWrapper::GetButtonUp(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetButtonUp(name) : Input::ButtonUp(name);
}

// Without the touch kit the name is not even looked at here: this and the two below give zero.
float InputWrapper::GetZoom(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetZoom(name) : 0.0f;
}

float InputWrapper::GetRotation(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetRotation(name) : 0.0f;
}

Vector2 InputWrapper::GetPan(std::string_view name) {
    return Mobile ? MobileControls::Instance()->GetPan(name) : Vector2::Zero;
}

}  // namespace Game::Inputs
