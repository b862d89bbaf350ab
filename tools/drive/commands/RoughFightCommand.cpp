// A fight played as a new player's hand plays it: the view is dragged toward the foe as he was a moment ago, too far
// and then back, never quite on him, while the hero walks into him and clicks for punch after punch, or, with a gun,
// stands off and holds the trigger down while the foe is about before him. It reads nothing of the game but where the
// foe stands, so whether the hero wins is what such a player would see.

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/math/Scalar.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/Fighters.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr float GlanceSeconds = 0.1f;
constexpr int LagGlances = 4;               ///< the hand answers to where the foe was this many glances ago
constexpr int DragGlances = 4;              ///< he drags the view in strokes, one every so many glances
constexpr float DragGain = 0.8f;            ///< of the angle seen, dragged in one stroke: with the lag, it overshoots
constexpr float WobbleDegrees = 12.0f;      ///< the hand is never quite on him
constexpr float GunWobbleDegrees = 4.0f;    ///< nor with a gun, though he slows the mouse down as it nears him
constexpr float DegreesPerScreen = 458.0f;  ///< how far a look of one screen turns the view
constexpr float WalkUntil = 1.0f;           ///< metres on the ground: he walks into his foe, not up to him
constexpr float PunchWithin = 5.0f;         ///< metres on the ground: nearer than this he punches
constexpr float QuietSeconds = 3.0f;        ///< so long with nobody to fight, and the fight is over
constexpr int ClickGlances = 3;             ///< one click of the punch every so many glances
constexpr float FrontHalf = 0.25f;          ///< in front of him: within the middle half of the picture across
constexpr float ShootFrom = 12.0f;          ///< metres on the ground: with a gun he walks only until he is this near
constexpr float PitchDegreesPerScreen = 286.0f;  ///< how far a look of one screen up or down tilts the view
constexpr float MiddleHeight = 1.0f;             ///< metres above his feet: where a gunman aims at him

Game::Character::PlayerInteractionsManager& Hero() {
    return *Game::Character::PlayerInteractionsManager::Instance();
}

/// The nearest who is after the hero, or else the nearest of those at war with him.
std::optional<Vector3> NearestFoe() {
    Ref<Game::Enemy::BaseStatusNPC> foe = Fighters::Nearest(Fighters::IsAfterHero);
    foe = foe ? foe : Fighters::Nearest(Fighters::IsHostile);
    return foe ? std::optional(foe->GetTransform().Position()) : std::nullopt;
}

/// Whom the first of the HUD's marks stands over, as a quest marks whom to fell; none while it stands over nobody.
std::optional<Vector3> MarkedFoe() {
    const Ref<Game::GlobalComponent::UIMarkManager> marks = Game::GlobalComponent::UIMarkManager::Instance();
    if (!marks || marks->DinamicMarks().empty() || !marks->DinamicMarks().front()->Target()) {
        return std::nullopt;
    }
    return marks->DinamicMarks().front()->Target()->Position();
}

/// Where the foe stands: at a value path; for the word "foe", the nearest foe; for "mark", whom the HUD marks; none
/// once nobody is left.
std::optional<Vector3> PointOf(const std::string& path, const Json& variables) {
    if (path == "foe") {
        return NearestFoe();
    }
    if (path == "mark") {
        return MarkedFoe();
    }
    const Json place = EvaluateStrictly(path, variables);
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    return Vector3{place[0].get<float>(), place[1].get<float>(), place[2].get<float>()};
}

bool Holds(const std::string& path, const Json& variables) {
    const Json value = EvaluateStrictly(path, variables);
    return value.is_boolean() && value.get<bool>();
}

class RoughHand {
public:
    explicit RoughHand(Session& session) : session(session) {}

    void Fight(const std::string& foe, float seconds, const std::string& until, bool withGun) {
        if (!Screen::IsCursorLocked()) {
            Say("key", {"Tab"});
        }
        const Json& variables = session.Carried().Variables;
        float elapsed = 0.0f;
        int glance = 0;
        for (; elapsed < seconds && !Hero().Player()->IsDead(); elapsed += GlanceSeconds) {
            if (!until.empty() && Holds(until, variables)) {
                break;
            }
            const std::optional<Vector3> foeNow = PointOf(foe, variables);
            quiet = foeNow ? 0.0f : quiet + GlanceSeconds;
            if (!foeNow) {
                Hold("key", "W", false);
                Hold("mouse", "left", false);
                if (quiet >= QuietSeconds) {
                    break;
                }
                session.RunFor(GlanceSeconds);
                continue;
            }
            outOfView = IsInView(*foeNow) ? 0.0f : outOfView + GlanceSeconds;
            longestOutOfView = std::max(longestOutOfView, outOfView);
            const bool isInFront = IsInFront(*foeNow);
            aside = isInFront ? 0.0f : aside + GlanceSeconds;
            ++glancesAtFoe;
            glancesAside += isInFront ? 0 : 1;
            longestAside = std::max(longestAside, aside);
            seen.push_back(*foeNow);
            if (seen.size() > LagGlances) {
                seen.pop_front();
            }
            if (glance % DragGlances == 0) {
                Drag(seen.front(), elapsed, withGun);
            }
            const float distance = Vector3::Distance(seen.back().WithY(0.0f), Hero().GetPlayerPosition().WithY(0.0f));
            if (withGun) {
                // With a gun he sprays while the foe is about before him, and lets go when he has lost him.
                Hold("key", "W", distance > ShootFrom);
                Hold("mouse", "left", isInFront);
            } else {
                Hold("key", "W", distance > WalkUntil);
                // He clicks for each blow, as a new player does, rather than holding the button down.
                Hold("mouse", "left", distance < PunchWithin && glance % ClickGlances == 0);
            }
            CountRounds();
            ++glance;
            session.RunFor(GlanceSeconds);
        }
        Hold("key", "W", false);
        Hold("mouse", "left", false);
        Json& told = session.Carried().Variables;
        told["rough_seconds"] = elapsed;
        told["rough_fallen"] = Hero().Player()->IsDead();
        told["rough_health"] = Hero().Player()->Health->Current;
        told["rough_out_of_view"] = longestOutOfView;
        told["rough_aside"] = longestAside;
        told["rough_aside_share"] = glancesAtFoe > 0 ? static_cast<float>(glancesAside) / glancesAtFoe : 0.0f;
        told["rough_rounds"] = rounds;
    }

private:
    void Say(std::string_view command, const Arguments& words) { FindCommand(command)->Run(session, words); }

