#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class WidgetGroup;
}

namespace Game::MiniMap2 {

class MiniMap;

/// Lets the city show through a panel that lies over the full map while the player drags or zooms it: the panel fades
/// out as soon as the view moves, and back once it has rested for a moment. It works in a pause, as the map does.
class MapOverlayFade final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MapOverlayFade>& type);

    Engine::Ref<MiniMap> Map;
    Engine::Ref<Engine::WidgetGroup> Group;  ///< by default the one beside it
    float HiddenAlpha = 0.0f;
    float RestSeconds = 0.9f;  ///< of stillness before it comes back
    float FadeOutRate = 6.0f;  ///< alpha a second
    float FadeInRate = 3.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// Where the map's camera looks and how much it shows.
    Engine::Vector3 CurrentView() const;

    Engine::Vector3 lastView;
    float secondsStill = 0.0f;
    bool blocksWhenShown = true;
};

}  // namespace Game::MiniMap2
