/*
 * Checks dates, spans and the settable clock under a fixed time zone, so that the results don't
 * depend on the machine. SetUp swaps the zone of the whole process and TearDown puts back both the
 * zone and the running clock.
 */
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace Engine {
namespace {

/// Runs in a zone one hour east of Greenwich, two in summer.
class WallClockTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            earlierZone = zone;
        }
        // In this notation the sign is reversed: -1 means an hour ahead of UTC. Summer time runs
        // from the last Sunday in March to the last in October. The C library takes up the change
        // at tzset.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    void TearDown() override {
        // An empty optional means that the variable was not set at all, so it is removed again and
        // not set to an empty text.
        earlierZone ? setenv("TZ", earlierZone->c_str(), 1) : unsetenv("TZ");
        tzset();
        WallClock::FollowSystemClock();
    }

    std::optional<std::string> earlierZone;
};

TEST_F(WallClockTest, StoredFormsCountFromTheirOwnEpochs) {
    const DateTime unixStart(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Ticks are 100 ns long and count from year 1, file times from 1601.
    EXPECT_EQ(unixStart.Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(unixStart.ToFileTime(), 116'444'736'000'000'000);
    // One o'clock in winter is midnight UTC, which leaves two seconds.
    EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 2).ToUnixMilliseconds(), 2000);

    const DateTime summer(2024, 7, 14, 23, 30, 5);
    EXPECT_EQ(DateTime::FromFileTime(summer.ToFileTime()), summer);
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ToIsoText(), "2024-07-14T23:30:05.0000000+02:00");
    EXPECT_EQ(summer.DayOfWeek(), 0);
}

TEST_F(WallClockTest, DamagedNumbersGiveDatesInsideTheCalendar) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(DateTime::FromBinary(-1).Year(), 9999);
    EXPECT_EQ(DateTime::FromFileTime(Limits::max()).Year(), 9999);
    EXPECT_EQ(DateTime::FromFileTime(Limits::min()).Year(), 1);
    // Far beyond a 64-bit integer, so the limit has to apply before the number is converted to
    // one.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1e300).Year(), 9999);
}

TEST_F(WallClockTest, IsoTextIsReadInEveryZoneAndRefusedWhenWrong) {
    // In the third case 23:00 at -05:30 is 04:30 UTC on the next day, 1 March in a leap year, and
    // so 05:30 local time. The fourth fails because 2023 has no 29 February.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T08:00:01.25Z", "2024-02-29T08:00:01.2500000Z"},
        {"2024-02-29T08:00:01", "2024-02-29T08:00:01.0000000"},
        {"2024-02-29T23:00:00.1234567-05:30", "2024-03-01T05:30:00.1234567+01:00"},
        {"2023-02-29T08:00:01Z", "none"},
        {"2024-13-01T08:00:01Z", "none"},
        {"2024-02-01T08:00:01 sharp", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::FromIsoText(text);
        EXPECT_EQ(time ? time->ToIsoText() : "none", expected) << text;
    }
}

TEST_F(WallClockTest, PatternsFormatBothClocks) {
    const DateTime time = DateTime(2031, 3, 4, 0, 5, 6).AddSeconds(0.78);
    // The hour 0 is written as 12 by hh. Below, f cuts .78 to .7 without rounding.
    EXPECT_EQ(time.Format("yyMMdd-hhmmss"), "310304-120506");
    EXPECT_EQ(time.AddHours(15).Format("MM/dd/yyyy HH hh mm:ss.f"), "03/04/2031 15 03 05:06.7");
}

TEST_F(WallClockTest, SpansAreReadFromText) {
    EXPECT_EQ(TimeSpan::Parse("01:00:00"), TimeSpan::FromHours(1));
    EXPECT_EQ(TimeSpan::Parse("-2.03:04:05")->ToString(), "-2.03:04:05");
    for (const char* text : {"", "5", "24:00:00", "01:60", "1:2:3:4", "a:b"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

TEST_F(WallClockTest, AStoppedClockMovesOnlyWhenAdvancedAndFollowsSummerTime) {
    WallClock::Set(DateTime(2024, 3, 30, 12));
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 30, 12));
    EXPECT_EQ(WallClock::UtcNow().Hour(), 11);

    WallClock::Advance(TimeSpan::FromHours(24));
    // The 24 hours are real time: 11:00 UTC on the day the clocks go forward is 13:00 local, not
    // 12:00.
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 31, 13));
    EXPECT_EQ(WallClock::Today(), DateTime(2024, 3, 31));
}

}  // namespace
}  // namespace Engine
