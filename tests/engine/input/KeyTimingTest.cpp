/*
 * Feeds key changes to the devices in frames of 0.2 s and checks which part of a frame a key
 * counts as held. A key event carries its age in seconds at the moment the frame takes it, and the
 * devices turn that into positions from 0 (the frame's start) to 1 (its end). The share, the held
 * span and the test at one moment must agree with one another. The clock is shared by the whole
 * process, so it is reset before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/input/Devices.h"

namespace Engine {
namespace {

constexpr double SlowFrame = 0.2;

/// A slow phone's frames, fed with the key changes that each took, as a window reports them.
class KeyTimingTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Queues the events before the frame begins, so that this frame takes them. The length goes to
    // the clock alone: the devices are given none, though shares are parts of it.
    void Frame(std::initializer_list<KeyEvent> events) {
        for (const KeyEvent& event : events) {
            devices.Queue(event);
        }
        Time::BeginFrame(SlowFrame);
        devices.BeginFrame();
    }

    Devices devices;
};

TEST_F(KeyTimingTest, ATapCountsForTheTimeItWasHeldInsideASlowFrame) {
    struct Case {
        const char* what;
        std::initializer_list<KeyEvent> events;
        float share;
        float heldFrom;
        float heldUntil;
        bool isHeld;
    };
    // Position is 1 - age / 0.2: a press aged 0.15 s lands at 0.25 and a release aged 0.05 s at
    // 0.75, a share of 0.5. A tap shorter than a quarter of this frame is widened backwards from
    // its release: 0.5 to 0.55 becomes 0.3 to 0.55. At the frame's start there is no room behind
    // it, so it grows forwards to 0.25. An age of -1 counts from the start.
    const Case cases[] = {
        {"a tap inside the frame", {{"A", true, 0.15f}, {"A", false, 0.05f}}, 0.5f, 0.25f, 0.75f, true},
        {"a press late in the frame", {{"A", true, 0.05f}}, 0.25f, 0.75f, 1.0f, true},
        {"a press whose time is not known", {{"A", true, -1.0f}}, 1.0f, 0.0f, 1.0f, true},
        {"a tap whose ends both came as the frame took them",
         {{"A", true, 0.0f}, {"A", false, 0.0f}},
         0.25f,
         0.75f,
         1.0f,
         true},
        {"a tap quicker than the floor", {{"A", true, 0.1f}, {"A", false, 0.09f}}, 0.25f, 0.3f, 0.55f, true},
        {"a tap at the start of the frame", {{"A", true, 0.2f}, {"A", false, 0.2f}}, 0.25f, 0.0f, 0.25f, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A case leaves its key held, so the next one needs devices that have seen nothing.
        Devices fresh;
        std::swap(devices, fresh);
        Frame(each.events);
        EXPECT_EQ(devices.Key("A").IsHeld(), each.isHeld) << "the quickest tap is still seen held once";
        EXPECT_NEAR(devices.KeyShare("A"), each.share, 1e-5f);
        if (each.heldFrom > 0.0f) {
            EXPECT_FALSE(devices.IsKeyHeldAt("A", each.heldFrom - 0.01f));
        }
        EXPECT_TRUE(devices.IsKeyHeldAt("A", each.heldFrom + 0.01f));
        EXPECT_TRUE(devices.IsKeyHeldAt("A", each.heldUntil - 0.01f));
        if (each.heldUntil < 1.0f) {
            EXPECT_FALSE(devices.IsKeyHeldAt("A", each.heldUntil + 0.01f));
        }
        const Input::KeySpan span = devices.KeyHeldSpan("A");
        EXPECT_NEAR(span.From, each.heldFrom, 1e-5f);
        EXPECT_NEAR(span.Until, each.heldUntil, 1e-5f);
    }
}

// The key is already down when the second frame starts, so its span begins at 0 and ends at the
// release: 1 - 0.15 / 0.2 = 0.25.
TEST_F(KeyTimingTest, AReleaseKeepsTheStartOfItsFrameAndTheNextFrameLetsGo) {
    Frame({{"A", true, -1.0f}});
    Frame({{"A", false, 0.15f}});
    EXPECT_FALSE(devices.Key("A").IsHeld());
    EXPECT_NEAR(devices.KeyShare("A"), 0.25f, 1e-5f);
    EXPECT_TRUE(devices.IsKeyHeldAt("A", 0.1f));
    EXPECT_FALSE(devices.IsKeyHeldAt("A", 0.5f));
    EXPECT_EQ(devices.KeyHeldSpan("A").From, 0.0f);
    EXPECT_NEAR(devices.KeyHeldSpan("A").Until, 0.25f, 1e-5f);

    Frame({});
    EXPECT_TRUE(devices.HasKeyActivity()) << "a control held only for the start of the last frame must still let go";
    EXPECT_EQ(devices.KeyShare("A"), 0.0f);
    Frame({});
    EXPECT_FALSE(devices.HasKeyActivity());
}

// A tap inside one frame still reads as held when that frame ends, so its release shows in the
// next, where it must add no share of its own.
TEST_F(KeyTimingTest, ATapsReleaseThatWaitsForTheNextFrameIsNotCountedTwice) {
    Frame({{"A", true, 0.15f}, {"A", false, 0.05f}});
    Frame({});
    EXPECT_FALSE(devices.Key("A").IsHeld());
    EXPECT_EQ(devices.KeyShare("A"), 0.0f) << "the release came in the frame before";
    EXPECT_EQ(devices.KeyHeldSpan("A").Until, 0.0f);
}

}  // namespace
}  // namespace Engine
