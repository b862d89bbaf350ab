#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game {

enum class CurrencyType { coin, gem };

/// An amount of money or gems. Whoever offers it also pays it.
struct RewardInfo {
    static void Describe(Engine::TypeBuilder<RewardInfo>& type);

    CurrencyType rewardType = CurrencyType::coin;
    int number = 0;

    bool operator==(const RewardInfo&) const = default;
};

}  // namespace Game
