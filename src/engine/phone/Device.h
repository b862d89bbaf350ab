#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/List.h"
#include "engine/base/Signal.h"

/// The phone itself, and its smaller services.
namespace Engine::Phone {

/// A text of content/config/Phone.json: the application's name, identifier and version, and the services' keys.
/// Throws for one that is not there.
const std::string& Setting(const std::string& name);

class Handset {
public:
    virtual ~Handset() = default;

    /// Random, and kept for the installation: it says nothing of the machine.
    virtual std::string DeviceId() = 0;
    virtual bool IsTablet() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string Language() const = 0;
    virtual bool IsInternetReachable() const = 0;
    virtual void OpenUrl(const std::string& address) = 0;
    virtual int NavigationBarHeight() const = 0;  ///< pixels
    virtual void RunOnInterfaceThread(const std::function<void()>& action) = 0;

    /// Milliseconds of pause and pulse in turn, repeated from an index unless that is -1. An empty pattern stops it.
    virtual void Vibrate(const List<int>& pattern, int repeatFrom) = 0;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    int Importance = 0;
    std::string Description;
};

struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::string LargeIcon;
    std::optional<TimeSpan> Repeat;
};

/// Each call is complete when it returns, so it may be made while quitting.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// The network's own pages have hidden the game, or shown it again.
    Signal<bool> GameShown;

    virtual bool IsInitialised() const = 0;

    /// Answers whether it worked or not.
    virtual void Initialise(const Object& owner, std::function<void()> answer) = 0;
    virtual void ActivateApp() = 0;
};

/// Stands in for the time server while the settings name none.
class TimeServer {
public:
    virtual ~TimeServer() = default;

    /// Answers with the reply's text, or none when the request fails.
    virtual void Request(const std::string& token, const Object& owner,
                         std::function<void(std::optional<std::string>)> answer) = 0;
};

Handset& Device();
LocalNotifications& Notifications();
SocialNetwork& Social();
TimeServer& ServerTime();

}  // namespace Engine::Phone
