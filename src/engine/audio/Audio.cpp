/*
 * Gives the game and its scripts a way to the mixer: it opens the output, starts sounds at a point
 * and reports what is heard. The mixer holds the device, the voices and the counts, so nothing is
 * stored here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"

namespace Engine {

void AudibleSound::Describe(TypeBuilder<AudibleSound>& type) {
    type.Field("Clip", &AudibleSound::Clip);
    type.Field("Source", &AudibleSound::Source);
    type.Field("Volume", &AudibleSound::Volume);
    type.Field("Pitch", &AudibleSound::Pitch);
    type.Field("PlayTime", &AudibleSound::PlayTime);
}

void Audio::Describe(TypeBuilder<Audio>& type) {
    type.Property("Audible", &Audio::Audible);
    type.Method("PlayAtPoint", &Audio::PlayAtPoint);
}
REGISTER_CLASS(Audio);

// A device that is already set is kept, so a repeated call opens no second one. Failure only logs
// a warning.
void Audio::OpenDevice() {
    std::unique_ptr<SoundDevice>& device = SystemOf<Mixer>().Device;
    if (!device) {
        device = SoundDevice::OpenSoundCard();
    }
    if (!device) {
        Log::Warning("There is no sound card, so the game is silent");
    }
}

void Audio::PlayAtPoint(Ref<SoundClip> clip, Vector3 position, float volume) {
    SystemOf<Mixer>().Start({.Kind = VoiceKind::AtPoint, .Clip = clip, .Point = position, .Volume = volume});
}

List<AudibleSound> Audio::Audible() {
    List<AudibleSound> sounds;
    for (const HeardVoice& voice : SystemOf<Mixer>().Listen()) {
        // A voice without a source is listed with an empty path.
        const std::string source = voice.Source ? voice.Source->GetObject().Path() : "";
        sounds.push_back({voice.Clip->AssetPath(), source, voice.Gain, voice.Pitch, voice.PlayTime});
    }
    return sounds;
}

int Audio::TimesHeard(std::string_view text) {
    int times = 0;
    for (const auto& [path, count] : SystemOf<Mixer>().TimesHeard) {
        // Counts are summed over all paths that contain the text: "step" adds 3 for "step_a" and 2
        // for "step_b" to give 5.
        times += path.find(text) == std::string::npos ? 0 : count;
    }
    return times;
}

}  // namespace Engine
