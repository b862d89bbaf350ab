// A walk by the arrow as a new player makes it: he turns the view, by the mouse, the way that the arrow over the hero
// points and holds W; where a wall stops him he turns along it, to the side the arrow leans, and tries the arrow's way
// again a little later. It reads nothing of the game but where the arrows point and where the hero stands, so how long
// the walk takes is how long a player who trusts the screen walks. A rough walker turns only once the arrow is well
// off the crosshair, and his hand leaves the view a little beside where it pointed: he runs at the crosshair, not at
// the flag, and a flag that stands off that line he passes by and has to turn back to.

#include <cmath>
#include <deque>
#include <optional>

#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/panels/DirectionArrow.h"
#include "game/quest/panels/HoverOverHero.h"
#include "game/quest/panels/NextJobArrow.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr float GlanceSeconds = 0.1f;
constexpr float DegreesPerScreen = 458.0f;  ///< how far a look of one screen turns the view
constexpr int StuckGlances = 5;             ///< he notices that he goes nowhere after so many glances
constexpr float StuckMetres = 1.0f;         ///< on the ground, in that time: a running hero covers some 3 m
constexpr int StartingGlances = 10;         ///< while he turns to the arrow and gathers speed
constexpr float AlongTheWall = 75.0f;       ///< degrees off the arrow's way that he turns along a wall
constexpr float FirstDetourSeconds = 1.5f;  ///< how long he walks along it before he tries the arrow's way again
constexpr float RoughSlack = 18.0f;         ///< degrees off the crosshair that a rough walker lets the arrow be
constexpr float RoughWobble = 12.0f;        ///< degrees beside the arrow's way that his drag leaves the view
constexpr float TurnBack = 135.0f;          ///< a turn of more than this brings him back the way he came

Vector3 Hero() {
    return Game::Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
}

/// Where the screen tells him to go: the marked quest's target, at which its arrow and marker point, or the corner of
/// the way back to its fight that the arrow points at; else where the arrow to the next job points, or that job's start
/// once its "!" is in view; none with nothing to go to.
std::optional<Vector3> WhereTheScreenPoints() {
    const Ref<Game::Quests::GameEventManager> quests = Game::Quests::GameEventManager::Instance();
    if (quests && quests->MarkedQwest) {
        const Ref<Transform> target = quests->MarkedQwest->GetQwestTarget();
        if (target) {
            return target->Position();
        }
        // On the way back to a fight the arrow leads along the streets.
        const Ref<Game::Quests::DirectionArrow> arrow = FindInScene<Game::Quests::DirectionArrow>();
        return arrow && quests->MarkedLead() ? arrow->AimsAt() : std::nullopt;
    }
    const Ref<Game::Quests::NextJobArrow> next = FindInScene<Game::Quests::NextJobArrow>();
    return next && next->AimsAt() ? next->AimsAt() : std::nullopt;
}

/// Whether the walk is over; a path that leads nowhere yet, such as a quest's task before it has begun, is not.
bool Holds(const Arguments& until, const Json& variables) {
    try {
        return Compare(EvaluateStrictly(until[0], variables), until[1], Evaluate(until[2], variables));
    } catch (const std::exception&) {
        return false;
    }
}

class ArrowWalker {
public:
    ArrowWalker(Session& session, bool isRough) : session(session), isRough(isRough) {}

    void Walk(float seconds, const Arguments& until) {
        const Json& variables = session.Carried().Variables;
        float elapsed = 0.0f;
        float walked = 0.0f;
        Vector3 last = Hero();
        bool isThere = false;
        for (; elapsed < seconds; elapsed += GlanceSeconds) {
            if ((isThere = Holds(until, variables))) {
                break;
            }
            const std::optional<Vector3> goal = WhereTheScreenPoints();
            if (goal && Game::Quests::IsPlayInView() && !Screen::IsCursorLocked()) {
                // A dialog or a panel frees the mouse; back at play, he takes it for looking round again.
                Say("key", {"Tab"});
            }
            if (!goal || !Game::Quests::IsPlayInView()) {
                Hold(false);
                session.RunFor(GlanceSeconds);
                continue;
            }
            Steer(*goal);
            Hold(true);
            session.RunFor(GlanceSeconds);
            walked += Vector3::Distance(last.WithY(0.0f), Hero().WithY(0.0f));
            last = Hero();
        }
        Hold(false);
        Json& told = session.Carried().Variables;
        told["arrow_seconds"] = elapsed;
        told["arrow_reached"] = isThere;
        told["arrow_metres"] = walked;
        told["arrow_stopped"] = stops;
        told["arrow_turns"] = turns;
        told["arrow_turned_back"] = turnsBack;
    }

private:
    void Say(std::string_view command, const Arguments& words) { FindCommand(command)->Run(session, words); }

