#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/EventClock.h"

namespace Engine {
namespace {

constexpr std::uint32_t Theirs = 4'000'000'000u;  ///< their clock, near its wrap
constexpr std::uint32_t Ours = 70'000u;

TEST(EventClockTest, TheQuickestDeliveryTiesTheClocks) {
    EventClock clock;
    // The first key came 5 ms after it happened and was taken at once: it can only be aged from its delivery.
    EXPECT_NEAR(clock.AgeOf(Theirs, Ours + 5, Ours + 5), 0.0f, 1e-6f);
    // A key that came 2 ms late ties the clocks closer.
    EXPECT_NEAR(clock.AgeOf(Theirs + 1000, Ours + 1002, Ours + 1002), 0.0f, 1e-6f);
    // A slow frame: a tap pressed 250 ms and released 100 ms before the frame took both at once.
    const std::uint32_t takenAt = Ours + 5000;
    EXPECT_NEAR(clock.AgeOf(Theirs + 4748, takenAt, takenAt), 0.25f, 0.005f)
        << "the tie eases by no more than a few ms";
    EXPECT_NEAR(clock.AgeOf(Theirs + 4898, takenAt, takenAt), 0.1f, 0.005f);
}

TEST(EventClockTest, TheirClockWrapsAndOursMayToo) {
    EventClock clock;
    const std::uint32_t stamp = 0xFFFF'FFF0u;
    const std::uint32_t deliveredAt = 0xFFFF'FFFAu;
    clock.AgeOf(stamp, deliveredAt, deliveredAt);
    // 116 ms later both clocks have wrapped; this key is taken 50 ms after it happened.
    const std::uint32_t takenAt = deliveredAt + 116 + 50;
    EXPECT_NEAR(clock.AgeOf(stamp + 116, takenAt, takenAt), 0.05f, 1e-6f);
}

TEST(EventClockTest, AnEventNeverLooksYoungerThanNow) {
    EventClock clock;
    clock.AgeOf(Theirs, Ours + 40, Ours + 40);
    EXPECT_EQ(clock.AgeOf(Theirs + 100, Ours + 100, Ours + 90), 0.0f) << "delivered as the frame was being taken";
}

TEST(EventClockTest, TheTieEasesSoThatDriftingClocksDoNotAgeEveryEvent) {
    EventClock clock;
    clock.AgeOf(Theirs, Ours, Ours);
    // A minute later their clock has fallen 30 ms behind ours: keys delivered at once must still look fresh.
    const std::uint32_t later = Ours + 60'000;
    EXPECT_LT(clock.AgeOf(Theirs + 60'000 - 30, later, later), 0.005f);
}

}  // namespace
}  // namespace Engine
