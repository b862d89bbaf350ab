/*
 * Plays a phone's handset, notifications, social network and time server on a desktop. Commands
 * are mostly written to the journal instead of being carried out, and many questions are answered
 * from the switchboard's modes, which decide whether a service works, fails or waits. Answers that
 * a real service would give after a while go through Later with an owner, so they arrive in a
 * later frame and not inside the call. The functions at the end hand out the interfaces of the
 * classes, which are private to this file.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/WallClock.h"
#include "engine/phone/Device.h"
#include "engine/phone/Journal.h"
#include "engine/phone/local/LineFile.h"
#include "engine/phone/local/Switchboard.h"
#include "engine/platform/Screen.h"

namespace Engine::Phone {

namespace {

class LocalHandset final : public System, public Handset {
public:
    LocalHandset() : System("handset") {}

    int NavigationBarHeight() const override { return 0; }
    // The action has finished by the time this returns, since it runs at once on the caller's own
    // thread.
    void RunOnInterfaceThread(const std::function<void()>& action) override { action(); }

    std::string DeviceId() override { return InstallationId("phone.device.id"); }
    /// Unless told otherwise, a screen more than 720 points high is a tablet's, as on the phones' own systems.
    bool IsTablet() const override {
        constexpr float TabletHeightInPoints = 720.0f;
        // Points are pixels scaled to 160 dots per inch: 1920 pixels at 320 dots per inch make 960
        // points, a tablet, while 1280 make 640, a phone. The density is at least 1, because a
        // monitor of 96 dots per inch would otherwise turn 600 pixels into 1000 points.
        const float density = std::max(Screen::DotsPerInch() / 160.0f, 1.0f);
        return IsInMode("device", "tablet") || (IsInMode("device", "by-screen") &&
                                                static_cast<float>(Screen::Height()) / density > TabletHeightInPoints);
    }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Model() const override { return "Desktop"; }
    std::string Language() const override { return "English"; }
    bool IsInternetReachable() const override { return IsInMode("internet", "on"); }
    void OpenUrl(const std::string& address) override { Journal::Write("links", "open", {{"address", address}}); }

    void Vibrate(const List<int>& pattern, int repeatFrom) override {
        Journal::Write("device", "vibrate",
                       {{"pattern", fmt::format("{}", fmt::join(pattern, " "))}, {"repeat", repeatFrom}});
    }
};

/// Lists what is scheduled in a file, and shows nothing.
class ListedNotifications final : public System, public LocalNotifications {
public:
    ListedNotifications() : System("notifications") {}

    void RegisterChannel(const NotificationChannel& channel) override {
        Journal::Write("notifications", "channel",
                       {{"id", channel.Id}, {"name", channel.Name}, {"importance", channel.Importance}});
    }

    void CancelAll() override {
        // The count must be read before the file is cleared.
        Journal::Write("notifications", "cancel all", {{"cancelled", scheduled.Read().Count()}});
        scheduled.Clear();
    }

    void Schedule(const Notification& notification, const std::string& channelId) override {
        const std::string time = notification.FireTime.Format("yyyy-MM-dd HH:mm");
        const double repeatSeconds = notification.Repeat.value_or(TimeSpan()).TotalSeconds();
        // One line per notification, with six fields split by tabs; without a repeat, the second
        // field is the length of a default TimeSpan.
        scheduled.Append(fmt::format("{}\t{}\t{}\t{}\t{}\t{}", time, repeatSeconds, channelId, notification.LargeIcon,
                                     notification.Title, notification.Text));
        Journal::Write("notifications", "schedule", {{"at", time}, {"text", notification.Text}});
    }

private:
    LineFile scheduled{"notifications.txt"};
};

class LocalSocialNetwork final : public System, public SocialNetwork {
public:
    LocalSocialNetwork() : System("social", {Phase::Input}) {}

    bool IsInitialised() const override { return isInitialised; }
    void ActivateApp() override { Journal::Write("social", "activate"); }

    void Initialise(const Object& owner, std::function<void()> answer) override {
        Later(owner, [this, answer] {
            // The mode is read when the answer runs, and the flag is set before the callback,
            // which can therefore rely on IsInitialised.
            isInitialised = !IsInMode("social", "fails");
            answer();
        });
    }

    // Emits GameShown only when the mode has changed since the last run: false on entering
    // "hide-game", true on leaving it.
    void Run(Phase) override {
        const bool hides = IsInMode("social", "hide-game");
        if (std::exchange(isHidingGame, hides) != hides) {
            GameShown.Emit(!hides);
        }
    }

private:
    bool isInitialised = false;
    bool isHidingGame = false;
};

class LocalTimeServer final : public System, public TimeServer {
public:
    LocalTimeServer() : System("time server") {}

    void Request(const std::string& token, const Object& owner,
                 std::function<void(std::optional<std::string>)> answer) override {
        Journal::Write("time", "request");
        // The mode is copied here, so changing it does not affect a request that is already
        // waiting; the connection and the token setting are looked up only when the reply is made.
        const Switchboard::Mode mode = SystemOf<Switchboard>().Modes.At("time");
        Later(
            owner, [=] { answer(Reply(mode, token)); }, mode.Name == "delay" ? mode.Number : 0.0);
    }

private:
    static std::optional<std::string> Reply(const Switchboard::Mode& mode, const std::string& token) {
        if (mode.Name == "fails" || !Device().IsInternetReachable()) {
            return std::nullopt;
        }
        if (mode.Name == "unreadable") {
            return "<html>Try again later</html>";
        }
        if (mode.Name == "wrong-token" || token != Setting("TimeToken")) {
            return R"({"code":401})";
        }
        // An offset of 2 puts the reported time two hours, or 7200000 milliseconds, ahead.
        const DateTime now = WallClock::UtcNow().AddHours(mode.Name == "offset" ? mode.Number : 0.0);
        return fmt::format(R"({{"code":200,"message":{}}})", now.ToUnixMilliseconds());
    }
};

}  // namespace

Handset& Device() {
    return SystemOf<LocalHandset>();
}

LocalNotifications& Notifications() {
    return SystemOf<ListedNotifications>();
}

SocialNetwork& Social() {
    return SystemOf<LocalSocialNetwork>();
}

TimeServer& ServerTime() {
    return SystemOf<LocalTimeServer>();
}

}  // namespace Engine::Phone
