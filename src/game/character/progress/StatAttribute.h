#pragma once

#include "game/character/progress/StatsList.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Character {

/// What a worn skin adds to one stat. Content writes `["Health", 20]`.
struct StatAttribute {
    static void Describe(Engine::TypeBuilder<StatAttribute>& type);

    StatsList statType = StatsList::Health;
    float value = 0.0f;

    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }
};

}  // namespace Game::Character
