#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Game::MiniMap2 {

/// The ring that spreads around an important mark, in the mark's colour. It goes on in a pause.
class CircleHighlight final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CircleHighlight>& type);

    Engine::Ref<Engine::Renderer> m_Renderer;                   ///< its shader takes "_Progress" and "_Color"
    Engine::Ref<Engine::SpriteRenderer> m_ControlSpriteRender;  ///< whose colour it follows
    float m_Speed = 1.0f;                                       ///< rings a second

protected:
    void OnFrame() override;
};

}  // namespace Game::MiniMap2
