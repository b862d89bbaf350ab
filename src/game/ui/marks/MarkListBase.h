#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/containers/BaseListScriptable.h"

namespace Engine {
class Sprite;
}

namespace Game::GlobalComponent {

/// The look of one kind of marker.
struct MarkDetails {
    static void Describe(Engine::TypeBuilder<MarkDetails>& type);

    std::string markType;  ///< its name, such as "Kill"
    Engine::Ref<Engine::Sprite> icon;
    Engine::Color color = Engine::Color::White;
    Engine::Vector3 scale = Engine::Vector3::One;
    Engine::Vector2 offset;     ///< metres east of the target and above it
    float hideDistance = 0.0f;  ///< metres within which it hides; 0 for never
};

/// The presets of the HUD's markers.
class MarkListBase final : public BaseListScriptable<MarkDetails> {
public:
    /// -1 when there is none.
    int GetIndexByType(const std::string& type) const;

    /// Throws when there is none.
    const MarkDetails& GetMarkByType(const std::string& type) const { return Item(GetIndexByType(type)); }
};

}  // namespace Game::GlobalComponent
