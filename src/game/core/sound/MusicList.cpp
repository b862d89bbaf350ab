/*
 * Registers the radio's list and describes one station: name, logo and clips as fields, and as
 * state the clip index and times from which RadioManager works out where a returning listener
 * rejoins.
 */
#include "game/core/sound/MusicList.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Game {

void RadioStation::Describe(TypeBuilder<RadioStation>& type) {
    type.Field("Name", &RadioStation::Name);
    type.Field("LogoSprite", &RadioStation::LogoSprite);
    type.Field("AudioClips", &RadioStation::AudioClips);
    type.State("CurrentClipIndex", &RadioStation::CurrentClipIndex);
    type.State("StationEnabled", &RadioStation::StationEnabled);
    type.State("LastTime", &RadioStation::LastTime);
    type.State("LastClipTime", &RadioStation::LastClipTime);
}

REGISTER_CLASS(GlobalComponent::MusicList);

}  // namespace Game
