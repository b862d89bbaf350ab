/*
 * Gives a buy button separate setters for its icons, price and stack text, each acting on a widget
 * reference registered in Describe.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
// Forward declarations are enough here, since the widgets are held only through Ref; the source
// file includes their full types.
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::UI {

/// A button that shows what it buys and for how much.
class BuyButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuyButtonView>& type);

    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Picture> m_CurrencyIcon;
    Engine::Ref<Engine::Label> m_StackLabel;
    Engine::Ref<Engine::Label> m_PriceLabel;
    Engine::Ref<Engine::Button> m_Button;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    void SetPrice(std::string price);
    void SetPriceColor(Engine::Color color);
    void SetCurrencyIcon(Engine::Ref<Engine::Sprite> icon);
    void SetCurrencyColor(Engine::Color color);
    // Sets the text only; whether it is seen is up to SetActiveStack.
    void SetStack(std::string text);
    void SetActiveStack(bool isShown);
};

}  // namespace Game::UI
