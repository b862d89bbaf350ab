#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/services/help/HelpfullAdsType.h"
#include "game/services/legacy/AdsResult.h"

namespace Game::GlobalComponent::HelpfulAdverts {

class HelpfulAds;

/// Offers a small boost for a rewarded video at a moment of need. Each kind of help is a component below it.
class HelpfullAdsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HelpfullAdsManager>& type);

    using Outcome = std::function<void(bool wasHelped)>;

    /// Logs, and gives none, when there is none.
    static Engine::Ref<HelpfullAdsManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    float HelpTimerLength = 60.0f;  ///< game seconds from an answer to the next offer

    /// The cool-down is over and a video is loaded.
    bool IsReady() const;

    /// Answers false at once when it is not ready or another offer is open. Throws for a kind without a component.
    void OfferAssistance(HelpfullAdsType kind, Outcome callback = {});

    Engine::Ref<HelpfulAds> GetAdsByType(HelpfullAdsType kind) const;

protected:
    void OnCreate() override;

private:
    void SelectionChoosed(bool accepted);
    void Callback(AdsResult result);
    void CallbackResolver(AdsResult result);
    void Conclude(bool wasHelped);

    static inline Engine::Ref<HelpfullAdsManager> instance;

    Engine::List<Engine::Ref<HelpfulAds>> helps;
    float lastHelpTime = 0.0f;
    Outcome lastCallback;
    Engine::Ref<HelpfulAds> lastHelpfulAds;
};

}  // namespace Game::GlobalComponent::HelpfulAdverts

namespace Game {
using GlobalComponent::HelpfulAdverts::HelpfullAdsManager;
using GlobalComponent::HelpfulAdverts::HelpfullAdsType;
}  // namespace Game
