#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/input/InputType.h"
#include "game/input/touch/TouchProcessor.h"

namespace Engine {
class AnyValue;
class Texture;
}  // namespace Engine

namespace Game::Inputs {

class InputManager;
class LayoutRecord;

enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// One control of the touch kit. It answers the queries of its own kind, and gives the neutral answer to the rest.
class BaseControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseControl>& type);

    static constexpr int NoTouch = -1;

    Engine::Vector2 Position;              ///< of its top left corner, in fractions of the screen from the top left
    Engine::Vector2 Size;                  ///< fractions of the screen
    bool PreserveTextureRatio = true;      ///< a picture is fitted into its area, not stretched over it
    ControlSide Side = ControlSide::Left;  ///< where a stick or a camera panel takes its finger from
    InputGroup DisableInputGroup = InputGroup::None;  ///< switched off in the input hub while it is held
    int TouchIndex = NoTouch;
    int TouchIndexAux = NoTouch;  ///< the second finger of a gesture
    std::string InputKey0;        ///< the name that it answers to; for a control with two axes, that of x...
    std::string InputKey1;        ///< ...and of y
    bool HideGUI = false;
    int Priority = 1;  ///< controls with a lower one are updated and asked first

    virtual ControlType Type() const = 0;
    virtual void Init(const TouchProcessor& processor);
    bool IsInitialized() const { return touchProcessor != nullptr; }

    Engine::AnyValue SerializeJSON();
    /// Throws when it is no record, or a value is of the wrong kind.
    void DeserializeJSON(const Engine::AnyValue& record);

    /// For the manager, once a frame.
    virtual void GameUpdate();
    virtual void Draw() const = 0;

    virtual Engine::Vector2 GetInputAxis() const { return {}; }
    virtual bool IsPressed() const { return false; }
    virtual bool WasJustPressed() const { return false; }
    virtual bool WasJustReleased() const { return false; }
    virtual float GetZoom() const { return 0.0f; }
    virtual float GetRotation() const { return 0.0f; }
    virtual Engine::Vector2 GetPan() const { return {}; }

protected:
    void OnDisable() override;

    /// Lists its keys in a layout.
    virtual void Exchange(LayoutRecord& record);
    /// Unless overridden, claims the first finger that came down on its side.
    virtual void DetectTouches();

    const SimTouch& TouchAt(int index) const { return touchProcessor->GetTouch(index); }
    int ActiveTouchCount() const { return touchProcessor->GetActiveTouchCount(); }

    /// Pixels from the top left, for the screen as it is now.
    Engine::Rect Area() const;
    bool StartedInside(const SimTouch& touch) const;
    /// A touch's position as pixels from the top left.
    static Engine::Vector2 FromTop(Engine::Vector2 position);
    /// Nothing without a texture.
    void DrawPicture(Engine::Rect area, Engine::Ref<Engine::Texture> texture) const;

private:
    bool StartedOnSide(const SimTouch& touch) const;
    void OnTouchDown();
    void OnTouchUp();

    const TouchProcessor* touchProcessor = nullptr;
    Engine::Ref<InputManager> blockedHub;  ///< while it keeps a group switched off
};

}  // namespace Game::Inputs
