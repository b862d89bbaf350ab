#pragma once

#include <deque>

#include "engine/tween/Ease.h"
#include "game/core/managers/Singleton.h"

namespace Pellum::Framework {

class GoldManager;

class GoldFly final : public Engine::Component {
public:
    Engine::Ref<GoldManager> goldManager;

    /// Makes it the manager's child again. It does not go back into the queue.
    void Push();

protected:
    void OnDisable() override { Push(); }
};

/// Lets coins fly to a counter. Each coin flies once.
class GoldManager final : public SingletonNormal<GoldManager> {
public:
    static void Describe(Engine::TypeBuilder<GoldManager>& type);

    Engine::Ref<GoldFly> animatedCoinPrefab;
    int maxCoins = 0;
    float minAnimDuration = 0.0f;  ///< seconds
    float maxAnimDuration = 0.0f;
    Engine::Ease easeType = Engine::Ease::Linear;
    float spread = 0.0f;  ///< how far to either side of the source a coin may start

    void SpawnGold(Engine::Vector3 destination, Engine::Ref<Engine::Transform> source, float scale, int amount) {
        SpawnGoldUI(destination, source, scale, amount, nullptr);
    }
    void SpawnGoldUI(Engine::Vector3 destination, Engine::Ref<Engine::Transform> source, float scale, int amount,
                     Engine::Ref<Engine::Transform> parent);

    /// Takes half of the waiting coins out of the queue.
    void HideGold();

protected:
    void OnCreate() override;

private:
    GoldFly& Dequeue();

    std::deque<Engine::Ref<GoldFly>> coinsQueue;
};

}  // namespace Pellum::Framework
