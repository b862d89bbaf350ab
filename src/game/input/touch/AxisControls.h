#pragma once

#include "game/input/InputFilter.h"
#include "game/input/touch/BaseControl.h"

namespace Game::Inputs {

/// A stick that appears wherever a finger comes down on its side. Its axes, from -1 to 1, grow with the square of the
/// deflection.
class Stick final : public BaseControl {
public:
    static void Describe(Engine::TypeBuilder<Stick>& type);

    float CircleSize = 160.0f;  ///< pixels across
    float HitSize = 32.0f;      ///< pixels across the knob
    Engine::Ref<Engine::Texture> MoveControlsCircle;
    Engine::Ref<Engine::Texture> MoveControlsHit;
    float Sensitivity = 1.0f;  ///< below 1 the direction is bent towards straight ahead; at 0 all the way

    ControlType Type() const override { return ControlType::Stick; }
    void GameUpdate() override;
    void Draw() const override;
    Engine::Vector2 GetInputAxis() const override { return input; }

protected:
    void Exchange(LayoutRecord& record) override;

private:
    /// How many pixels the knob can leave the centre.
    float Reach() const { return (CircleSize - HitSize) / 2.0f; }

    Engine::Vector2 input;
};

/// An unseen pad on its side of the screen. Its axes are the finger's smoothed movement, in pixels a frame.
class CameraPanel final : public BaseControl {
public:
    static void Describe(Engine::TypeBuilder<CameraPanel>& type);

    Engine::Vector2 Sensitivity{0.5f, 0.5f};

    ControlType Type() const override { return ControlType::CameraPanel; }
    void GameUpdate() override;
    void Draw() const override {}
    Engine::Vector2 GetInputAxis() const override { return input; }

protected:
    void Exchange(LayoutRecord& record) override;

private:
    InputFilter cameraFilter{10, 0.5f};
    Engine::Vector2 input;
};

}  // namespace Game::Inputs
