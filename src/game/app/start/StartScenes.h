#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// The way from a cold start to the menu. Each scene loads the next and holds it until its own condition is met.
namespace Game {

/// The start scene: waits, for as long as that takes, until the advertising service is ready.
class PrivacyPolicy final : public Engine::Component {
protected:
    void OnStart() override;

private:
    std::shared_ptr<Engine::SceneLoad> async;
    std::string sdkKey;  ///< the advertising service's key, from the phone's settings
};

/// "FirstLoading": the title and loading bar, then the check for a forced update, and perhaps an app-open
/// advertisement.
class FirstScene final : public Engine::Component {
public:
    /// Whether this version is too old to play; if so the game is paused behind the update popup.
    bool onGetDataSuccess();
    void OnAppOpenAdsClosed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(Begin()); }

private:
    Engine::Routine Begin();
    void EnterMenu();

    std::shared_ptr<Engine::SceneLoad> async;
};

}  // namespace Game
