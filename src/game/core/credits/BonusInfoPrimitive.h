#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game {

/// An entry of a list: an icon and a label.
class BonusInfoPrimitive final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BonusInfoPrimitive>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_Label;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetLabel(std::string text);
};

}  // namespace Game
