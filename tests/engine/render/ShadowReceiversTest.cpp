#include <gtest/gtest.h>

#include "engine/render/frame/ShadowReceivers.h"
#include "engine/render/frame/Shadows.h"

using namespace Engine;

namespace {

constexpr float LowestGround = -10.0f;

/// A camera two metres up, looking level along +z with a square picture, and a near map 40 m across, 15 m ahead.
bool IsShaded(Vector3 towardsSun, Bounds box) {
    const View camera{.Position = {0, 2, 0}, .FieldOfView = 60.0f, .FarClip = 450.0f};
    const View sunView = SunView(towardsSun.Normalized(), {0, 0, 15}, 20.0f, 1024);
    return ShadowReceivers(sunView, camera, camera.Frustum(), LowestGround).MayBeShadedBy(box);
}

TEST(ShadowReceivers, TakeTheShadowsThatFallIntoSightAndNoOthers) {
    const Vector3 behind{0, 1, -1};  // the sun behind the camera: shadows fall ahead, into sight
    const Vector3 ahead{0, 1, 1};    // in the camera's face: shadows fall back, towards it
    const Vector3 right{1, 1, 0};    // shadows fall to the left
    const Vector3 left{-1, 1, 0};    // shadows fall to the right
    struct Case {
        const char* What;
        Vector3 TowardsSun;
        Bounds Box;
        bool IsShaded;
    };
    const Case cases[] = {
        {"a crate in plain sight", ahead, {{0, 0.5f, 12}, {0.5f, 0.5f, 0.5f}}, true},
        {"a crate behind the camera, its shadow further behind", ahead, {{0, 0.5f, -4}, {0.5f, 0.5f, 0.5f}}, false},
        {"a crate behind the camera, its short shadow behind too", behind, {{0, 0.5f, -4}, {0.5f, 0.5f, 0.5f}}, false},
        {"a tower behind the camera, its long shadow in sight", behind, {{0, 10, -4}, {0.5f, 10, 0.5f}}, true},
        {"a crate off to the right, its shadow falling away", left, {{12, 0.5f, 15}, {0.5f, 0.5f, 0.5f}}, false},
        {"a tower off to the right, its shadow across the view", right, {{14, 10, 15}, {0.5f, 10, 0.5f}}, true},
        {"a board over the camera, shading the street ahead", behind, {{0, 8, 3}, {2, 0.1f, 2}}, true},
        {"a block far under the ground, beyond all that is seen", behind, {{0, -100, 120}, {1, 1, 1}}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(IsShaded(test.TowardsSun, test.Box), test.IsShaded) << test.What;
    }
}

TEST(ShadowReceivers, AShadowThatFallsWhollyOutsideTheMapShadesNothingInIt) {
    // The sun overhead: the map covers 40 m square of ground, whatever the camera sees beyond it.
    const Vector3 overhead{0, 1, 0.01f};
    EXPECT_FALSE(IsShaded(overhead, Bounds{{25, 0.5f, 60}, {0.5f, 0.5f, 0.5f}}));
    EXPECT_TRUE(IsShaded(overhead, Bounds{{15, 0.5f, 30}, {0.5f, 0.5f, 0.5f}}));
}

}  // namespace
