/*
 * Shows the consent panel with the music muted, and reports each step to analytics. OnStart
 * decides whether to ask; Confirm stores the answer, hides the panel and starts Leave, which plays
 * a sound, brings the music back and switches the object off.
 */
#include "game/app/panels/PrivacyViewController.h"

#include "engine/audio/SoundClip.h"
#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/app/panels/PanelVisibility.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/events/AnalyticsManager.h"

using namespace Engine;

namespace Game {

namespace {

constexpr const char* ConsentKey = "PPConfirmed";

void ReportConsentStep(const char* step) {
    using namespace Common::Analytics;
    BaseAnalyticsManager::Instance()->SendEvent(AnalyticEventActionType::AM, "PPolicy", step);
}

}  // namespace

REGISTER_CLASS(PrivacyViewController);

void PrivacyViewController::Describe(TypeBuilder<PrivacyViewController>& type) {
    type.Field("m_Link", &PrivacyViewController::m_Link);
    type.Field("m_CanvasGroup", &PrivacyViewController::m_CanvasGroup);
    type.Field("m_AcceptSound", &PrivacyViewController::m_AcceptSound);
    type.Method("OpenLink", &PrivacyViewController::OpenLink);
    type.Method("Confirm", &PrivacyViewController::Confirm);
}

void PrivacyViewController::OnStart() {
    // Until the performance check has been made the question is put off, not skipped: nothing is
    // stored, so a later start asks again.
    if (!BaseProfile::PerformanceDetected() || BaseProfile::ResolveValue(ConsentKey, false)) {
        GetObject().SetActive(false);
        return;
    }
    MuteMusic();
    ShowPanel(true);
    ReportConsentStep("Showed");
}

void PrivacyViewController::OnDestroy() {
    // Covers an object destroyed before Leave has finished, which would otherwise leave the music
    // muted in the next scene.
    if (SoundManager::instance()->MusicMuted()) {
        UnmuteMusic();
    }
}

void PrivacyViewController::ShowPanel(bool isShown) {
    SetPanelVisible(*m_CanvasGroup, isShown);
}

void PrivacyViewController::OpenLink() {
    Phone::Device().OpenUrl(m_Link);
    ReportConsentStep("OpenLink");
}

void PrivacyViewController::Confirm() {
    // Consent is stored before the sound and the wait, so quitting during them does not bring the
    // question back.
    BaseProfile::StoreValue(true, ConsentKey);
    ShowPanel(false);
    ReportConsentStep("Confirmed");
    StartRoutine(Leave());
}

Routine PrivacyViewController::Leave() {
    SoundManager::PlaySoundAtPosition(m_AcceptSound, GetTransform().Position(), SoundType::Sound);
    // The wait is in real time, so it ends even if game time is stopped. The object is switched
    // off only afterwards, as the routine runs on this component.
    co_await RealSeconds(m_AcceptSound->Length());
    UnmuteMusic();
    GetObject().SetActive(false);
}

void PrivacyViewController::MuteMusic() {
    SoundManager::instance()->SetMusicMuted(true);
}

void PrivacyViewController::UnmuteMusic() {
    SoundManager::instance()->SetMusicMuted(false);
}

}  // namespace Game
