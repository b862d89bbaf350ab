// A fight played as a player plays it, by the mouse and keys: the view turns to the nearest foe, the hero walks up to
// him and strikes. Unlike the quest commands it never teleports and never fells anybody by a call, so how long the
// hero lasts, and whom he fells, is what a player who stands his ground, keeps moving or is careless would see.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/weapons/SmartHumanoidWeaponController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/Fighters.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {
namespace {

using Fighters::Foes;
using Fighters::IsAfterHero;
using Fighters::IsHostile;
using Fighters::Nearest;

constexpr float GlanceSeconds = 0.1f;
constexpr float StrikingDistance = 1.8f;    ///< metres: nearer than this he stops walking and only strikes
constexpr float CloseQuarters = 3.0f;       ///< metres: a foe this near is a step and a blow away
constexpr float DegreesPerScreen = 458.0f;  ///< how far a look of one screen turns the view
constexpr float TurnShare = 0.6f;           ///< of the angle to the foe, turned in one glance
constexpr float QuietSeconds = 3.0f;        ///< so long without anybody after him, and the fight is over
constexpr float SidestepSeconds = 0.8f;     ///< a player who keeps moving steps aside for so long, then the other way
constexpr float CarelessTurnShare = 0.15f;  ///< one who is careless turns this much of the way to his foe a glance

/// How the player fights: standing his ground; stepping from side to side while he strikes; or barely turning to
/// whoever comes for him, and never stepping aside.
enum class Style { Steady, Moving, Careless };

std::optional<Style> StyleNamed(std::string_view name) {
    if (name == "moving") {
        return Style::Moving;
    }
    if (name == "careless") {
        return Style::Careless;
    }
    return std::nullopt;
}

Game::Character::PlayerInteractionsManager& Hero() {
    return *Game::Character::PlayerInteractionsManager::Instance();
}

/// One who has had enough and runs from the fight.
bool IsRunningAway(const Game::Enemy::BaseStatusNPC& person) {
    if (person.IsDead() || !person.GetObject().IsActive() || !person.BaseNPC) {
        return false;
    }
    const Ref<Game::Enemy::SmartHumanoidController> brain = person.BaseNPC->CurrentBrain();
    return brain && brain->CurrentActionState() == Game::Enemy::ActionState::RunOut;
}

/// One after the hero with a gun in his hand.
bool HoldsAGun(const Game::Enemy::BaseStatusNPC& foe) {
    const Ref<Game::Enemy::SmartHumanoidController> brain = foe.BaseNPC->CurrentBrain();
    const Ref<Game::Weapons::Weapon> weapon = brain->WeaponController->CurrentWeapon();
    return weapon && weapon->Archetype == Game::Weapons::WeaponArchetype::Ranged;
}

/// Where to head for, to come to the point round whatever stands between: the next corner of the way there.
Vector3 WayTo(Vector3 point) {
    constexpr float Reached = 0.5f;
    const Vector3 hero = Hero().GetPlayerPosition();
    const NavigationPath path = Navigation::FindPath(hero, point);
    for (const Vector3& corner : path.Corners) {
        if (Vector3::Distance(corner.WithY(0.0f), hero.WithY(0.0f)) > Reached) {
            return corner;
        }
    }
    return point;
}

/// The signed angle, in degrees, from the view's heading to the target's direction as seen from that point.
float AngleToward(Vector3 target, Vector3 seenFrom) {
    const Vector3 view = Camera::Main()->GetTransform().Forward().WithY(0.0f).Normalized();
    const Vector3 toTarget = (target - seenFrom).WithY(0.0f).Normalized();
    return Vector3::SignedAngle(view, toTarget, Vector3::Up);
}

/// What a fight came to.
struct Outcome {
    float seconds = 0.0f;            ///< from the first foe on
    std::optional<float> firstBlow;  ///< seconds from the first foe to the first blow that hurt one
    float longestLull = 0.0f;        ///< the longest time with a foe at close quarters and no blow landing
    int mostFoes = 0;                ///< after the hero at once
    int mostGunmen = 0;              ///< of them with a gun drawn at once
    std::optional<float> closest;    ///< metres on the ground: the least between two of them on their feet, any frame
    float healthLost = 0.0f;
    List<Ref<Game::Enemy::BaseStatusNPC>> everyFoe;
    List<Ref<Game::Enemy::BaseStatusNPC>> ranAway;  ///< of them, those who turned and ran from him
};

class Brawler {
public:
    Brawler(Session& session, Style style) : session(session), style(style) {}

