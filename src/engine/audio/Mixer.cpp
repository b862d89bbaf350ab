/*
 * Keeps the list of voices and moves them on once a frame. Run drops the voices that are over,
 * advances the others, and has Listen work out which of them reach the main camera and how loudly.
 * That list counts first hearings and then goes to the device, if there is one. Nothing comes back
 * from the device, so timing depends on the voices alone.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

void Advance(Voice& voice, double seconds) {
    // A voice reaches the sound card at the end of the frame that started it, and must do so from its very beginning.
    if (!std::exchange(voice.HasBegun, true)) {
        return;
    }
    if (voice.Delay > 0.0) {
        // What is left of the frame after the delay runs out is dropped, so the clip starts at its
        // beginning a frame later.
        voice.Delay = std::max(0.0, voice.Delay - seconds);
        return;
    }
    voice.PlayTime += seconds * voice.Pitch();
    if (voice.Loops()) {
        // Wraps round the end: 2.5 seconds into a clip of 1 second becomes 0.5. Start turned away
        // clips without a length, which could not be a divisor.
        voice.PlayTime = std::fmod(voice.PlayTime, voice.Clip->Length());
    }
}

HeardVoice Hear(const Voice& voice, const Pose& listener) {
    const SoundSource* source = voice.Source.Get();
    const SoundReach reach = source ? source->Reach() : SoundReach();
    const Vector3 place = source ? source->GetTransform().Position() : voice.Point;
    const Vector3 offset = listener.Rotation.Inverse() * (place - listener.Position);
    const float volume = Math::Clamp01(voice.Volume * (source ? source->Volume : 1.0f));
    return {.Number = voice.Number,
            .Clip = voice.Clip,
            .Source = voice.Source,
            .Gain = volume * reach.GainAt(offset.Length()),
            .Pitch = voice.Pitch(),
            .PlayTime = static_cast<float>(voice.PlayTime),
            .Loops = voice.Loops(),
            .Direction = reach.Falloff == Falloff::None ? Vector3::Zero : offset.Normalized()};
}

}  // namespace

bool Voice::IsOver() const {
    // The second test must come before the third, which reads through Source. A clip voice also
    // ends when its source has been given another clip.
    if (!Clip || (Kind != VoiceKind::AtPoint && !Source) || (Kind == VoiceKind::Clip && Source->Clip != Clip)) {
        return true;
    }
    return !Loops() && PlayTime >= Clip->Length();
}

bool Voice::Loops() const {
    // A clip voice needs a live source here, so callers ask IsOver first.
    return Kind == VoiceKind::Clip && Source->Loop;
}

float Voice::Pitch() const {
    constexpr float Highest = 8.0f;
    if (!Source) {
        return 1.0f;
    }
    return Source->Pitch > 0.0f ? std::min(Source->Pitch, Highest) : 0.0f;
}

Mixer::Mixer() : System("sound", {Phase::Late}) {}

Mixer::~Mixer() = default;

void Mixer::Start(Voice voice) {
    if (voice.Clip && voice.Clip->Length() > 0.0f) {
        voice.Number = ++voicesStarted;
        Voices.push_back(voice);
    }
}

List<HeardVoice> Mixer::Listen() const {
    constexpr float FaintestGain = 0.001f;
    const Ref<Camera> camera = Camera::Main();
    const Pose listener = camera ? camera->GetTransform().WorldPose() : Pose();
    List<HeardVoice> heard;
    for (const Voice& voice : Voices) {
        // The exact comparison with zero works because Advance clamps the delay to 0.0.
        if (!voice.IsOver() && voice.Delay == 0.0 && voice.Pitch() > 0.0f) {
            heard.push_back(Hear(voice, listener));
        }
    }
    // Written as a negation so that a gain that is not a number is dropped too, before the sort.
    heard.RemoveIf([](const HeardVoice& voice) { return !(voice.Gain >= FaintestGain); });
    std::ranges::stable_sort(heard, std::greater(), &HeardVoice::Gain);
    return heard;
}

void Mixer::Run(Phase) {
    // Must come first: Advance reads through the clip and source that IsOver has checked.
    Voices.RemoveIf(std::mem_fn(&Voice::IsOver));
    for (Voice& voice : Voices) {
        Advance(voice, Time::UnscaledDelta());
    }
    const List<HeardVoice> heard = Listen();
    for (Voice& voice : Voices) {
        // A voice counts once, when it first gets loud enough, however often it loops.
        if (!voice.WasHeard && std::ranges::count(heard, voice.Number, &HeardVoice::Number) > 0) {
            voice.WasHeard = true;
            ++TimesHeard[voice.Clip->AssetPath()];
        }
    }
    if (Device) {
        Device->Mirror(heard);
    }
}

}  // namespace Engine
