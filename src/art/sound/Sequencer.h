#pragma once

#include "art/sound/Notation.h"
#include "art/sound/Recipe.h"
#include "art/sound/Waveform.h"

#include <array>

namespace Art {

/// What one instrument plays in a whole piece. Times are in bars from its start.
struct Performance {
    Recipe Instrument;
    std::vector<Note> Notes;
    float Gain = 1.0f;
    float Pan = 0.0f;
    float Room = 0.0f;
    float Echo = 0.0f;
};

/// A score written out note by note. It refers to nothing outside itself, so any thread may play it.
struct Arrangement {
    float Tempo = 120.0f;
    float Swing = 0.0f;
    int Bars = 0;
    bool Loop = false;
    std::vector<Performance> Performances;
};

/// How many seconds `Sequence` would make, at no cost.
float DurationOf(const Arrangement& arrangement);

/// The left and right channels of the piece. All pieces come out equally loud.
std::array<Waveform, 2> Sequence(const Arrangement& arrangement);

}  // namespace Art