    Outcome Fight(float seconds) {
        if (!Screen::IsCursorLocked()) {
            Say("key", {"Tab"});
        }
        Outcome outcome;
        float elapsed = 0.0f;
        float quiet = 0.0f;
        std::optional<float> firstFoe;
        float health = Hero().Player()->Health->Current;
        for (; elapsed < seconds && quiet < QuietSeconds && !Hero().Player()->IsDead(); elapsed += GlanceSeconds) {
            Count(outcome);
            const bool isBlow = IsAnyFoeHurtAfresh(outcome);
            if (firstFoe && isBlow && !outcome.firstBlow) {
                outcome.firstBlow = elapsed - *firstFoe;
            }
            lull = isBlow || !IsAtAFoe() ? 0.0f : lull + GlanceSeconds;
            outcome.longestLull = std::max(outcome.longestLull, lull);
            if (const Ref<Game::Enemy::BaseStatusNPC> foe = Nearest(IsAfterHero)) {
                quiet = 0.0f;
                firstFoe = firstFoe.value_or(elapsed);
                Strike(*foe);
            } else if (const Ref<Game::Enemy::BaseStatusNPC> enemy = firstFoe ? nullptr : Nearest(IsHostile)) {
                Approach(*enemy);
            } else {
                quiet += GlanceSeconds;
                Hold("key", "W", false);
                Hold("mouse", "left", false);
            }
            for (long frame = session.FramesIn(GlanceSeconds); frame > 0; --frame) {
                session.RunFrames(1);
                MeasureClosest(outcome);
            }
            const float healthNow = Hero().Player()->Health->Current;
            outcome.healthLost += std::max(health - healthNow, 0.0f);
            health = healthNow;
        }
        Hold("key", "W", false);
        Hold("key", "A", false);
        Hold("key", "D", false);
        Hold("mouse", "left", false);
        outcome.seconds = firstFoe ? elapsed - quiet - *firstFoe : 0.0f;
        return outcome;
    }

private:
    void Say(std::string_view command, const Arguments& words) { FindCommand(command)->Run(session, words); }

    /// Whether a foe has less health than at the last glance.
    bool IsAnyFoeHurtAfresh(const Outcome& outcome) {
        bool isHurt = false;
        for (const Ref<Game::Enemy::BaseStatusNPC>& foe : outcome.everyFoe) {
            const float health = foe->IsDead() ? 0.0f : foe->Health->Current;
            const auto [known, isNew] = healthAtLastGlance.try_emplace(foe.Get(), health);
            isHurt = isHurt || health < known->second;
            known->second = health;
        }
        return isHurt;
    }

    static bool IsAtAFoe() {
        const Ref<Game::Enemy::BaseStatusNPC> foe = Nearest(IsAfterHero);
        return foe && Vector3::Distance(foe->GetTransform().Position(), Hero().GetPlayerPosition()) <= CloseQuarters;
    }

    static void Count(Outcome& outcome) {
        const List<Ref<Game::Enemy::BaseStatusNPC>> foes = Foes();
        outcome.mostFoes = std::max(outcome.mostFoes, static_cast<int>(foes.Count()));
        const auto gunmen =
            static_cast<int>(std::ranges::count_if(foes, [](const auto& foe) { return HoldsAGun(*foe); }));
        outcome.mostGunmen = std::max(outcome.mostGunmen, gunmen);
        for (const Ref<Game::Enemy::BaseStatusNPC>& foe : foes) {
            if (!outcome.everyFoe.Contains(foe)) {
                outcome.everyFoe.push_back(foe);
            }
            if (IsRunningAway(*foe) && !outcome.ranAway.Contains(foe)) {
                outcome.ranAway.push_back(foe);
            }
        }
    }

    /// How near two of those after him come to one another: bodies that stood inside each other would show as nearly 0.
    static void MeasureClosest(Outcome& outcome) {
        const List<Ref<Game::Enemy::BaseStatusNPC>> foes = Foes();
        for (int first = 0; first < foes.Count(); ++first) {
            for (int second = first + 1; second < foes.Count(); ++second) {
                const float apart = Vector3::Distance(foes[first]->GetTransform().Position().WithY(0.0f),
                                                      foes[second]->GetTransform().Position().WithY(0.0f));
                outcome.closest = std::min(outcome.closest.value_or(apart), apart);
            }
        }
    }

