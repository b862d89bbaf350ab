#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/ui/marks/MarkContainer.h"

namespace Engine {
class Camera;
}

namespace Game::GlobalComponent {

class MarkListBase;

/// The markers that float over things in the world: one for the quest's target, with its distance, and any number of
/// others, styled by presets. A marker whose target is out of sight is off the screen too.
class UIMarkManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMarkManager>& type);

    static constexpr Engine::Vector3 CenterViewPort{0.5f, 0.5f, 0.0f};

    static Engine::Ref<UIMarkManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    Engine::Ref<Engine::Camera> m_Camera;
    MarkContainer m_StaticMark;                       ///< the quest's
    Engine::Ref<Engine::SceneObject> m_DialogWindow;  ///< no marker shows while it is active
    Engine::Ref<MarkListBase> m_MarksData;
    Engine::Ref<Engine::Transform> m_MarkParent;
    Engine::Ref<UIMarkViewBase> m_UIMarkSimplePrefab;

    bool IsCanViewMark() const;

    Engine::Ref<Engine::Transform> TargetStaticMark() const { return m_StaticMark.Target(); }
    void SetTargetStaticMark(Engine::Ref<Engine::Transform> target) { m_StaticMark.SetTarget(target); }
    void ActivateStaticMark(bool isActive);

    /// The target may be none, and be set later. Throws for a type that has no preset.
    std::shared_ptr<MarkContainer> AddDinamicMark(Engine::Ref<Engine::Transform> target, const std::string& markType);
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& container);
    const Engine::List<std::shared_ptr<MarkContainer>>& DinamicMarks() const { return m_DinamicMarks; }

    static void HideMark(const MarkContainer& container, bool isHidden);
    static void UpdateMarkDistanceLabel(float distance, const MarkContainer& container);
    void UpdateMarkPosition(const MarkContainer& container) const;

    /// Metres from the player; 0 without a target.
    float GetDistance(const MarkContainer& container) const;

protected:
    void OnCreate() override { instance = this; }
    void OnAfterFrame() override;

private:
    bool Show(const MarkContainer& container, bool mayShow) const;

    static inline Engine::Ref<UIMarkManager> instance;

    Engine::List<std::shared_ptr<MarkContainer>> m_DinamicMarks;
};

}  // namespace Game::GlobalComponent