    /// Turns the view as the camera sees the foe, not past the hero: the crosshair is what a player puts on him.
    /// With a gun he tilts it too, toward the foe's middle.
    void Drag(Vector3 target, float elapsed, bool withGun) {
        const Transform& camera = Camera::Main()->GetTransform();
        const Vector3 view = camera.Forward().WithY(0.0f).Normalized();
        const Vector3 toTarget = (target - camera.Position()).WithY(0.0f).Normalized();
        const float wobble = (withGun ? GunWobbleDegrees : WobbleDegrees) * std::sin(elapsed * 2.3f);
        const float angle = Vector3::SignedAngle(view, toTarget, Vector3::Up) + wobble;
        float tilt = 0.0f;
        if (withGun) {
            const Vector3 toMiddle = target + Vector3::Up * MiddleHeight - camera.Position();
            const auto elevation = [](Vector3 way) {
                return std::atan2(way.y, way.WithY(0.0f).Length()) * Math::RadiansToDegrees;
            };
            tilt = (elevation(toMiddle) - elevation(camera.Forward())) * DragGain / PitchDegreesPerScreen;
        }
        Say("mouse", {"look", fmt::format("{:.4f}", angle * DragGain / DegreesPerScreen), fmt::format("{:.4f}", tilt)});
    }

    /// Adds up the rounds that left the gun in the hand since the last glance.
    void CountRounds() {
        const Ref<Game::Weapons::WeaponController> arms =
            Hero().Player()->GetObject().Find<Game::Weapons::WeaponController>();
        const Ref<Game::Weapons::Weapon> weapon = arms ? arms->CurrentWeapon() : nullptr;
        const Ref<Game::Weapons::RangedWeapon> gun = weapon ? weapon.As<Game::Weapons::RangedWeapon>() : nullptr;
        const int loaded = gun ? gun->AmmoInCartridgeCount() : 0;
        if (gun == lastGun && loaded < lastLoaded) {
            rounds += lastLoaded - loaded;
        }
        lastGun = gun;
        lastLoaded = loaded;
    }

    /// Whether the foe's feet or his middle show on the screen.
    static bool IsInView(Vector3 foot) {
        const auto isOnScreen = [](Vector3 point) {
            const Vector3 onView = Camera::Main()->WorldToViewportPoint(point);
            return onView.z > 0.0f && onView.x >= 0.0f && onView.x <= 1.0f && onView.y >= 0.0f && onView.y <= 1.0f;
        };
        return isOnScreen(foot) || isOnScreen(foot + Vector3::Up);
    }

    /// Whether the foe's middle shows in the middle half of the picture across: where a player looks for him.
    static bool IsInFront(Vector3 foot) {
        const Vector3 onView = Camera::Main()->WorldToViewportPoint(foot + Vector3::Up);
        return onView.z > 0.0f && std::abs(onView.x - 0.5f) <= FrontHalf && onView.y >= 0.0f && onView.y <= 1.0f;
    }

    void Hold(const char* device, const char* name, bool isDown) {
        bool& held = device[0] == 'k' ? walking : punching;
        if (held != isDown) {
            held = isDown;
            Say(device, {name, isDown ? "down" : "up"});
        }
    }

    Session& session;
    std::deque<Vector3> seen;
    bool walking = false;
    bool punching = false;
    float quiet = 0.0f;
    float outOfView = 0.0f;
    float longestOutOfView = 0.0f;  ///< seconds: the longest time that the foe was nowhere on the screen
    float aside = 0.0f;
    float longestAside = 0.0f;  ///< seconds: the longest time that the foe was off the middle half of the picture
    int glancesAtFoe = 0;
    int glancesAside = 0;
    Ref<Game::Weapons::RangedWeapon> lastGun;
    int lastLoaded = 0;
    int rounds = 0;  ///< fired from the guns in his hand
};

constexpr std::string_view WithGun = "shooting";

void FightRoughly(Session& session, const Arguments& words) {
    const bool withGun = words[words.Count() - 1] == WithGun;
    constexpr int untilAt = 2;
    const bool hasUntil = words.Count() > untilAt && words[untilAt] != WithGun;
    RoughHand(session).Fight(words[0], ToNumber(words[1]), hasUntil ? words[untilAt] : std::string(), withGun);
}

bool HasSeconds(const Arguments& words) {
    return AreNumbers({words[1]}) && (words.Count() < 4 || words[3] == WithGun);
}

}  // namespace

DRIVE_COMMAND("fight-roughly POINT SECONDS [UNTIL] [shooting]", 2, 4, FightRoughly, HasSeconds);

}  // namespace Drive
