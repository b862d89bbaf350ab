#pragma once

#include <optional>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace Game::Inputs {

/// A steering wheel that jumps under the finger and centres itself when let go. Anticlockwise is positive.
class Wheel final : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<Wheel>& type);

    int MovementRange = 100;  ///< canvas units, as templates give it; the wheel turns by angle, not by distance
    Engine::Ref<Engine::Widget> WheelImage;
    float MaxMinRotationAngle = 540.0f;  ///< degrees either way, at which the axis reads 1
    float WheelMoveSmoothness = 1.0f;    ///< the rate at which it centres
    std::string horizontalAxisName = "Horizontal";

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer&) override { LetGo(); }

protected:
    void OnEnable() override { horizontalVirtualAxis.Register(horizontalAxisName); }
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override { TurnWheel(); }

private:
    void TurnWheel();
    void UpdateVirtualAxes(float degrees);
    void LetGo();
    Engine::Transform& WheelTransform();

    Engine::VirtualAxis horizontalVirtualAxis;
    Engine::Ref<Engine::Transform> wheelTransform;
    Engine::Vector2 _startPos;                      ///< of this widget, when it starts
    std::optional<Engine::Vector2> _wheelStartPos;  ///< where the wheel rests, while a finger holds it
    Engine::Vector2 _tempWheelPos;                  ///< the wheel's centre while a finger holds it
    float _wheelRadius = 0.0f;
    bool _isSteering = false;
    Engine::Vector2 spoke;  ///< from its centre to where the finger last was
    float _currWheelAngle = 0.0f;
    // Degrees of the spoke, before and after the last drag.
    float _angleOld = 0.0f;
    float _angleNew = 0.0f;
};

}  // namespace Game::Inputs
