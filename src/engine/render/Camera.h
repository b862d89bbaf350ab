#pragma once

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/render/ClearMode.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Painter;
class RenderTexture;

/// Shows the world from its object, which looks along +z. Its conversions need no graphics.
/// Screen points are pixels from the bottom left and viewport points fractions of the camera's picture; the z of both
/// is the depth in metres, negative behind the camera.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The camera whose object has the tag "MainCamera", also while it is switched off for a time; failing that, the
    /// first running one that draws to the screen.
    static Ref<Camera> Main();

    float FieldOfView = 60.0f;  ///< degrees from bottom to top
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  ///< half the height, in metres
    float NearClip = 0.3f;          ///< metres
    float FarClip = 450.0f;
    float Depth = 0.0f;                             ///< cameras with a higher one draw later
    LayerMask CullingMask = LayerMask::Everything;  ///< the layers that it sees
    ClearMode Clear = ClearMode::Sky;
    Color Background = Color::Black;  ///< for `ClearMode::Color`
    Rect Viewport{0, 0, 1, 1};        ///< the part of its target that it fills, in fractions
    Ref<RenderTexture> Target;        ///< none for the screen
    bool Shadows = true;              ///< an orthographic camera shows neither shadows nor fog

    /// What game code makes it follow. Between physics steps that is shown a little off its true place, and the picture
    /// is shifted with it; otherwise it would tremble on screen.
    Ref<Transform> Followed;

    /// While it is being drawn, after all that it sees: the moment to paint more, in world space.
    Signal<Painter&> Painting;

    /// As the game sees it: where the object is, not where it is shown between physics steps.
    View CurrentView() const;

    /// As it is drawn.
    View ShownView() const;

    Rect PixelRect() const;
    int PixelWidth() const { return Math::RoundToInt(PixelRect().width); }
    int PixelHeight() const { return Math::RoundToInt(PixelRect().height); }
    float Aspect() const { return CurrentView().Aspect(); }

    Vector3 WorldToViewportPoint(Vector3 point) const { return CurrentView().WorldToViewport(point); }
    Vector3 ViewportToWorldPoint(Vector3 point) const { return CurrentView().ViewportToWorld(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;

    /// These start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const { return CurrentView().ViewportRay(point); }
    Ray ScreenPointToRay(Vector2 point) const;

    /// Whether any part of the box may be in the picture, hidden or not.
    bool Sees(const Bounds& box) const { return CurrentView().Frustum().Overlaps(box); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
