#pragma once

#include "engine/scene/Component.h"

namespace Game::Quests {

class Qwest;
class Target;

/// The trigger that starts an offered quest when the hero walks into it. The hero's sensor, which reaches round him,
/// meets the trigger well before he stands at its middle, so its beacon draws the circle of light where he stands as it
/// opens: he is given the quest as he steps onto its ring, and a hero who stands in the light is never left waiting.
class QwestStart final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestStart>& type);

    /// Half the hero's width: his side touches the ring as the trigger opens.
    static constexpr float HeroHalfWidth = 0.35f;  ///< metres

    Engine::Ref<Quests::Target> target;  ///< points the start out while no quest runs
    Engine::Ref<Quests::Qwest> Qwest;

    /// How far from its middle, on the ground, the hero stands when it opens: its trigger's radius and the reach of
    /// the nearest of the sensors round him.
    float OpensAt() const;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine KeepIndicator();

    mutable float sensorReach = 0.0f;  ///< metres round the hero that his nearest sensor reaches; 0 until found
};

/// The start at which the quest waits for the hero; none when it has none.
Engine::Ref<QwestStart> StartOf(const Qwest& quest);

}  // namespace Game::Quests
