/*
 * Turns calls on a source into voices in the mixer's list and finds them there again by their
 * source. Besides its fields a source holds just a start time, which the next start of its clip
 * uses up. Whether it plays, and how far it has got, is read from the voices.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Essentials.h"

namespace Engine {

void SoundSource::Describe(TypeBuilder<SoundSource>& type) {
    type.Priority(Priority::EngineParts);
    type.Field("Clip", &SoundSource::Clip);
    type.Field("Volume", &SoundSource::Volume);
    type.Field("Pitch", &SoundSource::Pitch);
    type.Field("Loop", &SoundSource::Loop);
    type.Field("PlayOnEnable", &SoundSource::PlayOnEnable);
    type.Field("Falloff", &SoundSource::Falloff);
    type.Field("MinDistance", &SoundSource::MinDistance);
    type.Field("MaxDistance", &SoundSource::MaxDistance);
    type.Property("IsPlaying", &SoundSource::IsPlaying);
    type.Property("PlayTime", &SoundSource::PlayTime, &SoundSource::SetPlayTime);
    type.Method("Play", &SoundSource::Play);
    // A pointer to the method would lose its default argument, so the lambda supplies the volume
    // scale of 1.
    type.Method("PlayOneShot", [](SoundSource& source, Ref<SoundClip> clip) { source.PlayOneShot(clip); });
    type.Method("Stop", &SoundSource::Stop);
}
REGISTER_CLASS(SoundSource);

void SoundSource::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void SoundSource::PlayAfter(float seconds) {
    if (!IsRunning()) {
        return;
    }
    auto& mixer = SystemOf<Mixer>();
    // Keeps a source to one clip voice at a time; its one-shots play on.
    mixer.Voices.RemoveIf([this](const Voice& voice) { return voice.Source == this && voice.Kind == VoiceKind::Clip; });
    mixer.Start({.Kind = VoiceKind::Clip,
                 .Clip = Clip,
                 .Source = this,
                 .PlayTime = std::exchange(startTime, 0.0f),
                 .Delay = std::max(seconds, 0.0f)});
}

void SoundSource::PlayOneShot(Ref<SoundClip> clip, float volumeScale) {
    if (IsRunning()) {
        SystemOf<Mixer>().Start({.Kind = VoiceKind::OneShot, .Clip = clip, .Source = this, .Volume = volumeScale});
    }
}

void SoundSource::Stop() {
    // Also forgets a position set for the next start.
    startTime = 0.0f;
    SystemOf<Mixer>().Voices.RemoveIf([this](const Voice& voice) { return voice.Source == this; });
}

bool SoundSource::IsPlaying() const {
    const auto isOurs = [this](const Voice& voice) { return voice.Source == this && !voice.IsOver(); };
    return SystemOf<Mixer>().Voices.FindIf(isOurs) != nullptr;
}

// Points into the mixer's list, so use the result before voices are added or removed.
Voice* SoundSource::ClipVoice() const {
    return SystemOf<Mixer>().Voices.FindIf([this](const Voice& voice) {
        return voice.Source == this && voice.Kind == VoiceKind::Clip && !voice.IsOver();
    });
}

float SoundSource::PlayTime() const {
    const Voice* voice = ClipVoice();
    return voice ? static_cast<float>(voice->PlayTime) : startTime;
}

void SoundSource::SetPlayTime(float seconds) {
    // In a clip of 3 seconds, 5 becomes 3 and -1 becomes 0. Without a clip the time is 0.
    startTime = Clip && seconds > 0.0f ? std::min(seconds, Clip->Length()) : 0.0f;
    if (const Voice* voice = ClipVoice()) {
        // A playing clip is replaced by a new voice that takes up startTime and keeps what is left
        // of the delay. If none plays, startTime waits for the next start.
        PlayAfter(static_cast<float>(voice->Delay));
    }
}

}  // namespace Engine
