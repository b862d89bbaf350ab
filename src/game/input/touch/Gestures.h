#pragma once

#include <optional>

#include "game/input/touch/BaseControl.h"

namespace Game::Inputs {

/// A control that reads the fingers that came down in its area, and shows as a labelled box.
class Gesture : public BaseControl {
public:
    static void Describe(Engine::TypeBuilder<Gesture>& type);

    float Sensitivity = 1.0f;
    bool Active = false;  ///< it has the fingers that it needs

    void Init(const TouchProcessor& processor) override;
    void Draw() const override;

protected:
    void Exchange(LayoutRecord& record) override;
    /// Claims two fingers, or none, and answers the way from the first to the second.
    std::optional<Engine::Vector2> ClaimPair();
};

/// A pinch.
class Zoom final : public Gesture {
public:
    static void Describe(Engine::TypeBuilder<Zoom>& type);

    float ZoomDelta = 0.0f;  ///< of this frame; negative while the fingers part
    bool ReverseZoom = false;

    ControlType Type() const override { return ControlType::Zoom; }
    float GetZoom() const override { return ZoomDelta; }

protected:
    void Exchange(LayoutRecord& record) override;
    void DetectTouches() override;

private:
    float lastDistance = 0.0f;
};

/// A twist of two fingers.
class Rotate final : public Gesture {
public:
    static void Describe(Engine::TypeBuilder<Rotate>& type);

    float RotateAngle = 0.0f;  ///< 20 times the radians turned anticlockwise in this frame

    ControlType Type() const override { return ControlType::Rotate; }
    float GetRotation() const override { return RotateAngle; }

protected:
    void DetectTouches() override;

private:
    std::optional<Engine::Vector2> lastVector;
};

/// A drag. One finger is reported at once; two only while they keep moving the same way, so that a pinch does not pan.
class Pan final : public Gesture {
public:
    static void Describe(Engine::TypeBuilder<Pan>& type);

    Engine::Vector2 PanPosition;  ///< pixels from the bottom left
    bool DoublePan = true;        ///< whether two fingers can pan
    float OperationTimer = 0.0f;
    bool Operating = false;  ///< it moved as a pan in this frame
    int Operations = 0;      ///< rises with each such frame, and falls with time

    ControlType Type() const override { return ControlType::Pan; }
    void GameUpdate() override;
    Engine::Vector2 GetPan() const override;

protected:
    void Exchange(LayoutRecord& record) override;
    void DetectTouches() override;

private:
    void CountOperations();
    void ClaimFingers();
    void CompareFingers();
    void RestartFromFingers();

    Engine::Vector2 offset;  ///< from the finger that is followed to the point that is reported
    Engine::Vector2 start0;
    Engine::Vector2 start1;
    float negTimeout = 0.0f;  ///< seconds for which fingers that moved against each other still block it
};

}  // namespace Game::Inputs
