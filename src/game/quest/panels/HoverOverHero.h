#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game::Quests {

/// Where an arrow that hovers over the hero goes this step: over the vehicle that he drives, at its arrow point; after
/// his ragdoll's hips, easing, while he lies; else `standingShift` above him. `bob` is added to each.
Engine::Vector3 HoverOverHero(const Engine::Transform& arrow, Engine::Vector3 ragdollShift,
                              Engine::Vector3 standingShift, Engine::Vector3 bob);

/// How an arrow hovers over the hero and bobs there.
struct HoverSettings {
    Engine::Vector3 RagdollShift;   ///< from his ragdoll's hips
    Engine::Vector3 StandingShift;  ///< from him, on his feet
    float BobAmplitude = 0.0f;      ///< metres back and forth along the arrow's tip
    float BobSpeed = 0.0f;          ///< radians of the bobbing a step
};

/// One step of an arrow that hovers over the hero: placed as `HoverOverHero` says, bobbing along its tip as `bobAngle`
/// swings, and turned to `target`. `bobAngle` then moves on by the settings' speed, wrapping from above pi to -pi.
void HoverAndPoint(Engine::Transform& arrow, const HoverSettings& settings, Engine::Vector3 target, float& bobAngle);

/// Whether the player is looking at play: the panel under which it happens is open, with no dialog, cut-scene, map,
/// menu or other panel of the game's interface over it, and time runs.
bool IsPlayInView();

/// Whether somebody close to the hero is fighting him: then the bars over the fighters' heads stand where an arrow
/// over his own head hovers, and the player looks at them, not at the way on.
bool IsHeroInAFight();

/// Shows the model of an arrow that hovers over the hero while it has something to point at and play is in view. It
/// hides during a dialog, whose box stands just over the hero's head, where the arrow hovers, and whose lines tell
/// where to go, and during a cut-scene, which shows the scene rather than the way on. The game stands still during a
/// dialog, with no steps, so an arrow asks this every frame.
void ShowHoveringArrow(Engine::SceneObject& model, bool hasSomethingToPointAt);

}  // namespace Game::Quests
