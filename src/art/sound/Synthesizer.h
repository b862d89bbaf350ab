#pragma once

#include "art/sound/Recipe.h"
#include "art/sound/Waveform.h"

namespace Art {

/// Throws, saying what is wrong, if the recipe cannot be synthesised.
void Validate(const Recipe& recipe);

/// How many seconds `Synthesize` would make, at no cost.
float DurationOf(const Recipe& recipe);

/// The recipe's sound. The same recipe always gives the same samples, on any thread.
Waveform Synthesize(const Recipe& recipe);

}  // namespace Art
