#pragma once

#include "art/sound/Recipe.h"
#include "engine/audio/SoundClip.h"

namespace Art {

/// A clip made from a recipe. Content writes the recipe's fields directly on it.
class SynthesizedSound final : public Engine::SoundClip, public Recipe {
public:
    static void Describe(Engine::TypeBuilder<SynthesizedSound>& type);

    std::function<Engine::SoundSamples()> SampleMaker() const override;

protected:
    void OnEnable() override;
};

}  // namespace Art
