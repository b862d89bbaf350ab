// A fight played as a new player's hand plays it: the view is dragged toward the foe as he was a moment ago, too far
// and then back, never quite on him, while the hero walks into him and clicks for punch after punch. It reads nothing
// of the game but where the foe stands, so whether the hero wins is what such a player would see.

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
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
constexpr float DegreesPerScreen = 458.0f;  ///< how far a look of one screen turns the view
constexpr float WalkUntil = 1.0f;           ///< metres on the ground: he walks into his foe, not up to him
constexpr float PunchWithin = 5.0f;         ///< metres on the ground: nearer than this he punches
constexpr float QuietSeconds = 3.0f;        ///< so long with nobody to fight, and the fight is over
constexpr int ClickGlances = 3;             ///< one click of the punch every so many glances
constexpr float FrontHalf = 0.25f;          ///< in front of him: within the middle half of the picture across

Game::Character::PlayerInteractionsManager& Hero() {
    return *Game::Character::PlayerInteractionsManager::Instance();
}

/// The nearest who is after the hero, or else the nearest of those at war with him.
std::optional<Vector3> NearestFoe() {
    Ref<Game::Enemy::BaseStatusNPC> foe = Fighters::Nearest(Fighters::IsAfterHero);
    foe = foe ? foe : Fighters::Nearest(Fighters::IsHostile);
    return foe ? std::optional(foe->GetTransform().Position()) : std::nullopt;
}

/// Where the foe stands: at a value path, or, for the word "foe", the nearest foe; none once nobody is left.
std::optional<Vector3> PointOf(const std::string& path, const Json& variables) {
    if (path == "foe") {
        return NearestFoe();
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

    void Fight(const std::string& foe, float seconds, const std::string& until) {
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
                Drag(seen.front(), elapsed);
            }
            const float distance = Vector3::Distance(seen.back().WithY(0.0f), Hero().GetPlayerPosition().WithY(0.0f));
            Hold("key", "W", distance > WalkUntil);
            // He clicks for each blow, as a new player does, rather than holding the button down.
            Hold("mouse", "left", distance < PunchWithin && glance % ClickGlances == 0);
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
    }

private:
    void Say(std::string_view command, const Arguments& words) { FindCommand(command)->Run(session, words); }

    /// Turns the view as the camera sees the foe, not past the hero: the crosshair is what a player puts on him.
    void Drag(Vector3 target, float elapsed) {
        const Transform& camera = Camera::Main()->GetTransform();
        const Vector3 view = camera.Forward().WithY(0.0f).Normalized();
        const Vector3 toTarget = (target - camera.Position()).WithY(0.0f).Normalized();
        const float wobble = WobbleDegrees * std::sin(elapsed * 2.3f);
        const float angle = Vector3::SignedAngle(view, toTarget, Vector3::Up) + wobble;
        Say("mouse", {"look", fmt::format("{:.4f}", angle * DragGain / DegreesPerScreen), "0"});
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
};

void FightRoughly(Session& session, const Arguments& words) {
    RoughHand(session).Fight(words[0], ToNumber(words[1]), words.Count() > 2 ? words[2] : std::string());
}

bool HasSeconds(const Arguments& words) {
    return AreNumbers({words[1]});
}

}  // namespace

DRIVE_COMMAND("fight-roughly POINT SECONDS [UNTIL]", 2, 3, FightRoughly, HasSeconds);

}  // namespace Drive
