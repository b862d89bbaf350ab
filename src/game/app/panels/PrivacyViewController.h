#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
class WidgetGroup;
}  // namespace Engine

namespace Game {

/// Asks for consent to the privacy policy after the first-run benchmark, at every start until it is given.
class PrivacyViewController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrivacyViewController>& type);

    std::string m_Link;  ///< the policy's address
    Engine::Ref<Engine::WidgetGroup> m_CanvasGroup;
    Engine::Ref<Engine::SoundClip> m_AcceptSound;

    void ShowPanel(bool isShown);
    void OpenLink();
    void Confirm();
    static void MuteMusic();
    static void UnmuteMusic();
    /// True while a consent panel is waiting for the player's answer; other popups hold back until then.
    static bool IsAsking() { return asking; }

protected:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline bool asking = false;

    Engine::Routine Leave();
};

}  // namespace Game
