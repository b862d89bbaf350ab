#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// A picture of alpha alone, read as black with that alpha, such as the distance fields of the glyph atlas. It keeps a
/// byte a pixel, here and in drawing, and drawing copies only the rows that changed since it last looked. Change it
/// with `Write` and `Clear`: the colour picture of `Texture` is only made for whoever asks for it.
class AlphaTexture final : public Texture {
public:
    static void Describe(TypeBuilder<AlphaTexture>& type);

    /// All clear.
    static AlphaTexture& Create(int width, int height);

    /// Rows [`First`, `End`), counted from the bottom.
    struct Rows {
        int First = 0;
        int End = 0;

        bool IsEmpty() const { return End <= First; }
        bool operator==(const Rows&) const = default;
    };

    int Width() const override { return width; }
    int Height() const override { return height; }

    /// Row by row from the bottom one.
    std::span<const std::uint8_t> Values() const { return values; }

    /// Writes a block of `across` values a row, its bottom left corner at a column and row. Throws when the block does
    /// not lie wholly inside.
    void Write(int x, int y, int across, std::span<const std::uint8_t> block);

    /// Makes every value 0.
    void Clear();

    /// The rows changed after a revision; all of them when that revision came before the last `Clear`.
    Rows RowsChangedSince(int revision) const;

protected:
    void Generate(Image& picture) const override;

private:
    struct Change {
        int Revision = 0;
        Rows Changed;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
    int clearedIn = 0;            ///< the revision of the last `Clear`
    std::vector<Change> changes;  ///< since then
};

}  // namespace Engine
