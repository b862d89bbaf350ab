#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "game/ui/map/MapIconsAt.h"
#include "tests/support/WorldTest.h"

using namespace Engine;

namespace Game::MiniMap2 {

/// A quest's pin stands on a property's badge, as the map draws them: flat under a camera that looks down, the pin
/// nearer to it. Its point touches a place just north-east of the badge's middle.
class MapIconsAtTest : public WorldTest {
protected:
    MapIconsAtTest() {
        Content::Provide("tests/MapIcons/Badge", R"({"class": "IconSprite", "Icon": "store", "Badge": true})");
        Content::Provide("tests/MapIcons/Pin", R"({"class": "IconSprite", "Icon": "priority_high", "Pin": true})");
        panel = Spawn(R"({"children": {
            "Badge": {"position": [0, -198, 0], "rotation": [90, 0, 0], "scale": [54, 54, 54],
                      "components": {"SpriteRenderer": {"Sprite": "tests/MapIcons/Badge"}}},
            "Pin": {"position": [5, -197, 3.5], "rotation": [90, 0, 0], "scale": [43, 43, 43],
                    "components": {"SpriteRenderer": {"Sprite": "tests/MapIcons/Pin"}}}}})")
                    .GetTransform();
        RunFrames(1);
    }

    Ref<SpriteRenderer> Icon(std::string_view name) const {
        return panel->FindChild(name)->GetObject().Find<SpriteRenderer>();
    }

    std::string SeenAt(Vector2 ground, const SpriteRenderer* leftOut = nullptr) const {
        const Ref<SpriteRenderer> seen = IconSeenAt(*panel, ground, leftOut);
        return seen ? seen->GetObject().Name() : "none";
    }

    Ref<Transform> panel;
};

TEST_F(MapIconsAtTest, APointIsForTheHighestIconDrawnThereAndAPinLeavesTheGroundBesideItsPoint) {
    struct Case {
        Vector2 ground;
        const char* seen;
    };
    for (const auto& [ground, seen] : {
             Case{{0, 0}, "Badge"},     // the badge's middle, beside the pin's point
             Case{{5, 45}, "Pin"},      // the pin's head, over the badge's tap area but clear of its disc
             Case{{5, 20}, "Pin"},      // the pin's stem, over the badge's disc
             Case{{-10, 15}, "Badge"},  // beside the stem, on the badge
             Case{{22, 10}, "Badge"},   // the other side of the stem
             Case{{-15, 56}, "none"},   // a corner of the pin's picture, which is clear
             Case{{0, -40}, "none"},    // beyond both
         }) {
        EXPECT_EQ(SeenAt(ground), seen) << ground.x << ", " << ground.y;
    }
}

TEST_F(MapIconsAtTest, AHiddenOrLeftOutIconLetsTheOneBeneathBeSeen) {
    const Vector2 stem{5, 20};
    EXPECT_EQ(SeenAt(stem, Icon("Pin").Get()), "Badge");
    Icon("Pin")->Color = Color::White.WithAlpha(0.0f);
    EXPECT_EQ(SeenAt(stem), "Badge");
    Icon("Pin")->GetObject().SetActive(false);
    EXPECT_EQ(SeenAt({5, 45}), "none");
}

TEST_F(MapIconsAtTest, APinStandsOnItsPointWithItsHeadAboveIt) {
    const Sprite& pin = *Icon("Pin")->Sprite;
    const Rect area = pin.LocalArea();
    EXPECT_NEAR(area.y, 0.0f, 0.02f);
    EXPECT_NEAR(area.x, -0.5f, 0.001f);
    EXPECT_GT(area.height, 1.2f);
    EXPECT_GT(pin.OpacityAt({0.0f, 0.02f}), 0.5f);               // just above the point
    EXPECT_GT(pin.OpacityAt({0.0f, area.height - 0.5f}), 0.9f);  // the head's middle
    EXPECT_EQ(pin.OpacityAt({0.3f, 0.05f}), 0.0f);               // beside the point
    EXPECT_EQ(pin.OpacityAt({0.0f, -0.05f}), 0.0f);
}

}  // namespace Game::MiniMap2
