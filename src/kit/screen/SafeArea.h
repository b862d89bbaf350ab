#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Pellum::Framework {

// In an offset, x and width are pixels taken off the safe area's left and right, and height and y off its bottom and
// top.

/// Fits the canvas on its object into the screen's safe area.
class CanvasPropertyOverrider final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CanvasPropertyOverrider>& type);

    bool isSafeCanvas = true;  ///< otherwise only its order is set
    int additionalSortingOrder = 0;

    void UpdateCanvasProperty(int rootSortingOrder, Engine::Rect offset);
};

/// The same for the camera on its object.
class CameraPropertyOverrider final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraPropertyOverrider>& type);

    bool isSafeAreaCamera = true;
    bool useFullSize = false;  ///< start from the whole screen

    void UpdateCameraProperty(Engine::Rect offset);
};

enum class AreaUpdateTiming { OnReciveMessage = 1, Awake = 2, OnEnable = 4, Start = 8, Update = 16, FixedUpdate = 32 };
enum class SafeAreaMethodType { CanvasBased, CameraBased };

/// Fits the canvases below it, and the scene's cameras, into the safe area.
class SafeAreaController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SafeAreaController>& type);

    static inline int navigationBarHeight = 0;  ///< pixels

    bool addSoftkeyArea = false;                                    ///< keep clear of the phone's navigation bar too
    int UpdateTimming = static_cast<int>(AreaUpdateTiming::Awake);  ///< a sum of `AreaUpdateTiming`s
    float offsetBottom = 0.0f;                                      ///< pixels

    Engine::Rect Offset() const;
    bool HaveMask(AreaUpdateTiming timing) const { return (UpdateTimming & static_cast<int>(timing)) != 0; }

    void Active();
    void UpdateSafeArea();
    void UpdateSubCanvasProperty();
    void UpdateCameraProperty();

    static void RunOnAndroidUiThread(const std::function<void()>& action);
    static int GetNavigationBarHeight();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateAt(AreaUpdateTiming::OnEnable); }
    void OnStart() override { UpdateAt(AreaUpdateTiming::Start); }

private:
    void UpdateAt(AreaUpdateTiming timing);

    Engine::Ref<Engine::Canvas> _mainCanvas;
};

}  // namespace Pellum::Framework
