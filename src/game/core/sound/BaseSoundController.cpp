/*
 * Sets the volume of sound sources once from the current setting, then again whenever SoundManager
 * signals a change on their channel. Both controllers take the signal from Channel and the product
 * from VolumeAt, and differ in how long they listen.
 */
#include "game/core/sound/BaseSoundController.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void VolumeFollower::Describe(TypeBuilder<VolumeFollower>& type) {
    type.Field("VolumeEffect", &VolumeFollower::VolumeEffect);
    type.Field("IsInGameSound", &VolumeFollower::IsInGameSound);
    type.Field("IsMusicPlayer", &VolumeFollower::IsMusicPlayer);
}

float VolumeFollower::VolumeAt(float soundValue) const {
    // With VolumeEffect 0.5, a sound value of 0.8 and a music value of 0.5, a music player gets
    // 0.2 and other sources 0.4.
    return VolumeEffect * soundValue * (IsMusicPlayer ? SoundManager::instance()->GetMusicValue() : 1.0f);
}

REGISTER_CLASS(BaseSoundController);

void BaseSoundController::OnCreate() {
    source = Find<SoundSource>();
    if (source) {
        Apply(SoundManager::instance()->GetSoundValue());
        SoundManager::instance()->AddValueChangeByType(Channel(), this, &BaseSoundController::Apply);
    }
}

void BaseSoundController::Apply(float soundValue) {
    if (source) {
        source->Volume = VolumeAt(soundValue);
    }
}

void BaseDinamicSoundController::Describe(TypeBuilder<BaseDinamicSoundController>& type) {
    type.Inherits<VolumeFollower>();
    type.Field("sources", &BaseDinamicSoundController::sources);
}
REGISTER_CLASS(BaseDinamicSoundController);

void BaseDinamicSoundController::OnEnable() {
    Apply(SoundManager::instance()->GetSoundValue());
    SoundManager::instance()->AddValueChangeByType(Channel(), this, &BaseDinamicSoundController::Apply);
}

void BaseDinamicSoundController::OnDisable() {
    // Channel is worked out anew here, so IsInGameSound must not change while enabled, or the
    // connection on the old channel would stay.
    SoundManager::instance()->RemoveValueChangeByType(Channel(), this);
}

void BaseDinamicSoundController::Apply(float soundValue) {
    for (const Ref<SoundSource>& source : sources) {
        if (source) {
            source->Volume = VolumeAt(soundValue);
        }
    }
}

}  // namespace Game
