#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace Game {

/// Cool-downs and dates on the device's clock. A start is a `DateTime::ToFileTime`.
class TimeManager {
public:
    static constexpr const char* DateOfTheFirstGameKey = "RetentionDateOfTheFirstGame";

    static bool OnCoolDown(std::int64_t start, int seconds);

    /// Whole seconds; zero or less once it is over.
    static int RemainingCooldawn(std::int64_t start, int seconds);

    /// Whether today is a later day than that time's.
    static bool AnotherDay(std::int64_t fileTime);

    /// Now, for as long as none is stored.
    static Engine::DateTime GetDateOfTheFirstGame();
    static void SaveDateOfTheFirstGame(Engine::DateTime date);
    static Engine::DateTime LoadDateOfTheFirstGame();
    static int GetHoursFromFirstGame();

private:
    static inline bool dateTimeOfTheFirstGameLoaded = false;
    static inline Engine::DateTime dateTimeOfTheFirstGame;
};

}  // namespace Game
