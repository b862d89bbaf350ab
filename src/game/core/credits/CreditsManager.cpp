/*
 * Rebuilds a list of radio stations and their tracks under one parent whenever the component is
 * enabled, and empties that parent when it is disabled. Headings and tracks are siblings there, so
 * creation order alone places a station's tracks below its heading.
 */
#include "game/core/credits/CreditsManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/core/credits/BonusInfoPrimitive.h"
#include "game/core/sound/MusicList.h"
#include "game/core/utilities/Utils.h"

using namespace Engine;

namespace Game::GlobalComponent {

void CreditsManager::Describe(TypeBuilder<CreditsManager>& type) {
    type.Field("m_StationList", &CreditsManager::m_StationList);
    type.Field("m_Content", &CreditsManager::m_Content);
    type.Field("m_StationViewObject", &CreditsManager::m_StationViewObject);
    type.Field("m_TrackViewObject", &CreditsManager::m_TrackViewObject);
}
REGISTER_CLASS(CreditsManager);

void CreditsManager::Init() {
    // Init is public and may run while a list is still standing, so the old entries go first;
    // otherwise they would double.
    ExtensionMethods::DestroyChildrens(*m_Content);
    for (const RadioStation& station : *m_StationList) {
        if (station.AudioClips.empty()) {
            continue;
        }
        BonusInfoPrimitive& heading = Instantiate(*m_StationViewObject, m_Content);
        heading.SetIcon(station.LogoSprite);
        heading.SetLabel(Text::ToUpper(station.Name));
        for (const Ref<SoundClip>& track : station.AudioClips) {
            // The label is the clip's asset name, so renaming an asset changes the text shown.
            Instantiate(*m_TrackViewObject, m_Content).SetLabel(track->AssetName());
        }
    }
}

void CreditsManager::OnDisable() {
    ExtensionMethods::DestroyChildrens(*m_Content);
}

}  // namespace Game::GlobalComponent
