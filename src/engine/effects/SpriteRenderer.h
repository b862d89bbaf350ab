#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

/// Shows a sprite in its object's xy plane, from both sides; it reads the right way round from -z.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Ref<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White;

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
};

}  // namespace Engine