    /// Turns the view the arrow's way, or along the wall that stopped him.
    void Steer(Vector3 goal) {
        const Vector3 feet = Hero();
        trail.push_back(feet);
        if (trail.size() > StuckGlances) {
            trail.pop_front();
        }
        ++glances;
        const Transform& camera = Camera::Main()->GetTransform();
        const Vector3 view = camera.Forward().WithY(0.0f).Normalized();
        const Vector3 toGoal = (goal - feet).WithY(0.0f).Normalized();
        const float arrowAngle = Vector3::SignedAngle(view, toGoal, Vector3::Up);
        const bool isStuck = trail.size() == StuckGlances &&
                             Vector3::Distance(trail.front().WithY(0.0f), trail.back().WithY(0.0f)) < StuckMetres;
        if (isStuck) {
            // Along the wall, to the side that the arrow leans; stopped again on that side, the other way, longer.
            side = detourLeft > 0.0f ? -side : (arrowAngle < 0.0f ? -1.0f : 1.0f);
            detourSeconds = detourLeft > 0.0f ? detourSeconds * 2.0f : FirstDetourSeconds;
            detourLeft = detourSeconds;
            detourHeading = Quaternion::Euler(0.0f, AlongTheWall * side, 0.0f) * toGoal;
            trail.clear();
            // Setting out, he turns on the spot and gathers speed, and a lamp post or a bench he steps round.
            stops += glances > StartingGlances && IsWallAhead(feet, toGoal) ? 1 : 0;
        }
        Vector3 heading = toGoal;
        const bool wasAlongTheWall = alongTheWall;
        alongTheWall = detourLeft > 0.0f;
        if (alongTheWall) {
            detourLeft -= GlanceSeconds;
            heading = detourHeading;
        }
        float angle = Vector3::SignedAngle(view, heading, Vector3::Up);
        if (isRough && detourLeft <= 0.0f) {
            if (std::abs(angle) <= RoughSlack) {
                return;
            }
            angle += RoughWobble * std::sin(static_cast<float>(glances) * 0.23f);
        }
        // Neither the first turn, to the arrow from wherever he stands, nor the one back to it from along a wall is a
        // turn back to a flag that he has passed.
        turnsBack += glances > 1 && !wasAlongTheWall && std::abs(angle) > TurnBack ? 1 : 0;
        turns += std::abs(angle) > RoughSlack ? 1 : 0;
        Say("mouse", {"look", fmt::format("{:.4f}", angle / DegreesPerScreen), "0"});
    }

    static bool IsWallAhead(Vector3 feet, Vector3 heading) {
        static const QueryFilter Walls{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
        constexpr float Reach = 1.5f;  ///< metres from his middle: his body and a stride
        for (const float turn : {-AlongTheWall, 0.0f, AlongTheWall}) {
            const Vector3 way = Quaternion::Euler(0.0f, turn, 0.0f) * heading;
            if (Physics::Raycast({feet + Vector3::Up * 1.2f, way}, Reach, Walls)) {
                return true;
            }
        }
        return false;
    }

    void Hold(bool isDown) {
        if (walking != isDown) {
            walking = isDown;
            Say("key", {"W", isDown ? "down" : "up"});
        }
    }

    Session& session;
    bool isRough;
    std::deque<Vector3> trail;
    bool walking = false;
    float side = 1.0f;
    float detourLeft = 0.0f;
    float detourSeconds = FirstDetourSeconds;
    Vector3 detourHeading;
    bool alongTheWall = false;
    int glances = 0;
    int stops = 0;      ///< times that a block's wall stopped him on the arrow's way
    int turns = 0;      ///< drags by more than a rough walker's slack
    int turnsBack = 0;  ///< of them, those that turned him about
};

void WalkByTheArrow(Session& session, const Arguments& words) {
    const bool isRough = words.size() == 5;
    ArrowWalker(session, isRough).Walk(ToNumber(words[0]), Arguments(words.begin() + (isRough ? 2 : 1), words.end()));
}

bool HasSecondsAndCondition(const Arguments& words) {
    if (words.size() == 5) {
        return AreNumbers({words[0]}) && words[1] == "roughly" && IsComparison(words[3]);
    }
    return words.size() == 4 && AreNumbers({words[0]}) && IsComparison(words[2]);
}

}  // namespace

DRIVE_COMMAND("walk-by-the-arrow SECONDS [roughly] A OP B", 4, 5, WalkByTheArrow, HasSecondsAndCondition);

}  // namespace Drive
