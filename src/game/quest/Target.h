#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/CoreLinks.h"

namespace Game::Quests {

/// While enabled, has a HUD marker float over its object when the hero is near enough and the camera can see the
/// object: a start round a corner is hidden by the corner, as its beacon is, and does not show through the wall.
class Target final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Target>& type);

    std::string MarkType = "Quest";
    float Range = 150.0f;  ///< metres; a marker for every start in the city would fill the sky
    /// What hides the object from the camera: what is built, not the cars, people and poles that pass before it.
    Engine::LayerMask HiddenBy = Engine::LayerMask::Nothing;

    /// Whether nothing in `HiddenBy` stands between the main camera and the object.
    bool IsInSight() const;
    /// Whether its marker shows on the screen while enabled: the hero within `Range`, the object in sight and inside
    /// the picture.
    bool IsInView() const;

protected:
    void OnFrame() override;
    void OnDisable() override { mark.reset(); }

private:
    bool IsWithinRange() const;

    std::unique_ptr<TargetMark> mark;
};

}  // namespace Game::Quests
