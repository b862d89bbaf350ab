#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "game/core/managers/Singleton.h"

namespace Game {

/// Schedules reminders for four days when the game quits, and cancels them when it starts again.
class NotificationManager final : public SingletonDontDestroy<NotificationManager> {
public:
    void InitNotification();
    void SendNotificationAtTime(Engine::DateTime fireTime, const std::string& title, const std::string& text);
    void PushNotificationAllWeek();

    /// `PushNotificationAllWeek`, once in a run.
    void CallNotification();

    /// One reminder that repeats at this interval.
    void SendNotification(int seconds);
    std::string GetNotification() const;

protected:
    void OnStart() override;
    void OnQuit() override { CallNotification(); }

private:
    bool isRegisterNotification = false;
};

}  // namespace Game
