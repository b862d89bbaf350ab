#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Game {

/// Lets the back key click the button beside it. Only the one enabled last answers, so the key closes the top window.
class BackButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> GetButton();

protected:
    void OnEnable() override { s_Buttons.AddUnique(this); }
    void OnFrame() override;
    void OnDisable() override { s_Buttons.Remove(Engine::Ref<BackButton>(this)); }

private:
    static inline Engine::List<Engine::Ref<BackButton>> s_Buttons;
    static inline Engine::Ref<BackButton> lastClicked;

    Engine::Ref<Engine::Button> _button;
    int clickedInFrame = -1;
};

}  // namespace Game
