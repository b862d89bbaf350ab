/*
 * Keeps a set of local reminders on the device for the time when the game is not running. Starting
 * registers the channel and cancels what was scheduled before; quitting schedules a new set
 * through CallNotification, which a flag limits to one set per run. SendNotification stands apart
 * from that flag and schedules a single repeating reminder.
 */
#include "game/services/small/NotificationManager.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/core/keys/LocalizeKeys.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

namespace {

// Registration and scheduling must name the same channel, so both take it from here.
constexpr const char* ReminderChannel = "channel_id";
constexpr const char* ReminderIcon = "icon_0";
constexpr int ReminderDays = 4;

struct Reminder {
    TimeSpan TimeOfDay;
    const char* OnEvenDays;
    const char* OnOddDays;
};

// The times are days, hours, minutes and seconds after midnight, so the first is 08:30.
constexpr Reminder Reminders[] = {
    {{0, 8, 30, 0}, "Quick, heroes, save your city from gangsta", "The city is counting on you"},
    {{0, 12, 30, 0}, "Keep drive and fight gangsta, now", "Hero, the rooftops are too quiet without you"},
    {{0, 20, 0, 0}, "Come back now, citizen need your help", "Jump in to adventure"},
};

}  // namespace

REGISTER_CLASS(NotificationManager);

void NotificationManager::OnStart() {
    InitNotification();
    isRegisterNotification = false;
    Phone::Notifications().CancelAll();
}

void NotificationManager::InitNotification() {
    constexpr int HighImportance = 4;
    Phone::Notifications().RegisterChannel(
        {ReminderChannel, "Default Channel", HighImportance, "Generic notifications"});
}

void NotificationManager::CallNotification() {
    // The exchange sets the flag and returns its old value, so only the first call schedules.
    if (!std::exchange(isRegisterNotification, true)) {
        PushNotificationAllWeek();
    }
}

void NotificationManager::PushNotificationAllWeek() {
    // The time of day is cut off so that each reminder's own can be added to midnight. Four days
    // of three reminders make twelve.
    const DateTime today = DataManager::Instance()->GetTimeNow().Date();
    for (int day = 0; day < ReminderDays; ++day) {
        for (const Reminder& reminder : Reminders) {
            SendNotificationAtTime(today.AddDays(day) + reminder.TimeOfDay, Phone::Setting("ProductName"),
                                   day % 2 == 0 ? reminder.OnEvenDays : reminder.OnOddDays);
        }
    }
}

void NotificationManager::SendNotificationAtTime(DateTime fireTime, const std::string& title, const std::string& text) {
    Phone::Notifications().Schedule({title, text, fireTime, ReminderIcon}, ReminderChannel);
}

void NotificationManager::SendNotification(int seconds) {
    const TimeSpan interval = TimeSpan::FromSeconds(seconds);
    // The first one comes after a full interval, so 3600 means an hour from now and hourly from
    // then on.
    const DateTime first = DataManager::Instance()->GetTimeNow() + interval;
    Phone::Notifications().Schedule({Phone::Setting("ProductName"), GetNotification(), first, ReminderIcon, interval},
                                    ReminderChannel);
}

std::string NotificationManager::GetNotification() const {
    return LocalizeKeys::iMissYou;
}

}  // namespace Game
