/*
 * Turns a score's text, with its chord sections, patterns and forms, into a list of timed notes
 * for each track, and hands it on to be rendered as stereo sound. Enabling a score checks it and
 * works out its length without making a sample. The samples come later, from a function that owns
 * a complete copy of the arrangement.
 */
#include "art/sound/Score.h"

#include "art/sound/Sequencer.h"
#include "art/sound/SynthesizedSound.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

namespace {

std::vector<Note> NotesOf(const ScoreTrack& track, const List<std::string>& sections) {
    constexpr int KeysPerOctave = 12;
    if (track.Form.size() != sections.size()) {
        throw Error("The form \"{}\" needs one letter for each of the {} sections", track.Form, sections.size());
    }
    // Both the note times and firstBar count bars. A section that rests adds no notes but still
    // moves firstBar on, so with sections of 4, 4 and 8 bars and the form "A-B", pattern B begins
    // at bar 8.
    std::vector<Note> notes;
    int firstBar = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (const char letter = track.Form[section]; letter != '-') {
            if (!track.Patterns.HasIndex(letter - 'A')) {
                throw Error("The form \"{}\" names the pattern {}, which the track lacks", track.Form, letter);
            }
            for (Note note : ReadPattern(track.Patterns[letter - 'A'], sections[section])) {
                note.Start += static_cast<float>(firstBar);
                note.Key += track.Octave * KeysPerOctave;
                notes.push_back(note);
            }
        }
        firstBar += CountBars(sections[section]);
    }
    return notes;
}

}  // namespace

void ScoreTrack::Describe(TypeBuilder<ScoreTrack>& type) {
    type.Field("Instrument", &ScoreTrack::Instrument);
    type.Field("Patterns", &ScoreTrack::Patterns);
    type.Field("Form", &ScoreTrack::Form);
    type.Field("Octave", &ScoreTrack::Octave);
    type.Field("Gain", &ScoreTrack::Gain);
    type.Field("Pan", &ScoreTrack::Pan);
    type.Field("Room", &ScoreTrack::Room);
    type.Field("Echo", &ScoreTrack::Echo);
}

void Score::Describe(TypeBuilder<Score>& type) {
    type.Inherits<SoundClip>();
    type.Field("Tempo", &Score::Tempo);
    type.Field("Swing", &Score::Swing);
    type.Field("Loop", &Score::Loop);
    type.Field("Sections", &Score::Sections);
    type.Field("Tracks", &Score::Tracks);
}
REGISTER_CLASS(Score);

void Score::OnEnable() {
    if (Tempo <= 0.0f || Sections.empty()) {
        throw Error("A score needs a section and a tempo above 0");
    }
    // The checks have to come first, because the duration is found by dividing by Tempo.
    SetLength(DurationOf(Arrange()));
}

Arrangement Score::Arrange() const {
    Arrangement arrangement{.Tempo = Tempo, .Swing = Swing, .Loop = Loop};
    for (const std::string& chords : Sections) {
        arrangement.Bars += CountBars(chords);
    }
    for (const ScoreTrack& track : Tracks) {
        // This copies only the Recipe part of the instrument, so the arrangement holds no
        // reference to the asset.
        arrangement.Performances.push_back(
            {*track.Instrument, NotesOf(track, Sections), track.Gain, track.Pan, track.Room, track.Echo});
    }
    return arrangement;
}

std::function<SoundSamples()> Score::SampleMaker() const {
    // Arrange runs now, while the slow rendering waits until the returned function is called.
    // Later changes to the score don't reach it.
    return [arrangement = Arrange()] { return ToSamples(Sequence(arrangement)); };
}

}  // namespace Art
