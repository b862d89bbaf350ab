#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Game {

/// A bar over a head as the camera sees it: its centre in the camera's space (x right, y up, z ahead) and its size,
/// all in metres.
struct HeadBarInView {
    Engine::Vector3 centre;
    float width = 0.0f;
    float height = 0.0f;
};

/// How far each bar must rise, in metres along the camera's up, so that no two cover each other on the screen, nor any
/// of the boxes kept clear, such as a marker. The nearer bar keeps its place and a farther one climbs above
/// it; bars behind the camera stay where they are. A box kept clear is seen as a bar is, and never moves.
std::vector<float> LiftsThatSeparate(const std::vector<HeadBarInView>& bars,
                                     const std::vector<HeadBarInView>& keptClear = {});

/// Whether some of a bar may lie between the camera's near and far planes, where it is drawn. A bar that turns to face
/// the camera reaches no farther from its centre than its width and height added.
bool MayBeDrawn(const HeadBarInView& bar, float nearClip, float farClip);

/// Whether any part of what a bar draws lies on what the HUD shows, all in pixels of the screen.
bool CoversAny(std::span<const Engine::Rect> bar, std::span<const Engine::Rect> hud);

/// The factor on a bar's resting scale that shows it between `least` and `most` pixels wide, where at its resting
/// scale it would be `natural` pixels wide: close up a bar would fill the view, and far off nobody could read it.
float ScaleWithinPixels(float natural, float least, float most);

/// Keeps the bars over the heads of fighters readable: each frame the bars that are shown keep a size on the screen
/// that reads at any distance, and are moved apart, the nearest staying over its head, and off the markers. A
/// bar that would then lie on the HUD, such as a button beside the head of a fighter close by, moves the least way off
/// it on the screen, and off the bars of nearer fighters; only where no way off is found does its group hide it. The
/// object's widget gives the bar's size.
class HeadBarSpacing final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HeadBarSpacing>& type);

    float SmallestWidth = 0.085f;  ///< shares of the screen's height that a bar is wide at least, far off
    float LargestWidth = 0.125f;   ///< and at most, close up

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    static void SpaceAllShown();
    bool IsShown() const;
    HeadBarInView InViewOf(const Engine::Transform& camera) const;
    void FitToScreen(const Engine::Camera& camera);
    void ShowWhole();
    /// Brings a bar that the screen's edge cuts whole onto the screen, then moves it the least way off what is kept
    /// clear, the HUD and the bars already settled; hides it where no way off is found.
    void GiveWayTo(std::span<const Engine::Rect> keptClear);
    /// By so many pixels, at the depth where it stands.
    void MoveOnScreen(const Engine::Camera& camera, Engine::Vector2 shift);
    /// Adds what the bar shows on the screen, unless it is hidden.
    void AddDrawnAreas(Engine::List<Engine::Rect>& areas) const;

    Engine::Vector3 restingLocalPosition;
    Engine::Vector3 restingLocalScale;
    bool knowsRestingPlace = false;
};

}  // namespace Game
