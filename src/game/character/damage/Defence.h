#pragma once

#include "engine/base/List.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Character {

/// How much of each type of damage an entity absorbs. A type without an entry is not absorbed at all.
///
///     "Defence": {"defencePrimitives": [["Bullet", 0.3], ["Explosion", 0.1]]}
class Defence {
public:
    static void Describe(Engine::TypeBuilder<Defence>& type);

    struct DefencePrimitive {
        static void Describe(Engine::TypeBuilder<DefencePrimitive>& type);

        Character::DamageType DamageType = Character::DamageType::Instant;
        float DefenceMultiplier = 0.0f;  ///< 0 absorbs nothing, 1 everything
    };

    Engine::List<DefencePrimitive> defencePrimitives;
    float MinLimit = 0.0f;  ///< the least that `SetValue` stores
    float MaxLimit = 1.0f;  ///< the most

    /// Makes room for so many entries.
    void Init(int capacity);

    /// Of several entries for one type, the last is read and the first is written.
    float GetValue(DamageType type) const;
    void SetValue(DamageType type, float value);

    /// Takes the other's limits and entries; types that it lacks stay as they are.
    void Set(const Defence& other);

    /// Both widen the limits by the other's.
    void Add(const Defence& other);
    void Sub(const Defence& other);

    Defence operator+(const Defence& other) const;
    Defence operator-(const Defence& other) const;
    Defence operator*(float factor) const;

private:
    void Combine(const Defence& other, float sign);
};

}  // namespace Game::Character
