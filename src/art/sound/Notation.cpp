/*
 * Turns a pattern and a line of chords into timed notes. ReadPattern splits both texts, pairs each
 * chord with a bar of the pattern, starting over when the bars run out, and cuts that bar into
 * steps. Each step becomes keys, either absolute or relative to the bar's chord, and a strength.
 * Keys count semitones from the A at 440 Hz throughout, and the pieces are views into the caller's
 * text.
 */
#include "art/sound/Notation.h"

#include "engine/base/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Art {

namespace {

constexpr int Octave = 12;

/// Semitones above the root.
struct ChordKind {
    std::string_view Suffix;
    int Third = 0;
    int Fifth = 0;
    int Seventh = 0;
    bool SoundsSeventh = false;
    bool SoundsNinth = false;
};

// The plain chords have a seventh too, though they do not sound it, because a step of 7 may ask
// for it. The empty suffix matches a bare root such as "C".
constexpr std::array<ChordKind, 8> ChordKinds{{
    {"", 4, 7, 10},
    {"m", 3, 7, 10},
    {"7", 4, 7, 10, true},
    {"m7", 3, 7, 10, true},
    {"maj7", 4, 7, 11, true},
    {"m9", 3, 7, 10, true, true},
    {"sus", 5, 7, 10},
    {"dim", 3, 6, 9},
}};

struct Chord {
    int Root = 0;
    ChordKind Kind;
};

// Empty pieces are dropped, so doubled, leading or trailing separators do not count as bars or
// chords.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            pieces.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool IsNoteLetter(char letter) {
    return letter >= 'A' && letter <= 'G';
}

/// Takes a letter and its accidental off the front of `text`, and gives their key in the octave from C4 up.
int TakeNoteName(std::string_view& text) {
    constexpr std::array KeysFromA{0, 2, -9, -7, -5, -4, -2};
    // The octave starts at C, so A and B are 0 and 2 while C to G lie below, from -9 to -2. "Bb"
    // gives 2 - 1 = 1. The caller has checked the letter.
    int key = KeysFromA.at(static_cast<std::size_t>(text.front() - 'A'));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        key += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return key;
}

/// Moves a key into the octave that starts at `lowest`.
int Fold(int key, int lowest) {
    // A remainder in C++ can be negative, hence the second round: -20 folded to -17 gives -3, then
    // 9, and so -8.
    return lowest + ((key - lowest) % Octave + Octave) % Octave;
}

Chord ReadChord(std::string_view name) {
    constexpr int LowestRoot = -17;  // E3
    if (IsNoteLetter(name.front())) {
        std::string_view suffix = name;
        const int root = Fold(TakeNoteName(suffix), LowestRoot);
        if (const auto kind = std::ranges::find(ChordKinds, suffix, &ChordKind::Suffix); kind != ChordKinds.end()) {
            return {root, *kind};
        }
    }
    throw Engine::Error(fmt::format("\"{}\" is not a chord", name));
}

/// All chords are voiced within the same octave, so that one leads smoothly to the next.
std::vector<int> VoicingOf(const Chord& chord) {
    constexpr int LowestVoice = -14;  // G3
    constexpr int Ninth = 14;
    // A ninth takes the place of the root rather than joining it. Folding may change which tone
    // lies lowest: C has its root at -9, and its tones -9, -5 and -2 become -9, -5 and -14.
    std::vector<int> keys{chord.Kind.SoundsNinth ? Ninth : 0, chord.Kind.Third, chord.Kind.Fifth};
    if (chord.Kind.SoundsSeventh) {
        keys.push_back(chord.Kind.Seventh);
    }
    for (int& key : keys) {
        key = Fold(chord.Root + key, LowestVoice);
    }
    return keys;
}

std::vector<std::string_view> StepsOf(std::string_view bar) {
    std::vector<std::string_view> steps;
    while (!bar.empty()) {
        std::size_t length = 1;
        if (IsNoteLetter(bar.front())) {
            // A note is its letter, any accidentals and one character more, the octave. The limit
            // keeps a note cut short at the end of the bar, such as "Bb", within the text.
            length = std::min(bar.find_first_not_of("#b", 1), bar.size() - 1) + 1;
        }
        if (bar.front() != ' ') {
            steps.push_back(bar.substr(0, length));
        }
        bar.remove_prefix(length);
    }
    return steps;
}

std::vector<int> KeysOf(std::string_view step, const Chord& chord) {
    constexpr int OctaveOfKeys = 4;
    if (IsNoteLetter(step.front()) && std::isdigit(static_cast<unsigned char>(step.back())) != 0) {
        const int octave = step.back() - '0';
        // "E5" is -5 + 12 = 7 and "Bb3" is 1 - 12 = -11.
        return {TakeNoteName(step) + (octave - OctaveOfKeys) * Octave};
    }
    switch (step.front()) {
        case '0':
            return {chord.Root + chord.Kind.Fifth - Octave};
        case '1':
            return {chord.Root};
        case '3':
            return {chord.Root + chord.Kind.Third};
        case '5':
            return {chord.Root + chord.Kind.Fifth};
        case '7':
            return {chord.Root + chord.Kind.Seventh};
        case '8':
            return {chord.Root + Octave};
        case '9':
            return {chord.Root + chord.Kind.Third + Octave};
        case 'c':
            return VoicingOf(chord);
        case 'X':
        case 'x':
        case 'o':
            // A hit has no pitch of its own; StrengthOf tells the three apart.
            return {0};
        case '.':
            return {};
        default:
            throw Engine::Error(fmt::format("\"{}\" is not a step of a pattern", step));
    }
}

float StrengthOf(std::string_view step) {
    constexpr float PlainHit = 0.7f;
    constexpr float SoftHit = 0.35f;
    if (step == "x") {
        return PlainHit;
    }
    return step == "o" ? SoftHit : 1.0f;
}

}  // namespace

int CountBars(std::string_view chords) {
    return static_cast<int>(Split(chords, ' ').size());
}

std::vector<Note> ReadPattern(std::string_view pattern, std::string_view chords) {
    const std::vector<std::string_view> bars = Split(pattern, '|');
    const std::vector<std::string_view> chordNames = Split(chords, ' ');
    // The pattern must fit a whole number of times: two bars suit four chords but not three.
    if (bars.empty() || chordNames.size() % bars.size() != 0) {
        throw Engine::Error(fmt::format("The bars of \"{}\" do not fit the chords \"{}\"", pattern, chords));
    }
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    for (std::size_t bar = 0; bar < chordNames.size(); ++bar) {
        const Chord chord = ReadChord(chordNames[bar]);
        const std::vector<std::string_view> steps = StepsOf(bars[bar % bars.size()]);
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const float length = 1.0f / static_cast<float>(steps.size());
            if (steps[index] != "-") {
                firstHeld = notes.size();
                const float start = static_cast<float>(bar) + static_cast<float>(index) * length;
                for (const int key : KeysOf(steps[index], chord)) {
                    notes.push_back({.Start = start, .Key = key, .Strength = StrengthOf(steps[index])});
                }
            }
            // Lengthens all notes of the latest step, new or held, so a whole chord goes on
            // together, even into the next bar. After a rest the range is empty and a "-" adds
            // nothing. In a first bar "c-.x" the chord lasts 0.5, and the hit starts at 0.75 and
            // lasts 0.25.
            for (std::size_t held = firstHeld; held < notes.size(); ++held) {
                notes[held].Length += length;
            }
        }
    }
    return notes;
}

}  // namespace Art
