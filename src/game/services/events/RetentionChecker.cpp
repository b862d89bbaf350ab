/*
 * Turns the time since the first game into names of retention events. HoursFromFirstGame supplies
 * the hours, and EventsAt matches them against a fixed table without touching any stored state, so
 * it can be called with any number.
 */
#include "game/services/events/RetentionChecker.h"

#include "engine/base/Enumeration.h"
#include "game/services/time/TimeManager.h"

using namespace Engine;

namespace Common::Analytics {

namespace {

struct RetentionUniqueEvent {
    RetentionUniqueEventType Kind;
    int FromHour;
    int ToHour;
};

constexpr int ReturnHours = 24;
constexpr RetentionUniqueEvent uniqueEvents[] = {{RetentionUniqueEventType::day1, 24, 48},
                                                 {RetentionUniqueEventType::week1, 168, 336},
                                                 {RetentionUniqueEventType::day0, 0, 1}};

}  // namespace

int RetentionChecker::HoursFromFirstGame() {
    // Reading writes the default, which is the present, back.
    Game::TimeManager::LoadDateOfTheFirstGame();
    return Game::TimeManager::GetHoursFromFirstGame();
}

List<std::string> RetentionChecker::EventsAt(int hours) {
    List<std::string> events;
    if (hours >= ReturnHours) {
        events.push_back("userReturn");
    }
    for (const RetentionUniqueEvent& window : uniqueEvents) {
        // Both ends belong to the window. Thus 1 gives day0, 24 and 48 both give userReturn and
        // day1, 100 gives userReturn alone, and 200 gives userReturn and week1.
        if (window.FromHour <= hours && hours <= window.ToHour) {
            events.push_back(EnumName(window.Kind));
        }
    }
    return events;
}

}  // namespace Common::Analytics
