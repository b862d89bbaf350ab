#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
class Widget;
}  // namespace Engine

namespace Game {

/// The other game that the menu recommends.
class CrossPromoConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<CrossPromoConfig>& type);

    bool ShowPromo = false;
    Engine::Ref<Engine::Sprite> GameIconSprite;
    std::string PromotionText = "Try our new game";
    float DurabilityOfPromo = 7.0f;          ///< seconds shown
    float FrequencyOfPromoInMinutes = 5.0f;  ///< minutes hidden in between
    std::string PromoLink;

    /// Logs each item that is missing.
    bool CheckConfigCompleteness() const;
};

/// A strip that now and then slides down from the top of the screen. It runs on real time.
class CrossPromotionPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CrossPromotionPanel>& type);

    enum class CrossPromotionPanelState { None = -1, IsHidden, IsGoingToShow, IsShown, IsGoingToHide };

    Engine::Ref<Engine::Picture> imageComponent;
    Engine::Ref<Engine::Label> textComponent;
    float animationDuration = 1.0f;  ///< seconds that a slide takes
    Engine::Ref<CrossPromoConfig> config;

    void GoToLink();
    void HidePromo() { SwitchState(CrossPromotionPanelState::IsGoingToHide); }
    void SwitchState(CrossPromotionPanelState state);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool Configure();
    float DurationOf(CrossPromotionPanelState state) const;
    float ShownShare() const;

    float durabilityOfPromo = 7.0f;
    float frequencyOfPromo = 300.0f;
    std::string promoLink;
    float timer = 0.0f;
    float currentStateFullDuration = 0.0f;
    CrossPromotionPanelState currentState = CrossPromotionPanelState::None;
    Engine::Ref<Engine::Widget> rectTransform;
    float hideYPos = 0.0f;
    float showYPos = 0.0f;
};

}  // namespace Game
