#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Graphic;
}  // namespace Engine
namespace Game::Character {
class HitEntity;
}

namespace Game::UI {

/// Shows where the damage came from: a red arc toward whoever has just hurt the hero, that follows him while the view
/// turns and fades out. For one whom the view shows, the arc stands just outside the hero's picture, on the side of
/// his attacker as the view sees the ground, so that a blow at arm's length reads as coming from the one who dealt it
/// and the arc covers nothing of the hero; for one out of sight it
/// stands on a wide ring round the middle of the screen, toward where he is: at its foot for one behind him. It stands
/// on that ring's centre. Every hit also flashes the screen's blood splash, when the scene has one.
class HitDirectionIndicator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HitDirectionIndicator>& type);

    /// Each is drawn straight above the ring's centre, on an object of its own that turns about it. As many
    /// attackers show at once.
    Engine::List<Engine::Ref<Engine::Graphic>> Arcs;
    float ShowSeconds = 1.6f;  ///< from the hit until the arc has gone
    float MaxAlpha = 1.0f;
    float NearGap = 12.0f;     ///< between the hero's picture and the arc, for an attacker in view
    float ChestHeight = 1.2f;  ///< metres above the feet of the points that the arc joins

    /// The arcs belong to the game's own view: while this is hidden by a screen over it (his death, the shop, the
    /// map, or a window that stops the game), they are too. None shows them over anything.
    Engine::Ref<Engine::SceneObject> Hud;

    /// Degrees clockwise from straight up on the screen: 0 for somebody ahead of the view, 90 on its right.
    static float AngleOnScreen(const Engine::Transform& view, Engine::Vector3 from, Engine::Vector3 to);

    /// The same between two points on the screen.
    static float AngleBetweenPixels(Engine::Vector2 from, Engine::Vector2 to);

    void ShowHitFrom(Engine::Ref<Character::HitEntity> attacker);

    /// Pixels of the screen that the arcs of the scene's indicator cover now, added to the list: an arc beside an
    /// attacker at arm's length reaches up to his head, where the bar that tells how hurt he is must still read.
    static void AddAreasShown(Engine::List<Engine::Rect>& areas);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Shown {
        Engine::Ref<Character::HitEntity> Attacker;
        Engine::Vector3 LastSeenAt;    ///< kept when the attacker goes back to his pool
        Engine::Vector3 LastMiddleAt;  ///< the middle of his body then
        float Since = 0.0f;            ///< seconds since the hit; free once it has shown for long enough
    };

    void FollowTheHero();
    void OnHeroDamaged(float damage, Engine::Ref<Character::HitEntity> attacker);
    int SlotFor(const Character::HitEntity& attacker) const;
    void Draw(int slot);
    /// Round the hero on the screen when the view shows the point; false when it does not.
    bool PlaceNearTheHero(Engine::Graphic& arc, const Engine::Camera& view, Engine::Vector3 attackerAt,
                          Engine::Vector3 attackerMiddle) const;
    Engine::Vector3 MiddleOf(const Character::HitEntity& body) const;
    /// The box round his body on the screen, in pixels; none while some of it is behind the view.
    std::optional<Engine::Rect> HeroOnScreen(const Engine::Camera& view) const;
    void PlaceOnTheWideRing(Engine::Graphic& arc, const Engine::Camera& view, Engine::Vector3 attackerAt) const;

    Engine::List<Shown> shown;  ///< one for each arc
    float wideRadius = 0.0f;    ///< of the ring round the middle, as the arcs stand in their template
    Engine::Ref<Character::HitEntity> watched;

    static inline Engine::Ref<HitDirectionIndicator> instance;
};

}  // namespace Game::UI
