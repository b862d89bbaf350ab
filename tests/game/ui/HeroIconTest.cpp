#include "engine/math/Scalar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace Game::MiniMap2 {

/// The hero's icon on the maps is a pointer that cannot be read back to front: of all that it shows, only its tip,
/// straight ahead, reaches far from the middle that it turns about, which is his place; behind and beside, it is round.
class HeroIcon : public WorldTest {};

TEST_F(HeroIcon, ReachesFarOnlyStraightAhead) {
    const Sprite& icon = Assets::Load<Sprite>("ui/map/Icons#Hero");
    const Rect area = icon.LocalArea();
    EXPECT_NEAR(area.Center().x, 0.0f, 0.01f);
    EXPECT_NEAR(area.Center().y, 0.0f, 0.01f);
    const auto reach = [&](float degrees) {
        const Vector2 way{Math::Sin(degrees), Math::Cos(degrees)};
        float farthest = 0.0f;
        for (float distance = 0.0f; distance < area.width / 2.0f; distance += area.width / 200.0f) {
            farthest = icon.OpacityAt(way * distance) >= 0.5f ? distance : farthest;
        }
        return farthest;
    };
    const float ahead = reach(0.0f);
    for (const float degrees : {60.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 300.0f}) {
        EXPECT_LT(reach(degrees), ahead * 0.65f) << degrees << " degrees from ahead";
    }
    // The back is round: no notch and no corners for the eye to take for a tip.
    EXPECT_NEAR(reach(135.0f), reach(180.0f), ahead * 0.03f);
    EXPECT_NEAR(reach(225.0f), reach(180.0f), ahead * 0.03f);
}

}  // namespace Game::MiniMap2
