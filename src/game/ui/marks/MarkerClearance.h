#pragma once

#include <optional>
#include <span>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Game::GlobalComponent {

/// Keeps the looks of the markers that float over targets whole on the screen and clear of the HUD that a target far
/// off may stand behind, such as the map, the objective and the feed. Each marker stays on its target; only its child
/// "Look", which rests at the marker's middle, steps aside: into the holder's part of the screen's safe area while its
/// target is in view and any of the look shows there, then off the panels. The marker that leads the way takes the
/// shortest way off them; any other slides down toward its target until it is clear, and where even on its target it
/// would lie on a panel, its look's group hides it, so that a parked car's marker never floats beside the objective,
/// far from the car. A target out of view leaves its look where it falls, past the edge with it.
class MarkerClearance final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MarkerClearance>& type);

    /// What each shows is kept clear: the text of its labels and the rectangles of its other pictures.
    Engine::List<Engine::Ref<Engine::SceneObject>> KeepClearOf;
    /// Parts of those that a look may cover, such as the crosshair that the control panels take in.
    Engine::List<Engine::Ref<Engine::SceneObject>> MayCover;
    float Gap = 8.0f;  ///< units between a look and what it keeps clear of, and the edges of its room
    /// The hero's body too: a target straight beyond him, as when he climbs towards it, would hide him under its look.
    bool KeepClearOfHero = false;

    /// Pixels of the screen that what it keeps clear of shows now, the parts that may be covered left out.
    Engine::List<Engine::Rect> AreasKeptClear() const;

protected:
    void OnAfterFrame() override;
};

/// Pixels of the screen that an object and its shown descendants cover: the text of each label, and the rectangle of
/// every other picture, on the screen or in the world, as far as the clip masks of the object and of those above it
/// let them show. Whatever lies in one of the left-out objects, or in a group that has faded it out, is not counted.
void CollectShownAreas(const Engine::SceneObject& object, Engine::List<Engine::Rect>& areas,
                       std::span<const Engine::Ref<Engine::SceneObject>> leftOut = {});

/// Pixels of the screen that an object and its shown descendants would cover were the clip masks above it not there:
/// its masks and its descendants' still count.
void CollectDrawnAreas(const Engine::SceneObject& object, Engine::List<Engine::Rect>& areas);

/// The least rectangle that holds them all; there must be one at least.
Engine::Rect Enclosing(const Engine::List<Engine::Rect>& areas);

/// Pixels on the screen of the hero's body, when he stands wholly before the main camera.
std::optional<Engine::Rect> HeroOnScreen();

/// The least shift that brings the box wholly inside the area; a box too large for it keeps its lower, left edges in.
Engine::Vector2 ShiftInside(const Engine::Rect& box, const Engine::Rect& area);

/// The least slide of the box toward the point that takes it off every obstacle, no farther than onto that point; none
/// when no slide so far does.
std::optional<Engine::Vector2> SlideClearToward(const Engine::Rect& box, Engine::Vector2 point,
                                                std::span<const Engine::Rect> obstacles);

/// The shortest shift that takes the box off every obstacle without hiding more of it past the screen's edges than
/// is hidden already; none when it covers none, or when no such shift is found.
Engine::Vector2 ShiftClearOf(const Engine::Rect& box, std::span<const Engine::Rect> obstacles,
                             const Engine::Rect& screen);

}  // namespace Game::GlobalComponent
