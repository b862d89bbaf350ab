/*
 * Fills the hub's slots for third-person play, once per update: first the view, then the movement,
 * then the buttons. Everything is read by name through `Controls` and written through the base
 * class, which leaves disabled slots alone.
 */
#include "game/input/presets/ThirdPersonInput.h"

#include "engine/reflection/Describe.h"
#include "game/camera/utilities/CursorLocking.h"
#include "game/input/Controls.h"

using namespace Engine;

namespace Game::Inputs {

REGISTER_CLASS(ThirdPersonInput);

void ThirdPersonInput::UpdateInput(InputSlots& slots) {
    static constexpr std::pair<InputType, const char*> Buttons[] = {
        {InputType::Reset, ResetName},         {InputType::Aim, AimName},      {InputType::Fire, FireName},
        {InputType::Crouch, CrouchName},       {InputType::Walk, WalkName},    {InputType::Jump, JumpName},
        {InputType::Sprint, SprintName},       {InputType::MeleeArm, JabName}, {InputType::MeleeFoot, CrossName},
        {InputType::ShootRope, ShootRopeName}, {InputType::Fly, FlyName},      {InputType::Action, ActionName}};

    Vector2 look{Controls::GetAxis(HorizontalRName), Controls::GetAxis(VerticalRName)};
    // The right stick goes before the mouse, which turns the view only while the cursor is locked.
    if (look == Vector2::Zero && Cameras::CursorLocking::IsLocked()) {
        look = {Controls::GetAxis(MouseXName), Controls::GetAxis(MouseYName)};
    }
    SetInput(slots, InputType::Rotate, look);
    // Call this once per update, since each call feeds the smoothing filter, even when the slot is
    // disabled.
    SetMove(slots, {Controls::GetAxis(HorizontalName), Controls::GetAxis(VerticalName)});
    // False is written too, so a released button overwrites its slot.
    for (const auto& [type, name] : Buttons) {
        SetInput(slots, type, Controls::GetButton(name));
    }
}

}  // namespace Game::Inputs
