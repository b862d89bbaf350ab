#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class WidgetGroup;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Slides in to tell which VIP level or player level an item still needs.
class ShopInfoRequirementPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoRequirementPanel>& type);

    enum class AnimationState { HIDE, SHOW };

    Engine::Ref<Engine::SceneObject> m_Panel;  ///< slides; it rests at its parent's centre
    Engine::Ref<Engine::WidgetGroup> m_CanvasPanel;
    Engine::Ref<Engine::SceneObject> m_SeparatorObject;
    Engine::Ref<Engine::SceneObject> m_VIPObject;
    Engine::Ref<Engine::Label> m_VIPText;
    Engine::Ref<Engine::SceneObject> m_LvlObject;
    Engine::Ref<Engine::Label> m_LvlText;
    Engine::Curve m_AlphaCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_AnimationSpeed = 1.0f;  ///< whole slides a second

    void ShowItemRequirement(Engine::Ref<Items::GameItem> item, bool isOwned);

    /// Open the shop's panels that sell what is missing.
    void JumpToVIP() const;
    void JumpToExp() const;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    AnimationState m_State = AnimationState::HIDE;
    float m_AnimaitonProgress = 0.0f;
    bool vipLow = false;    ///< the shown item needs a higher VIP level
    bool levelLow = false;  ///< and a higher player level
};

}  // namespace Game::Shop
