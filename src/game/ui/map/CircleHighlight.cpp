/*
 * Drives a ring's shader through the renderer's overrides, from the unscaled clock and another
 * sprite's colour.
 */
#include "game/ui/map/CircleHighlight.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::MiniMap2 {

void CircleHighlight::Describe(TypeBuilder<CircleHighlight>& type) {
    type.Field("m_Renderer", &CircleHighlight::m_Renderer);
    type.Field("m_ControlSpriteRender", &CircleHighlight::m_ControlSpriteRender);
    type.Field("m_Speed", &CircleHighlight::m_Speed);
}
REGISTER_CLASS(CircleHighlight);

void CircleHighlight::OnFrame() {
    // Only the fraction counts: at speed 0.5, after 3 seconds, 1.5 wraps to 0.5, half a ring.
    m_Renderer->Overrides.SetFloat("_Progress", Math::Repeat(Time::UnscaledNow() * m_Speed, 1.0f));
    // Without a sprite to follow, the colour override is left alone.
    if (m_ControlSpriteRender) {
        m_Renderer->Overrides.SetColor("_Color", m_ControlSpriteRender->Color);
    }
}

}  // namespace Game::MiniMap2
