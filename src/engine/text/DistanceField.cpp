/*
 * Measures, for each pixel of an enlarged glyph, how far it is from ink and from paper, and turns
 * the difference into a byte. Both grids are seeded from the coverage, then spread across and
 * down, and only then compared.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Stands for no seed within reach; its root is still so large that the final clamp turns it into a
// plain 0 or 1.
constexpr float Far = 1e9f;
constexpr float FullByte = 255.0f;

/// Squared distances to the nearest seed. Squared distance separates into one pass across and one down.
class SquaredDistances {
public:
    SquaredDistances(int columns, int rows, float initial)
        : width(columns), height(rows), values(static_cast<std::size_t>(columns * rows), initial) {}

    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }

    void Spread(int reach) {
        SpreadAlong(1, 0, reach);
        SpreadAlong(0, 1, reach);
    }

private:
    // Gives each pixel the least of its neighbours' values plus the square of the step to them,
    // along one axis. The second pass adds its squares to those of the first, so a seed 3 across
    // and 4 down yields 9 + 16 = 25.
    void SpreadAlong(int stepX, int stepY, int reach) {
        // Reading from a copy keeps steps from adding up: in place, a seed's neighbour would hold
        // 1 and the next pixel would get 1 + 1 = 2 instead of 4.
        SquaredDistances before = *this;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int place = stepX * x + stepY * y;
                // Stops at the edge of the grid: with width 10, x = 8 and reach 4, the steps run
                // from -4 to 1.
                const int last = std::min(reach, stepX * width + stepY * height - 1 - place);
                for (int step = std::max(-reach, -place); step <= last; ++step) {
                    const float through = before.At(x + stepX * step, y + stepY * step);
                    At(x, y) = std::min(At(x, y), through + static_cast<float>(step * step));
                }
            }
        }
    }

    int width;
    int height;
    std::vector<float> values;
};

/// The outline crosses a partly covered pixel, about as far from its centre as the cover is from one half.
float SeedFor(float cover) {
    // A cover of 0.25 gives a gap of 0.25 and a seed of 0.0625; from one half upwards the seed is
    // 0.
    const float gap = std::max(0.0f, 0.5f - cover);
    return cover > 0.0f ? gap * gap : Far;
}

}  // namespace

GlyphBitmap ToDistanceField(const GlyphBitmap& coverage, int spread) {
    GlyphBitmap field;
    field.Width = coverage.Width + 2 * spread;
    field.Height = coverage.Height + 2 * spread;
    field.Left = coverage.Left - spread;
    field.Bottom = coverage.Bottom - spread;

    SquaredDistances toInk(field.Width, field.Height, Far);
    // The margin around the glyph has no coverage to read, so it starts as paper at distance 0
    // and, above, as far from ink.
    SquaredDistances toPaper(field.Width, field.Height, 0.0f);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const float cover = coverage.Values[static_cast<std::size_t>(y) * coverage.Width + x] / FullByte;
            toInk.At(x + spread, y + spread) = SeedFor(cover);
            toPaper.At(x + spread, y + spread) = SeedFor(1.0f - cover);
        }
    }
    toInk.Spread(spread);
    toPaper.Spread(spread);

    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const float inside = std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            // With a spread of 4, a pixel 2 inside gives 0.5 + 0.25 = 0.75, stored as 191.
            const float value = std::clamp(0.5f + 0.5f * inside / static_cast<float>(spread), 0.0f, 1.0f);
            field.Values.push_back(static_cast<std::uint8_t>(std::lround(value * FullByte)));
        }
    }
    return field;
}

}  // namespace Engine
