#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game {

/// Counts the screens that a small sample of installations see, through the web tracker.
class Analytics final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Analytics>& type);

    std::string newLevelAnalyticsEventPrefix = "level-";
    bool useHTTPS = false;
    bool useOfflineCache = true;
    std::string offlineCacheFileName = "web-tracker-queue.txt";  ///< in the data folder

    /// Does nothing outside the sample.
    static void changeScreen(const std::string& screenName);
    void setAnalyticsOptOut(bool optOut);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const std::string& name);
    void SendSystemInfoOnce() const;

    static inline Engine::Ref<Analytics> instance;

    std::string sceneName;
};

}  // namespace Game
