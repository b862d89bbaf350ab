#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace Engine

namespace Game::Character {

/// One stat's row on the upgrade screen.
class StatItemView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StatItemView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Slider> m_ProgressBar;
    Engine::Ref<Engine::Label> m_NameLabel;
    Engine::Ref<Engine::Picture> m_PlusBackground;
    Engine::Ref<Engine::Button> m_RaiseButton;
    Engine::Ref<Engine::Label> m_ValueLabel;  ///< what the stat is now and what the next point makes it; may be none

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetName(std::string name);
    void SetColorPlus(Engine::Color color);
    void SetMaxProgress(int levels);
    void SetProgress(int level);
    void SetActivePlus(bool isShown);
    void SetValue(std::string text);
};

/// One tab's button on the upgrade screen.
class StatGroupButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StatGroupButton>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Picture> m_Background;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
};

}  // namespace Game::Character
