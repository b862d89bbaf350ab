#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace Pellum::Framework {

/// A stick that appears under the finger. It is a child of a canvas; its first child is the background, anchored at the
/// bottom left, and that one's first child is the thumb.
class MyJoystick final : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<MyJoystick>& type);

    Engine::Vector2 pos;  ///< the stick's value, of length 1 at most
    Engine::Vector2 posAcceptAction{650.0f,
                                    300.0f};  ///< the background's farthest place; the screen's size once started
    Engine::Signal<> onMoveStart;
    Engine::Signal<Engine::Vector2> onMove;
    Engine::Signal<> onMoveEnd;

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Widget> imgBg;
    Engine::Ref<Engine::Widget> imgThump;
    Engine::Ref<Engine::Widget> rectParent;
    bool isMoveJoystick = false;
};

}  // namespace Pellum::Framework
