#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Picture;
}  // namespace Engine

namespace Game::UI {

/// The game's one question panel. It pauses the game while it is open; a new question replaces an open one.
class UniversalYesNoPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UniversalYesNoPanel>& type);

    using Action = std::function<void()>;

    static inline Engine::Ref<UniversalYesNoPanel> Instance;

    Engine::Color m_MasterColor;
    Engine::Color m_SlaveColor;
    Engine::Ref<Engine::Picture> m_MasterBackground;
    Engine::Ref<Engine::Picture> m_SlaveBackground;
    Engine::Ref<Engine::SceneObject> Content;
    Engine::Ref<Engine::SceneObject> HeaderContent;
    Engine::Ref<Engine::Label> HeaderText;
    Engine::Ref<Engine::Label> MessageText;
    Engine::Ref<Engine::Button> YesButton;

    /// An empty title hides the title bar. Inverting the colours makes "no" the inviting answer.
    void DisplayOffer(const std::string& title, const std::string& message, Action yesAction, bool invertColors = false,
                      Action noAction = {}, bool disableYes = false);
    void DisplayOffer(const std::string& message, Action yesAction) { DisplayOffer("", message, std::move(yesAction)); }

    bool IsOpen() const;
    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }
    void HidePanel();

protected:
    void OnCreate() override { Instance = this; }

private:
    void Answer(Action action);

    Action currentYesAction;
    Action currentNoAction;
    bool timeWasFrozen = false;  ///< this panel paused the game
};

}  // namespace Game::UI
