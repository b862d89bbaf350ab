/*
 * Feeds PanAndZoom one pan or zoom at a time and checks the new centre and size against the
 * world's limits. A pan moves the centre the opposite way, scaled by size: 0.1 at size 500 is 50.
 * A pan past the edge is refused whole, so the centre stays at 990.
 */
#include "game/ui/map/MapFraming.h"

#include <gtest/gtest.h>

namespace Game::MiniMap2 {

TEST(MapFraming, StaysWithinTheWorldAndItsZoomLimits) {
    const MapLimits limits{{0, -300, 0}, 250, 1500};
    const struct {
        const char* Name;
        MapFraming From;
        Engine::Vector2 Pan;
        float Zoom;
        MapFraming Expected;
    } cases[] = {
        {"the map follows the finger, faster when zoomed out", {{}, 500}, {0.1f, -0.2f}, 0, {{-50, 0, 100}, 500}},
        {"closest zoom", {{}, 260}, {}, -100, {{}, 250}},
        {"widest zoom", {{}, 1490}, {}, 100, {{}, 1500}},
        {"no pan at the widest zoom", {{}, 1500}, {0.1f, 0}, 0, {{}, 1500}},
        {"no pan past the edge", {{990, 0, 0}, 500}, {-0.1f, 0}, 0, {{990, 0, 0}, 500}},
        {"zooming out at the edge draws inwards", {{990, 0, 0}, 500}, {}, 40, {{950, 0, 0}, 540}},
    };
    for (const auto& row : cases) {
        const MapFraming result = PanAndZoom(row.From, row.Pan, row.Zoom, limits);
        EXPECT_LT(Engine::Vector3::Distance(result.Center, row.Expected.Center), 0.01f) << row.Name;
        EXPECT_FLOAT_EQ(result.Size, row.Expected.Size) << row.Name;
    }
}

}  // namespace Game::MiniMap2
