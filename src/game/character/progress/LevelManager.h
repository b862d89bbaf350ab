#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// Turns experience into levels, each of which gives an upgrade point.
class LevelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelManager>& type);

    /// None outside the game scene.
    static Engine::Ref<LevelManager> Instance() { return instance; }

    int ExpForFirstLevel = 1000;           ///< the threshold of level 0, from which the others grow
    float PercenOfExpForNextLevel = 0.1f;  ///< the share by which each threshold exceeds the one before
    int ExpForNextLevel = 0;               ///< the whole threshold of the present level
    Engine::Signal<> OnLevelUpAction;

    /// May pass several levels at once.
    void AddExperience(int amount, bool useVipBonus = false);
    void LevelUp();
    int CalculateExpForLvl(int level, int base) const;

protected:
    void OnCreate() override;

private:
    void UpdateThreshold();

    static inline Engine::Ref<LevelManager> instance;
};

}  // namespace Game::Character
