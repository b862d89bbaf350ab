#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game::GlobalComponent {

/// Steps a model that hovers in the world aside in the picture, the shortest way off what of the interface it keeps
/// clear of, and back once it is clear, easing both ways: the arrow over the hero's head keeps off the crosshair and
/// the buttons so, as its U-turn lay across the crosshair beside his helmet while the camera looked over his shoulder
/// to aim. It goes from where the model's own place puts it, which it takes back at the start of every frame, and it
/// moves it after whatever turns it for the frame, which can find where it stood aside at the start of the frame.
class PictureClearance final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PictureClearance>& type);

    /// What its picture keeps clear of: the text of their labels and the rectangles of their other pictures.
    Engine::List<Engine::Ref<Engine::SceneObject>> KeepClearOf;
    float Gap = 0.02f;        ///< of the screen's height, between its picture and what it keeps clear of
    float StepAside = 10.0f;  ///< a second: the rate at which it eases into its place aside and back
    /// The hero's body too: as the view looks down on him in a glide, the arrow over his head would lie on his back.
    bool KeepClearOfHero = false;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Engine::Vector3 ownPlace;  ///< under its parent
    bool isOwnPlaceKnown = false;
    bool isFresh = true;  ///< it has just come into the picture, and stands where it must at once
    Engine::Vector2 aside = Engine::Vector2::Zero;  ///< pixels in the picture by which it stands aside now
    static constexpr float JumpWithin = 0.15f;      ///< of the screen's height: a way aside farther off is another way
    static constexpr float FlickSeconds = 0.2f;     ///< that another way must hold before it is taken
    Engine::Vector2 steadyGoal = Engine::Vector2::Zero;  ///< the way aside that it has kept to
    float flickSeconds = 0.0f;                           ///< that another way has held
};

}  // namespace Game::GlobalComponent
