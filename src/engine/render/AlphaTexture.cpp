/*
 * Stores one byte per pixel together with a log of the rows that each write touched, so that a
 * reader holding an old revision can fetch just what differs. `Write` and `Clear` call
 * `NoteChange` first and then record the number that `Revision()` gives. `RowsChangedSince` folds
 * the entries newer than the asked revision into one span.
 */
#include "engine/render/AlphaTexture.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Engine {

REGISTER_CLASS(AlphaTexture);

void AlphaTexture::Describe(TypeBuilder<AlphaTexture>& type) {
    type.Inherits<Texture>();
}

AlphaTexture& AlphaTexture::Create(int width, int height) {
    AlphaTexture& texture = Assets::Create<AlphaTexture>();
    texture.width = std::max(width, 0);
    texture.height = std::max(height, 0);
    texture.Clear();
    return texture;
}

void AlphaTexture::Write(int x, int y, int across, std::span<const std::uint8_t> block) {
    // A block of 12 values at 4 a row is 3 rows high. An `across` of 0 must not reach the division
    // here or the remainder below, where the test for it comes first.
    const int up = across > 0 ? static_cast<int>(block.size()) / across : 0;
    if (across <= 0 || block.size() % static_cast<std::size_t>(across) != 0 || x < 0 || y < 0 || x + across > width ||
        y + up > height) {
        throw Error("a block of {} values, {} a row, does not fit at ({}, {}) into {} x {}", block.size(), across, x, y,
                    width, height);
    }
    for (int row = 0; row < up; ++row) {
        const auto source = block.subspan(static_cast<std::size_t>(row * across), static_cast<std::size_t>(across));
        std::ranges::copy(source, values.begin() + static_cast<std::ptrdiff_t>(y + row) * width + x);
    }
    NoteChange();
    changes.push_back({Revision(), {y, y + up}});
}

void AlphaTexture::Clear() {
    values.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    NoteChange();
    clearedIn = Revision();
    changes.clear();
}

AlphaTexture::Rows AlphaTexture::RowsChangedSince(int revision) const {
    if (revision < clearedIn) {
        return {0, height};
    }
    // Starts inside out, so that the first match replaces both ends. Writes to rows [2, 4) and
    // [10, 12) give [2, 12), untouched rows included; without a match the span stays empty and
    // becomes {0, 0}.
    Rows rows{height, 0};
    for (const Change& change : changes) {
        if (change.Revision > revision) {
            rows = {std::min(rows.First, change.Changed.First), std::max(rows.End, change.Changed.End)};
        }
    }
    return rows.IsEmpty() ? Rows{} : rows;
}

void AlphaTexture::Generate(Image& picture) const {
    picture = Image(width, height);
    std::ranges::transform(values, picture.Pixels().begin(), [](std::uint8_t alpha) {
        return PackedColor{0, 0, 0, alpha};
    });
}

}  // namespace Engine
