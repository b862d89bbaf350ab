#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Game::Inputs {

/// A tutorial's overlay that hands every pointer event on to all the widgets beneath it.
class ClickableReverse final : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<ClickableReverse>& type);

    Engine::Ref<Engine::Canvas> RootRaycaster;  ///< whose widgets those are; none for every canvas

    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;
    void OnPointerClick(const Engine::Pointer& pointer) override;
    void OnPointerExit(const Engine::Pointer& pointer) override { ReleasePressed(pointer); }
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnDragEnd(const Engine::Pointer& pointer) override;

protected:
    void OnDisable() override;

private:
    template <class Handler>
    Engine::List<Engine::Ref<Handler>> HandlersUnder(const Engine::Pointer& pointer) const;
    void ReleasePressed(const Engine::Pointer& pointer);

    Engine::List<Engine::Ref<Engine::PointerHandler>> downPressedComponents;
    Engine::Ref<const Engine::Pointer> downEventData;
    Engine::List<Engine::Ref<Engine::DragHandler>> dragedComponents;
    Engine::Ref<const Engine::Pointer> dragEventData;
};

}  // namespace Game::Inputs
