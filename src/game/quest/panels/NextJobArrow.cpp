#include "game/quest/panels/NextJobArrow.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestStart.h"
#include "game/quest/Target.h"
#include "game/quest/panels/HoverOverHero.h"
#include "game/quest/panels/QuestStatusLine.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

void NextJobArrow::Describe(TypeBuilder<NextJobArrow>& type) {
    type.Field("Shift", &NextJobArrow::Shift);
    type.Field("AnimSpeed", &NextJobArrow::AnimSpeed);
    type.Field("ComesBackAfter", &NextJobArrow::ComesBackAfter);
    type.Field("Model", &NextJobArrow::Model);
    type.Field("WayEvery", &NextJobArrow::WayEvery);
    type.Field("CornerPassed", &NextJobArrow::CornerPassed);
    type.Field("CornerRoom", &NextJobArrow::CornerRoom);
    type.Property("IsPointing", &NextJobArrow::IsPointing);
    type.Property("Way", &NextJobArrow::Way);
}
REGISTER_CLASS(NextJobArrow);

void NextJobArrow::OnStart() {
    standingShift = Shift + Character::PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset();
}

void NextJobArrow::OnPhysicsStep() {
    const NextJob next = FindNextJob(*GameEventManager::Instance());
    outOfViewSeconds = next.Quest && !IsStartInView(next.Quest) ? outOfViewSeconds + Time::Delta() : 0.0f;
    isPointing = next.Quest && outOfViewSeconds >= ComesBackAfter;
    aim.reset();
    if (next.Quest) {
        aim = isPointing ? NextCorner(next.Quest->StartPosition) : next.Quest->StartPosition;
    }
    ShowModel();
    if (isPointing) {
        HoverAndPoint(GetTransform(), {Shift, standingShift, AmpValue, AnimSpeed}, *aim, animValue);
    }
}

Vector3 NextJobArrow::NextCorner(Vector3 start) {
    const Vector3 hero = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    wayAge += Time::Delta();
    if (wayAge >= WayEvery || !(wayTo == start)) {
        // Only a way that reaches the start is followed: from a roof, an island of its own, there is none, and the
        // player comes down where he likes.
        const NavigationPath found = Navigation::FindPath(hero, start, MaskOf(NavigationArea::Ground));
        way = found.Status == PathStatus::Complete ? found.Corners : List<Vector3>();
        for (int corner = 1; corner + 1 < way.Count(); ++corner) {
            way[corner] = AwayFromTheWalls(way[corner]);
        }
        wayTo = start;
        wayAge = 0.0f;
    }
    // The first corner is where he stands; the last is the start.
    for (int corner = 1; corner + 1 < way.Count(); ++corner) {
        if (Vector3::Distance(way[corner].WithY(0.0f), hero.WithY(0.0f)) > CornerPassed) {
            return way[corner];
        }
    }
    return start;
}

Vector3 NextJobArrow::AwayFromTheWalls(Vector3 corner) const {
    // The walkers' way turns a body's width from the corners of the blocks and runs as near along their walls.
    static const QueryFilter Walls{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
    constexpr int Looks = 8;
    const Vector3 body = corner + Vector3::Up * 1.2f;
    Vector3 push;
    for (int look = 0; look < Looks; ++look) {
        const Vector3 towards =
            Quaternion::Euler(0.0f, 360.0f * static_cast<float>(look) / Looks, 0.0f) * Vector3::Forward;
        if (const std::optional<RayHit> wall = Physics::Raycast({body, towards}, CornerRoom, Walls)) {
            push -= towards * (CornerRoom - wall->Distance);
        }
    }
    if (push.Length() < 0.1f) {
        return corner;
    }
    // Out into the street, but not into the wall of the block across a lane.
    const Vector3 out = push.Normalized() * std::min(push.Length(), CornerRoom);
    return Physics::Linecast(body, body + out + out.Normalized() * BodyRadius, Walls) ? corner : corner + out;
}

void NextJobArrow::OnFrame() {
    ShowModel();
}

void NextJobArrow::ShowModel() {
    // A fighter's bar over his head stands where the arrow hovers, and the player looks at the fight, not the way on.
    ShowHoveringArrow(*Model, isPointing && !IsHeroInAFight());
}

bool NextJobArrow::IsStartInView(const Ref<Qwest>& quest) {
    const Ref<QwestStart> found = Quests::StartOf(*quest);
    return found && found->target && found->target->IsInView();
}

}  // namespace Game::Quests
