#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
}

namespace Game::Traffic {

/// The setting for how busy the streets are. It stands beside a `Slider`.
class TrafficSlider final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrafficSlider>& type);

    static inline Engine::Ref<Engine::Slider> DensitySlider;

    /// Shows the stored limit, if there is a slider.
    static void UpdteValue();

    /// Stores the limit for both cars and walkers.
    void ChangeDensity(float density);

protected:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace Game::Traffic
