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

protected:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine Leave();
};

}  // namespace Game
