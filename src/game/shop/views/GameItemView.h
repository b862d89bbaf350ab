#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::UI {

/// An item's icon in a list.
class GameItemView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameItemView>& type);

    Engine::Ref<Engine::Picture> m_Icon;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetIconColor(Engine::Color color);
};

}  // namespace Game::UI
