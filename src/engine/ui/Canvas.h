#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

enum class CanvasSpace {
    Screen,  ///< over everything, filling the screen; its world coordinates are pixels
    World,   ///< a flat object in the scene, one unit to a unit of its transform, seen by cameras that see its layer
};

/// How a screen canvas follows the screen's shape.
enum class CanvasScaling {
    Expand,  ///< the whole reference size always fits, and one side may be longer
    Blend,   ///< between the reference width (`Match` 0) and height (`Match` 1)
    Shrink,  ///< the reference size covers the screen, and one side may be shorter
};

/// The root of a tree of widgets, which are drawn in hierarchy order and touched in the reverse.
/// A canvas inside another only groups: it may lift its widgets to another order, hide them, or keep touches off them.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    CanvasSpace Space = CanvasSpace::Screen;
    int Order = 0;                ///< higher is on top; equal orders go by which canvas was enabled later
    bool OverridesOrder = false;  ///< whether a nested canvas uses its own `Order`
    bool TakesTouches = true;     ///< a world canvas takes them only with a `TouchCamera`
    Ref<Camera> TouchCamera;      ///< through which a world canvas is touched

    Vector2 ReferenceSize{1920.0f, 1080.0f};
    CanvasScaling Scaling = CanvasScaling::Expand;
    float Match = 1.0f;

    /// The outermost canvas at or above an object, or none.
    static Ref<Canvas> RootOf(const SceneObject& object);
    bool IsRoot() const;
    /// Through which the widgets of this root canvas meet the screen: none for a screen canvas.
    const Camera* ScreenCamera() const;

    /// Pixels to a unit of a screen canvas.
    float Scale() const;

    /// Sizes a screen canvas to the screen, unless it has that size already. Runs in every frame.
    void FitToScreen();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool isPaused) override;

private:
    Vector2 fittedScreen;
};

}  // namespace Engine
