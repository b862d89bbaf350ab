/*
 * Offers the shared colour names in two ways: as whole paints through `Palette::Find`, and as
 * plain colours through the lookup handed to `AddColorNames`.
 */
#include "art/mesh/Palette.h"

#include "engine/reflection/ContentReader.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(Palette);

namespace {

// Asks `Contains` first because `Find` throws for an unknown name. Only the colour is passed on;
// gloss, glow and pattern are dropped.
[[maybe_unused]] const bool namesColors = AddColorNames([](std::string_view name) {
    return Palette::Shared().Contains(name) ? std::optional(Palette::Find(name).Color) : std::nullopt;
});

}  // namespace

void Palette::Describe(TypeBuilder<Palette>& type) {
    type.Field("Colors", &Palette::Colors);
}

const PaintNames& Palette::Shared() {
    return Assets::Load<Palette>("models/Palette").Colors;
}

Paint Palette::Find(std::string_view description) {
    const std::optional<Paint> paint = Paints{&Shared(), {}, {}}.Find(description);
    if (!paint) {
        throw Error("\"{}\" is no paint", description);
    }
    return *paint;
}

}  // namespace Art
