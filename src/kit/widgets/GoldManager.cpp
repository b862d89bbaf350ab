/*
 * Flies coins to a counter out of a stock made once at the start. OnCreate fills the queue with
 * inactive coins; a spawn takes coins from its front, switches them on, scatters them beside the
 * source and tweens them to the destination, where Push hangs them under the manager again.
 * Nothing here refills the queue, so a spawn flies fewer coins than asked once the stock runs
 * short.
 */
#include "kit/widgets/GoldManager.h"

#include "engine/scene/Essentials.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(GoldFly);

void GoldFly::Push() {
    // Runs at the end of a flight and also on disabling, so the parent is compared first; a coin
    // without a manager stays where it is.
    if (goldManager && GetTransform().Parent() != &goldManager->GetTransform()) {
        GetTransform().SetParent(&goldManager->GetTransform());
    }
}

REGISTER_CLASS(GoldManager);

void GoldManager::Describe(TypeBuilder<GoldManager>& type) {
    type.Field("animatedCoinPrefab", &GoldManager::animatedCoinPrefab);
    type.Field("maxCoins", &GoldManager::maxCoins);
    type.Field("minAnimDuration", &GoldManager::minAnimDuration);
    type.Field("maxAnimDuration", &GoldManager::maxAnimDuration);
    type.Field("easeType", &GoldManager::easeType);
    type.Field("spread", &GoldManager::spread);
    type.Method("SpawnGold", &GoldManager::SpawnGold);
    type.Method("SpawnGoldUI", &GoldManager::SpawnGoldUI);
    type.Method("HideGold", &GoldManager::HideGold);
}

void GoldManager::OnCreate() {
    SingletonNormal::OnCreate();
    for (int made = 0; made < maxCoins; ++made) {
        GoldFly& coin = *InstantiateInactive(animatedCoinPrefab->GetObject(), &GetTransform()).Find<GoldFly>();
        coin.goldManager = this;
        coinsQueue.emplace_back(&coin);
    }
}

GoldFly& GoldManager::Dequeue() {
    // The queue must not be empty here; both callers test that first.
    GoldFly& coin = *coinsQueue.front();
    coinsQueue.pop_front();
    return coin;
}

void GoldManager::SpawnGoldUI(Vector3 destination, Ref<Transform> source, float scale, int amount,
                              Ref<Transform> parent) {
    for (int flown = 0; flown < amount && !coinsQueue.empty(); ++flown) {
        GoldFly& coin = Dequeue();
        Transform& transform = coin.GetTransform();
        coin.GetObject().SetActive(true);
        if (parent) {
            transform.SetParent(parent);
        }
        transform.SetPosition(source->Position() + Vector3::Right * Random::Range(-spread, spread));
        transform.SetLocalScale(Vector3::One * scale);
        Tween::Move(transform, destination, Random::Range(minAnimDuration, maxAnimDuration))
            .WithEase(easeType)
            .OnComplete(&coin, [&coin] { coin.Push(); });
    }
}

void GoldManager::HideGold() {
    // The size falls while the count rises, so they meet half-way: of 4 waiting coins 2 go, of 5
    // it is 3.
    for (std::size_t hidden = 0; hidden < coinsQueue.size(); ++hidden) {
        Dequeue().GetObject().SetActive(false);
    }
}

}  // namespace Pellum::Framework
