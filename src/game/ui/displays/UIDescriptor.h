#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Game::UI {

/// The tooltip. Its own widget is the size of the box, on an object that is always active.
class UIDescriptor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIDescriptor>& type);

    static Engine::Ref<UIDescriptor> Instance() { return instance; }

    Engine::Ref<Engine::Widget> Container;  ///< the box
    Engine::Ref<Engine::Label> DescriptionText;

    /// Opens at a corner of the widget, towards the middle of the screen, for so many real seconds.
    void ShowInfo(Engine::Ref<Engine::Widget> shownRect, const std::string& description, float seconds);
    void HideInfo();

protected:
    void OnCreate() override;
    void OnDisable() override { HideInfo(); }

private:
    Engine::Routine HideAfter(float seconds);

    static inline Engine::Ref<UIDescriptor> instance;

    Engine::Ref<Engine::Widget> myRectTransform;
};

}  // namespace Game::UI