    /// Nobody has come for him yet: he goes to look for them.
    void Approach(const Game::Enemy::BaseStatusNPC& enemy) {
        Face(WayTo(enemy.GetTransform().Position()));
        Hold("key", "W", true);
        Hold("mouse", "left", false);
    }

    void Strike(const Game::Enemy::BaseStatusNPC& foe) {
        const Vector3 at = foe.GetTransform().Position();
        const Vector3 hero = Hero().GetPlayerPosition();
        const bool isFar = Vector3::Distance(at, hero) > StrikingDistance;
        // He strikes along the view: a foe a step away at his shoulder is struck once the view looks past the hero
        // at him, not once it looks from behind the hero at him. One who is careless does not see the difference.
        if (isFar || style == Style::Careless) {
            Face(isFar ? WayTo(at) : at);
        } else {
            Face(at, hero);
        }
        Hold("key", "W", isFar);
        Hold("mouse", "left", true);
        if (style == Style::Moving) {
            Sidestep(!isFar);
        }
    }

    /// Steps to one side and then the other, while he is at a foe.
    void Sidestep(bool isAtFoe) {
        sidestepSeconds = isAtFoe ? sidestepSeconds + GlanceSeconds : 0.0f;
        const bool isLeft = std::fmod(sidestepSeconds, 2.0f * SidestepSeconds) < SidestepSeconds;
        Hold("key", "A", isAtFoe && isLeft);
        Hold("key", "D", isAtFoe && !isLeft);
    }

    void Hold(const char* device, const char* name, bool isDown) {
        bool& held = heldDown[std::string(device) + name];
        if (held != isDown) {
            held = isDown;
            Say(device, {name, isDown ? "down" : "up"});
        }
    }

    void Face(Vector3 target) { Face(target, Camera::Main()->GetTransform().Position()); }

    void Face(Vector3 target, Vector3 seenFrom) {
        const float angle = AngleToward(target, seenFrom);
        if (std::abs(angle) > 1.0f) {
            const float share = style == Style::Careless ? CarelessTurnShare : TurnShare;
            Say("mouse", {"look", fmt::format("{:.4f}", angle * share / DegreesPerScreen), "0"});
        }
    }

    Session& session;
    Style style;
    float sidestepSeconds = 0.0f;
    std::map<std::string, bool> heldDown;
    std::map<const Game::Enemy::BaseStatusNPC*, float> healthAtLastGlance;
    float lull = 0.0f;
};

void Brawl(Session& session, const Arguments& words) {
    const Style style = words.Count() > 1 ? *StyleNamed(words[1]) : Style::Steady;
    const Outcome outcome = Brawler(session, style).Fight(ToNumber(words[0]));
    const auto isDown = [](const Ref<Game::Enemy::BaseStatusNPC>& foe) { return foe->IsDead(); };
    const auto isBeaten = [&outcome](const Ref<Game::Enemy::BaseStatusNPC>& foe) {
        return foe->IsDead() || outcome.ranAway.Contains(foe);
    };
    Json& variables = session.Carried().Variables;
    variables["brawl_seconds"] = outcome.seconds;
    variables["brawl_first_blow"] = outcome.firstBlow.value_or(outcome.seconds);
    variables["brawl_longest_lull"] = outcome.longestLull;
    variables["brawl_fallen"] = Hero().Player()->IsDead();
    variables["brawl_health"] = Hero().Player()->Health->Current;
    variables["brawl_foes"] = outcome.mostFoes;
    variables["brawl_gunmen"] = outcome.mostGunmen;
    variables["brawl_closest"] = outcome.closest ? Json(*outcome.closest) : Json();
    variables["brawl_lost_per_second"] = outcome.seconds > 0.0f ? outcome.healthLost / outcome.seconds : 0.0f;
    variables["brawl_felled"] = static_cast<int>(std::ranges::count_if(outcome.everyFoe, isDown));
    variables["brawl_beaten"] = static_cast<int>(std::ranges::count_if(outcome.everyFoe, isBeaten));
}

}  // namespace

bool IsBrawlCommand(const Arguments& words) {
    return AreNumbers({words[0]}) && (words.Count() == 1 || StyleNamed(words[1]));
}

DRIVE_COMMAND("brawl SECONDS [moving|careless]", 1, 2, Brawl, IsBrawlCommand);

}  // namespace Drive
