#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/quest/panels/StreetWay.h"

namespace Game::Quests {

class Qwest;

/// While no quest is under way, an arrow over the hero points the way to the start of the next job, the one that the
/// objective line names, from anywhere in the city: along the streets, at the next corner that the walkers' way to it
/// turns, a few steps out from the block's corner that it turns round, so that a player who follows it walks round the
/// blocks rather than into their courts or against their corners. Once the start is in
/// view its "!" tells the way, and the arrow goes quiet until the start has been out of view for a moment. It hovers
/// and looks as the quest arrow does, which has nothing to point at meanwhile, and hides during a dialog as that does.
class NextJobArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NextJobArrow>& type);

    static constexpr float AmpValue = 0.3f;  ///< metres that it bobs back and forth

    Engine::Vector3 Shift;   ///< from the hero
    float AnimSpeed = 0.4f;  ///< radians of the bobbing a step
    /// Seconds that the start must be out of view before the arrow points again, so that a start glimpsed between
    /// buildings as the hero runs does not set it blinking.
    float ComesBackAfter = 1.0f;
    Engine::Ref<Engine::SceneObject> Model;  ///< what shows; the arrow's tip is its forward
    float WayEvery = 0.25f;                  ///< seconds between two looks for the way to the start
    float CornerPassed = 1.0f;  ///< metres on the ground: so near a corner of the way, it points at the next
    /// Metres from the walls of the blocks that it sends him by, out in the street: the walkers' way goes a body's
    /// width from them, and a player who runs at that clips a corner, or a sill along a wall, and stops against it.
    float CornerRoom = 2.5f;

    /// Whether it points at a start now.
    bool IsPointing() const { return isPointing; }
    /// Where it sends the hero: the next corner of the way to the next job's start, or the start itself where the way
    /// runs straight there or is not known, as from a roof; none with no job to go to.
    std::optional<Engine::Vector3> AimsAt() const { return aim; }
    /// The corners of the way to the start, from where the hero stood when it was last looked for; empty without one.
    const Engine::List<Engine::Vector3>& Way() const { return streetWay.Corners(); }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsStartInView(const Engine::Ref<Qwest>& quest);
    void ShowModel();

    float animValue = 0.0f;
    float outOfViewSeconds = 0.0f;
    bool isPointing = false;
    Engine::Vector3 standingShift;
    std::optional<Engine::Vector3> aim;
    StreetWay streetWay;  ///< to the start
};

}  // namespace Game::Quests
