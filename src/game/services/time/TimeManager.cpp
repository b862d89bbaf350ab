/*
 * Answers questions about elapsed time from the device's clock. Cool-downs are worked out from a
 * start and a length on demand, so nothing has to tick. The date of the first game is kept in the
 * profile, read from there once and then held in memory.
 */
#include "game/services/time/TimeManager.h"

#include "engine/base/WallClock.h"
#include "game/core/profile/BaseProfile.h"

using namespace Engine;

namespace Game {

namespace {

/// Through `DateTime`, which keeps any stored number inside the calendar.
TimeSpan CoolDownLeft(std::int64_t start, int seconds) {
    // Both sides are in UTC, so a change of time zone does not alter the result. A start 40
    // seconds ago with a length of 60 leaves 20 seconds.
    return DateTime::FromFileTime(start).ToUniversalTime().AddSeconds(seconds) - WallClock::UtcNow();
}

}  // namespace

bool TimeManager::OnCoolDown(std::int64_t start, int seconds) {
    return CoolDownLeft(start, seconds) > TimeSpan();
}

int TimeManager::RemainingCooldawn(std::int64_t start, int seconds) {
    using Limits = std::numeric_limits<int>;
    // The division drops fractions: with half a second left this gives 0 while `OnCoolDown` is
    // still true.
    const std::int64_t wholeSeconds = CoolDownLeft(start, seconds).Ticks() / TimeSpan::TicksPerSecond;
    return static_cast<int>(std::clamp<std::int64_t>(wholeSeconds, Limits::min(), Limits::max()));
}

bool TimeManager::AnotherDay(std::int64_t fileTime) {
    return WallClock::Today() > DateTime::FromFileTime(fileTime).Date();
}

DateTime TimeManager::GetDateOfTheFirstGame() {
    if (!BaseProfile::HasKey(DateOfTheFirstGameKey)) {
        return WallClock::Now();
    }
    if (!std::exchange(dateTimeOfTheFirstGameLoaded, true)) {
        dateTimeOfTheFirstGame = LoadDateOfTheFirstGame();
    }
    return dateTimeOfTheFirstGame;
}

void TimeManager::SaveDateOfTheFirstGame(DateTime date) {
    BaseProfile::StoreValue(date, DateOfTheFirstGameKey);
}

DateTime TimeManager::LoadDateOfTheFirstGame() {
    return BaseProfile::ResolveValue(DateOfTheFirstGameKey, WallClock::Now());
}

int TimeManager::GetHoursFromFirstGame() {
    return static_cast<int>((WallClock::Now() - GetDateOfTheFirstGame()).TotalHours());
}

}  // namespace Game
