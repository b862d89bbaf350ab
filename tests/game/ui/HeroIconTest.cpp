#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace Game::MiniMap2 {

class HeroIcon : public WorldTest {};

/// The hero's icon on the maps is a pointer that cannot be read back to front: only its point, straight ahead of the
/// middle that it turns about, which is his place, reaches far, and its back has no notch that reads as a tip.
TEST_F(HeroIcon, ReachesFarOnlyStraightAheadAndHasAWholeBack) {
    const Sprite& icon = Assets::Load<Sprite>("ui/map/Icons#Hero");
    const Rect area = icon.LocalArea();
    EXPECT_NEAR(area.Center().x, 0.0f, 0.01f);
    EXPECT_NEAR(area.Center().y, 0.0f, 0.01f);
    const auto reach = [&](float degrees) {
        const Vector2 way{Math::Sin(degrees), Math::Cos(degrees)};
        float farthest = 0.0f;
        for (float distance = 0.0f; distance < area.width / 2.0f; distance += area.width / 400.0f) {
            farthest = icon.OpacityAt(way * distance) >= 0.5f ? distance : farthest;
        }
        return farthest;
    };
    const float ahead = reach(0.0f);
    for (float degrees = 20.0f; degrees <= 340.0f; degrees += 5.0f) {
        EXPECT_LT(reach(degrees), ahead * 0.92f) << degrees << " degrees from ahead";
    }
    EXPECT_GT(reach(180.0f), 0.9f * std::max(reach(165.0f), reach(195.0f)));
}

}  // namespace Game::MiniMap2
