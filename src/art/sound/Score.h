#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/base/List.h"

namespace Art {

struct Arrangement;
class SynthesizedSound;

/// What one instrument plays in a score.
struct ScoreTrack {
    static void Describe(Engine::TypeBuilder<ScoreTrack>& type);

    Engine::Ref<SynthesizedSound> Instrument;
    Engine::List<std::string> Patterns;  ///< in the notation of `ReadPattern`
    std::string Form;                    ///< a letter for each section: A is the first pattern, B the second, - a rest
    int Octave = 0;                      ///< octaves up or down
    float Gain = 1.0f;                   ///< relative to the other tracks
    float Pan = 0.0f;                    ///< -1 is left, 1 right
    float Room = 0.0f;                   ///< strength of the reverberation, 0 to 1
    float Echo = 0.0f;                   ///< strength of an echo that keeps time, 0 to 1
};

/// A piece of music in four-four time. Its title is the asset's name.
class Score final : public Engine::SoundClip {
public:
    static void Describe(Engine::TypeBuilder<Score>& type);

    float Tempo = 120.0f;                ///< beats a minute
    float Swing = 0.0f;                  ///< how late every second sixteenth note comes, as a part of its length
    bool Loop = false;                   ///< whether the end runs seamlessly into the beginning
    Engine::List<std::string> Sections;  ///< the chords of each, one a bar
    Engine::List<ScoreTrack> Tracks;

    std::function<Engine::SoundSamples()> SampleMaker() const override;

protected:
    void OnEnable() override;

private:
    Arrangement Arrange() const;
};

}  // namespace Art
