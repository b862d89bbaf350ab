/*
 * Names the axes and buttons that the third-person preset asks for, and reports which preset it
 * is. Each update looks the controls up by these strings, so a changed string must change wherever
 * a control answers to it.
 */
#pragma once

#include "game/input/presets/GameInput.h"

namespace Game::Inputs {

/// The game's preset: it reads the on-screen controls.
class ThirdPersonInput final : public GameInput {
public:
    static constexpr const char* HorizontalName = "Horizontal";
    static constexpr const char* VerticalName = "Vertical";
    // The `_R` pair steers the view, while the pair above moves the hero.
    static constexpr const char* HorizontalRName = "Horizontal_R";
    static constexpr const char* VerticalRName = "Vertical_R";
    // Read only when both `_R` axes are zero and the cursor is locked.
    static constexpr const char* MouseXName = "Mouse X";
    static constexpr const char* MouseYName = "Mouse Y";
    static constexpr const char* ResetName = "Reset";
    static constexpr const char* AimName = "Aim";
    static constexpr const char* FireName = "Fire";
    static constexpr const char* CrouchName = "Crouch";
    static constexpr const char* WalkName = "Walk";
    static constexpr const char* JumpName = "Jump";
    static constexpr const char* SprintName = "Sprint";
    // Fills the `MeleeArm` slot, as `CrossName` fills `MeleeFoot`.
    static constexpr const char* JabName = "Jab";
    static constexpr const char* CrossName = "Cross";
    static constexpr const char* ShootRopeName = "ShootRope";
    static constexpr const char* FlyName = "Fly";
    static constexpr const char* ActionName = "Action";

    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputSlots& slots) override;
};

}  // namespace Game::Inputs
