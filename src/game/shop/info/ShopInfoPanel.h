#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/shop/items/ItemsTypes.h"

namespace Engine {
class Label;
class Picture;
class WidgetGroup;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Tells about the selected item: its name and description, and in subclasses what matters for its kind.
class ShopInfoPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanel>& type);

    Items::ItemsTypes Type = Items::ItemsTypes::None;  ///< the kind that it is for
    Engine::Ref<Engine::Label> ItemName;
    Engine::Ref<Engine::Label> Description;

    virtual void ShowInfo(Engine::Ref<Items::GameItem> item);
};

/// Adds the item's icon, and details that an arrow button unfolds. They fold away again for each new item.
class ShopInfoPanelDefault : public ShopInfoPanel {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelDefault>& type);

    bool m_ExpandFullInfo = false;
    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::WidgetGroup> m_FullInfoPanel;  ///< rests at its parent's centre; none for a panel without
    Engine::Ref<Engine::Transform> m_Arrow;
    Engine::Vector3 m_ArrowRotationNormal;
    Engine::Vector3 m_ArrowRotationExpanded{0.0f, 0.0f, 180.0f};
    float m_SliderFillSpeed = 2.0f;  ///< the share of the way to its value that a bar covers in a second
    Engine::Curve m_AlphaCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_AnimationSpeed = 1.0f;  ///< whole unfoldings a second

    void ShowInfo(Engine::Ref<Items::GameItem> item) override;
    void ShowFullInfoToggle() { m_ExpandFullInfo = !m_ExpandFullInfo; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_AnimaitonProgress = 0.0f;
};

}  // namespace Game::Shop
