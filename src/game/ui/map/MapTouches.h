#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {
class Camera;
class Widget;
}  // namespace Engine

namespace Game::MiniMap2 {

class MiniMap;

// The map's camera draws into a picture of exactly the shape and pixels of the picture that shows it, so a pixel is as
// many metres across as it is high, on any screen.

/// How far from the map's camera, on the ground, lies the point that is drawn at a pixel of the screen.
Engine::Vector3 MapOffsetAt(const Engine::Rect& picture, const Engine::Camera& mapCamera, Engine::Vector2 pixel);

/// The pixel of the screen at which a point of the city is drawn.
Engine::Vector2 MapPixelOf(const Engine::Rect& picture, const Engine::Camera& mapCamera, Engine::Vector3 point);

/// Turns two fingers on the full map into a virtual axis: the pixels by which they came closer in this frame.
class ZoomPinch final : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<ZoomPinch>& type);

    std::string AxisName = "MapZoom";

    void OnPointerDown(const Engine::Pointer&) override { touching = true; }
    void OnPointerUp(const Engine::Pointer&) override { touching = false; }

protected:
    void OnEnable() override { zoomAxis.Register(AxisName); }
    void OnFrame() override;
    void OnDisable() override { zoomAxis.Remove(); }

private:
    bool touching = false;
    Engine::VirtualAxis zoomAxis;
    float deltaMagnitudeDiff = 0.0f;
};

/// Takes taps on the full map to the waypoint and the icons. The end of a drag only reaches the icons.
class TouchPadForUserMark final : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<TouchPadForUserMark>& type);

    Engine::Ref<Engine::Widget> MainRect;  ///< the picture of the map
    Engine::Ref<MiniMap> miniMap;

    void OnPointerDown(const Engine::Pointer&) override { isDrag = false; }
    void OnDrag(const Engine::Pointer&) override { isDrag = true; }
    void OnPointerUp(const Engine::Pointer& pointer) override;

    /// The pixel at which a point of the city is drawn on this map: where a finger must come down to touch it.
    Engine::Vector2 PixelOf(Engine::Vector3 point) const;

private:
    bool isDrag = false;
};

}  // namespace Game::MiniMap2
