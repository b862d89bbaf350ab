/*
 * Makes a recipe usable as a sound asset: it registers the editable fields, checks the recipe when
 * the asset is enabled, and supplies a function that synthesises it as a single channel.
 */
#include "art/sound/SynthesizedSound.h"

#include "art/sound/Synthesizer.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

void Wobble::Describe(TypeBuilder<Wobble>& type) {
    type.Field("Rate", &Wobble::Rate);
    type.Field("Depth", &Wobble::Depth);
    type.Field("Sharpness", &Wobble::Sharpness);
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("Wave", &SoundLayer::Wave);
    type.Field("Gain", &SoundLayer::Gain);
    type.Field("Pitch", &SoundLayer::Pitch);
    type.Field("Glide", &SoundLayer::Glide);
    type.Field("Partials", &SoundLayer::Partials);
    type.Field("ModulatorRatio", &SoundLayer::ModulatorRatio);
    type.Field("Modulation", &SoundLayer::Modulation);
    type.Field("Roughness", &SoundLayer::Roughness);
    type.Field("Vibrato", &SoundLayer::Vibrato);
    type.Field("Tremolo", &SoundLayer::Tremolo);
    type.Field("LowPass", &SoundLayer::LowPass);
    type.Field("BandPass", &SoundLayer::BandPass);
    type.Field("HighPass", &SoundLayer::HighPass);
    type.Field("Resonance", &SoundLayer::Resonance);
    type.Field("Vowels", &SoundLayer::Vowels);
    type.Field("Drive", &SoundLayer::Drive);
    type.Field("Attack", &SoundLayer::Attack);
    type.Field("Decay", &SoundLayer::Decay);
    type.Field("Sustain", &SoundLayer::Sustain);
    type.Field("Length", &SoundLayer::Length);
    type.Field("Release", &SoundLayer::Release);
    type.Field("At", &SoundLayer::At);
    type.Field("Steps", &SoundLayer::Steps);
    type.Field("Fade", &SoundLayer::Fade);
}

// Recipe has no description of its own, so its fields are registered here through pointers to
// members of the base. A field added to Recipe must be listed here as well to be described.
void SynthesizedSound::Describe(TypeBuilder<SynthesizedSound>& type) {
    type.Inherits<SoundClip>();
    type.Field("Layers", &Recipe::Layers);
    type.Field("Seconds", &Recipe::Seconds);
    type.Field("Loop", &Recipe::Loop);
    type.Field("Transpose", &Recipe::Transpose);
    type.Field("Seed", &Recipe::Seed);
    type.Field("Drive", &Recipe::Drive);
    type.Field("Room", &Recipe::Room);
    type.Field("RoomSeconds", &Recipe::RoomSeconds);
    type.Field("PadTo", &Recipe::PadTo);
    type.Field("Peak", &Recipe::Peak);
}
REGISTER_CLASS(SynthesizedSound);

void SynthesizedSound::OnEnable() {
    // Validation must precede DurationOf, which takes the largest value of each layer's At and so
    // relies on that list not being empty.
    Validate(*this);
    SetLength(DurationOf(*this));
}

std::function<SoundSamples()> SynthesizedSound::SampleMaker() const {
    // The cast makes the closure copy only the Recipe part and not the whole clip. The function
    // therefore depends neither on the asset's lifetime nor on later edits to it.
    return [recipe = static_cast<const Recipe&>(*this)] { return ToSamples(std::array{Synthesize(recipe)}); };
}

}  // namespace Art
