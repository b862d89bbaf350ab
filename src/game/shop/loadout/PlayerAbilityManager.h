#pragma once

#include <array>
#include <span>

#include "engine/base/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game::Items {
class GameItemAbility;
class GameItemSkin;
}  // namespace Game::Items

namespace Game::Character {

/// The slots of the abilities that the hero has equipped. It switches them on and off, and keeps them in the loadout.
class PlayerAbilityManager {
public:
    static void Describe(Engine::TypeBuilder<PlayerAbilityManager>& type);

    using Ability = Engine::Ref<Items::GameItemAbility>;

    static constexpr int ActiveSlotCount = 3;
    static constexpr int PassiveSlotCount = 5;

    static inline std::array<Ability, ActiveSlotCount> ActiveAbilities;
    static inline std::array<Ability, PassiveSlotCount> PasiveAbilities;

    static std::span<Ability> Slots(bool isActive);

    /// Into that slot of its kind, in place of whatever is there.
    static void AddAbility(Ability ability, int slotIndex);
    static void RemoveAbility(Ability ability);
    static bool IsAbilityAdded(Ability ability) { return GetSlotIndex(ability) >= 0; }

    /// -1 for one that is not equipped.
    static int GetSlotIndex(Ability ability);

    /// Whether no equipped ability but this one needs the skin.
    static bool SkinCanBeRemoved(Engine::Ref<Items::GameItemSkin> skin, Ability ability);

    static void SaveAbilities();
    static void LoadAbilities();
    static void EnableEbilities();
};

}  // namespace Game::Character
