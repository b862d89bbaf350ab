#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
}  // namespace Engine

namespace Game {

class IAPSuldoManager;
class InAppView;
struct GemPack;

/// The gem store: one card for free gems by video, and one for each pack.
class InappViewController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InappViewController>& type);

    Engine::Ref<IAPSuldoManager> m_InappsManager;
    Engine::Ref<Engine::SoundClip> m_AudioClick;
    Engine::Ref<InAppView> m_ViewObject;        ///< a pack card's template
    Engine::Ref<InAppView> m_RewardViewObject;  ///< the free card's template
    float m_DelayRewardCheck = 1.0f;            ///< real seconds between looks at whether a video is ready
    Engine::Ref<Engine::Transform> m_RecordsHolder;

    void Refresh();
    void ShowReward();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void AddRewardRecord();
    void AddPackRecord(const GemPack& pack, int index);
    void PlayClick() const;

    float m_LastCheckTime = 0.0f;
    bool m_RewardReady = false;
    Engine::List<Engine::Ref<InAppView>> m_Records;
    Engine::Ref<InAppView> m_RewardRecord;
};

}  // namespace Game
