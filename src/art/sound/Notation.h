#pragma once

#include <string_view>
#include <vector>

namespace Art {

/// One note of a score. Times are in bars from the start of its section.
struct Note {
    float Start = 0.0f;
    float Length = 0.0f;
    int Key = 0;  ///< semitones above the A at 440 Hz
    float Strength = 1.0f;
};

/// The number of bars in a section, which has one chord a bar.
int CountBars(std::string_view chords);

/// Plays a pattern over a section's chords, repeating it as often as it fits. Throws on what it cannot read.
///
/// Chords are separated by blanks: a root from A to G, perhaps # or b, and one of m, 7, m7, maj7, m9, sus or dim.
/// In a pattern, | ends a bar, the steps of a bar share it evenly, and blanks mean nothing. A step is one of:
///
///     E5 F#4 Bb3   that note
///     1 3 5 7      that tone of the bar's chord; 8 is the root an octave up, 9 the third, 0 the fifth an octave down
///     c            the whole chord
///     X x o        a hard, plain or soft hit, for drums
///     -            the step before goes on
///     .            a rest
std::vector<Note> ReadPattern(std::string_view pattern, std::string_view chords);

}  // namespace Art
