#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Picture;
class Sprite;
class WidgetGroup;
}  // namespace Engine

namespace Game {

/// One card of the gem store.
class InAppView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InAppView>& type);

    int id = 0;
    Engine::Signal<> OnBuyClick;
    Engine::Ref<Engine::Label> m_CountLabel;
    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Label> m_PriceLabel;
    Engine::Ref<Engine::Label> m_BonusLabel;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::WidgetGroup> m_Presenter;        ///< fades the card in
    Engine::Ref<Engine::Transform> m_Content;            ///< grows as it does
    Engine::Ref<Engine::SceneObject> m_ActiveWrapper;    ///< optional; shown while it can be bought
    Engine::Ref<Engine::SceneObject> m_UnactiveWrapper;  ///< optional; shown while it cannot

    void Init(int newId) { id = newId; }

    /// Real seconds before the card appears.
    void SetActivationDelay(float seconds);
    void SetCount(std::string text);
    void SetBonusCount(std::string text);
    void SetPrice(std::string text);
    void SetActiveBonusLabel(bool isShown);
    void SetActivePriceLabel(bool isShown);
    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetInteractable(bool canBuy);
    void BuyClick() { OnBuyClick.Emit(); }
};

}  // namespace Game
