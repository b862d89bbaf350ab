#pragma once

#include "art/mesh/Paints.h"
#include "engine/scene/DataAsset.h"

namespace Art {

/// The named colours that all models share, content/models/Palette.json. Any colour field in content may use them.
class Palette final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Palette>& type);

    static const PaintNames& Shared();

    /// The paint for a description such as "brick *0.8 gloss=0.3" (see `Paints`). Throws when there is none.
    static Paint Find(std::string_view description);

    PaintNames Colors;
};

}  // namespace Art
