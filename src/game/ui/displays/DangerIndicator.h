#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Picture;
}

namespace Game::UI {

/// Pulses a panel over the screen while the hero is where he should not be. It stands on an object that is always
/// active.
class DangerIndicator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DangerIndicator>& type);

    /// None when no loaded scene has one.
    static Engine::Ref<DangerIndicator> Instance();

    Engine::Ref<Engine::SceneObject>
        Panel;              ///< starts switched off, with a `Picture` whose opacity is at least `MaxAlpha`
    float Duration = 1.0f;  ///< seconds from one opacity to the other
    float MaxAlpha = 1.0f;
    float MinAlpha = 0.0f;
    bool IsActive = false;

    void Activate();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static inline Engine::Ref<DangerIndicator> instance;

    Engine::Ref<Engine::Picture> panelImage;
    bool increase = true;
};

}  // namespace Game::UI
