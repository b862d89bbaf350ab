#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace Game::MiniMap2 {

class HeroIcon : public WorldTest {};

/// The hero's icon on the maps is a pointer that cannot be read back to front: it reaches farthest at its point, and
/// it is widest at its head, not at its back as the view cone is at its far end.
TEST_F(HeroIcon, ReachesFarthestAtItsPointAndIsWidestAtItsHead) {
    const Sprite& icon = Assets::Load<Sprite>("ui/map/Icons#Hero");
    const Rect area = icon.LocalArea();
    EXPECT_NEAR(area.Center().x, 0.0f, 0.01f);
    EXPECT_NEAR(area.Center().y, 0.0f, 0.01f);
    const float step = area.width / 200.0f;
    const auto isShown = [&](Vector2 point) { return icon.OpacityAt(point) >= 0.5f; };
    const auto widthAt = [&](float y) {
        float width = 0.0f;
        for (float x = area.x; x < area.Max().x; x += step) {
            width += isShown({x, y}) ? step : 0.0f;
        }
        return width;
    };
    float ahead = 0.0f;
    float behind = 0.0f;
    float widestFront = 0.0f;
    float widestBack = 0.0f;
    for (float y = area.y; y < area.Max().y; y += step) {
        float& widest = y > 0.0f ? widestFront : widestBack;
        widest = std::max(widest, widthAt(y));
        if (isShown({0.0f, y})) {
            ahead = std::max(ahead, y);
            behind = std::max(behind, -y);
        }
    }
    EXPECT_GT(ahead, behind);
    EXPECT_GT(widestFront, 1.5f * widestBack);
}

}  // namespace Game::MiniMap2
