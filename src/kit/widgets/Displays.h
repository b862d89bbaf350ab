#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Picture;
}  // namespace Engine

namespace Pellum::Framework {

/// Lets one of two objects glide to the other's place, and then puts it back.
class SwapGroupEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SwapGroupEffect>& type);

    Engine::Ref<Engine::Transform> obj_1;
    Engine::Ref<Engine::Transform> obj_2;
    float duration = 0.25f;  ///< seconds

    /// On moves the second, off the first.
    void Swap(bool isOn, std::function<void()> onComplete);

protected:
    void OnCreate() override;

private:
    Engine::Vector3 positionObj_1;
    Engine::Vector3 positionObj_2;
};

/// A picture that the hub's `OnOpacityMaskChanged` shows and hides.
class Mask final : public Engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool isShown);

    Engine::Ref<Engine::Picture> img;
    Engine::Color defaultColor;
};

/// A spinner.
class Loading final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Loading>& type);

    float speed = 10.0f;  ///< degrees a frame, clockwise

protected:
    void OnFrame() override;
};

/// Shows whether a video is ready, as the hub's `OnVideoLoaded` tells.
class LoadingAds final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LoadingAds>& type);

    Engine::Ref<Engine::SceneObject> objVideo;
    Engine::Ref<Engine::SceneObject> objLoading;
    bool isLoading = false;  ///< loaded from templates that give it; `objLoading` shows until the video has loaded

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool isLoaded);
};

/// Counts whole seconds down; a subclass shows them.
class TimeCoolDownBase : public Engine::Component {
public:
    /// With less than 0 seconds it completes at once.
    void Run(int seconds, std::function<void()> completion);
    int GetCurrentTime() const { return curTime; }

protected:
    void OnDisable() override { check.Stop(); }

    virtual void StartTime() {}
    virtual void StopTime() {}
    virtual void UpdateUI_Time(int /*seconds*/) {}

private:
    Engine::Routine CountDown();
    void Finish();

    int curTime = 0;
    Engine::RoutineHandle check;
    std::function<void()> onComplete;
};

}  // namespace Pellum::Framework
