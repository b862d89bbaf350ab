#include <algorithm>

#include "art/city/layout/CityLayout.h"
#include "art/city/plan/CityPlan.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/ui/displays/WallPushNotice.h"
#include "tests/support/CityWithHero.h"
#include "tests/support/FlatOutline.h"

using namespace Engine;
using namespace Game::Character;

namespace {

/// Walks every wall of the city's buildings from the street and climbs it as the hero does, with his own wall and
/// ground sensors, his body's shape and his reach at the top, and tells each wall that stops him and why.
class ClimbingTheCity : public CityWithHero {
protected:
    struct Foot {
        Vector3 Position;  ///< on the ground, against the wall
        Vector3 Facing;    ///< level, into the wall
    };

    void SetUp() override {
        const SceneObject& hero = LoadCityAndHero();
        const ClimbingSensors& heroWall = *hero.FindInChildren<ClimbingSensors>(Inactive::Include);
        climber = &Spawn(R"({"components": {"RigidBody": {"IsKinematic": true}, "ClimbingSensors": {
                "TopPoint": "Top", "BottomPoint": "Bottom", "playerTransform": ""}},
            "children": {"Top": {}, "Bottom": {}, "Feet": {"layer": "WaterSensor", "components": {
                "SphereCollider": {"IsTrigger": true, "Radius": 0.1}, "SurfaceSensor": {}}}}})");
        wall = &*climber->Find<ClimbingSensors>();
        wall->RaycastLength = heroWall.RaycastLength;
        wall->HookLayerMask = heroWall.HookLayerMask;
        wall->maxNoWallTick = heroWall.maxNoWallTick;
        wall->TopPoint->SetLocalPosition(heroWall.TopPoint->LocalPosition());
        wall->BottomPoint->SetLocalPosition(heroWall.BottomPoint->LocalPosition());
        foot = &*climber->FindInChildren<SurfaceSensor>();
        TakeFootOf(hero, *foot);
        topStep = heroWall.TopPoint->LocalPosition() + Vector3::Forward / 1.5f;
        hookLayers = heroWall.HookLayerMask;
        climbDot = hero.FindInChildren<AnimationController>(Inactive::Include)->climbDotParameter;
    }

    /// The feet before each few metres of every wall of a building that stands on the ground and is taller than a
    /// vault, where there is room to stand: walls that meet another building's are no wall to climb.
    List<Foot> FeetBeforeTheWalls() const {
        constexpr float Spacing = 6.0f;
        constexpr float KeptFromCorners = 1.0f;
        List<Foot> feet;
        const auto& layout = dynamic_cast<const Art::CityPlan&>(PlaceBook::OfWorld()).Layout();
        for (const Art::Hull& hull : layout.Hulls) {
            Bounds bounds{hull.Points[0], Vector3::Zero};
            for (const Vector3 point : hull.Points) {
                bounds.Include(point);
            }
            if (hull.Substance != Art::Substance::Building || hull.SeeThrough || bounds.Min().y > 0.5f ||
                bounds.Max().y < 3.5f) {
                continue;
            }
            const List<Vector2> outline = Outline(hull.Points);
            for (std::size_t corner = 0; corner < outline.size(); ++corner) {
                const Vector2 from = outline[corner];
                const Vector2 to = outline[(corner + 1) % outline.size()];
                const float length = Vector2::Distance(from, to);
                if (length < 2.0f * KeptFromCorners + 0.5f) {
                    continue;
                }
                const Vector2 along = (to - from) / length;
                const Vector2 out{along.y, -along.x};
                const int count = std::max(1, Math::FloorToInt((length - 2.0f * KeptFromCorners) / Spacing));
                for (int index = 0; index < count; ++index) {
                    const float at = length * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
                    const Vector2 place = from + along * at + out * radius;
                    const std::optional<Vector3> ground = StandingRoomAt(place);
                    if (ground && !IsUnderItsCeiling(*ground, bounds.Max().y)) {
                        feet.push_back({*ground, Vector3{-out.x, 0.0f, -out.y}});
                    }
                }
            }
        }
        return feet;
    }

    /// Why he cannot climb from there to the top, or nothing.
    std::optional<std::string> ClimbFrom(const Foot& start) {
        constexpr float Rise = 0.1f;        // metres from one look to the next
        constexpr float JumpHeight = 0.8f;  // where a jump at the wall has taken his feet when he takes hold
        climber->GetTransform().SetRotation(Quaternion::LookRotation(start.Facing));
        Vector3 position = start.Position + Vector3::Up * JumpHeight;
        for (int look = 0; look < 2000; ++look, position += Vector3::Up * Rise) {
            if (const List<Ref<Collider>> blockers = InTheWay(position); !blockers.empty()) {
                const Bounds what = blockers[0]->WorldBounds();
                return fmt::format("something above stops him {:.1f} m up: a {} from {:.1f} to {:.1f} m high",
                                   position.y - start.Position.y, blockers[0]->GetObject().Name(), what.Min().y,
                                   what.Max().y);
            }
            climber->GetTransform().SetPosition(position);
            RunSteps(1);
            const ClimbingSensors::Reading reading = wall->CheckWall();
            if (reading.ShouldClimbToTop) {
                const Vector3 over = climber->GetTransform().TransformPoint(topStep);
                return IsFree(over + Vector3::Up * 0.05f) ? std::nullopt
                                                          : std::optional<std::string>("no room for him at the top");
            }
            if (!reading.HasWall) {
                return fmt::format("his hands lose the wall {:.1f} m up", position.y - start.Position.y);
            }
            if (foot->AboveGround()) {
                // A ledge on the way holds him, and he leaps on from it; what is no ledge leaves him stuck in the air.
                const Vector3 onIt = position.WithY(foot->CurrGroundSurfaceHeight()) + start.Facing * 0.4f;
                if (!IsFree(onIt + Vector3::Up * 0.05f)) {
                    return fmt::format("he stands in the air on no ledge {:.1f} m up", position.y - start.Position.y);
                }
                position.y = foot->CurrGroundSurfaceHeight() + JumpHeight - Rise;
            }
        }
        return "the wall has no top";
    }

private:
    static List<Vector2> Outline(const List<Vector3>& points) {
        List<Vector2> flat;
        for (const Vector3 point : points) {
            flat.push_back(point.XZ());
        }
        return FlatOutline(std::move(flat));
    }

    std::optional<Vector3> StandingRoomAt(Vector2 place) const {
        const QueryFilter ground{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
        const std::optional<RayHit> below = Physics::Raycast({AtHeight(place, 3.0f), Vector3::Down}, 4.0f, ground);
        if (!below || below->Point.y > 0.5f || !IsFree(below->Point + Vector3::Up * 0.05f)) {
            return std::nullopt;
        }
        return below->Point;
    }

    /// A wall inside a room, such as the garage's, ends at the ceiling that it holds up: there is nothing to climb to.
    static bool IsUnderItsCeiling(Vector3 feet, float top) {
        constexpr float Joint = 0.1f;
        const QueryFilter solid{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
        const std::optional<RayHit> ceiling = Physics::Raycast({feet + Vector3::Up * 0.1f, Vector3::Up}, top, solid);
        return ceiling && std::abs(ceiling->Point.y - top) < Joint;
    }

    static Vector3 AtHeight(Vector2 place, float y) { return {place.x, y, place.y}; }

    bool IsFree(Vector3 feet) const { return InTheWay(feet).empty(); }

    List<Ref<Collider>> InTheWay(Vector3 feet) const {
        const QueryFilter solid{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"}), Triggers::Ignore};
        // A little thinner than he is, for he touches the wall that he climbs.
        const float touching = radius - 0.02f;
        return Physics::OverlapCapsule(feet + Vector3::Up * radius, feet + Vector3::Up * (height - radius), touching,
                                       solid);
    }

protected:
    LayerMask hookLayers;
    float climbDot = 0.0f;

private:
    SceneObject* climber = nullptr;
    ClimbingSensors* wall = nullptr;
    SurfaceSensor* foot = nullptr;
    Vector3 topStep;
};

TEST_F(ClimbingTheCity, EveryWallOfEveryBuildingCanBeClimbedFromTheStreet) {
    const List<Foot> feet = FeetBeforeTheWalls();
    EXPECT_GE(feet.size(), 1000u);
    int stopped = 0;
    for (const Foot& start : feet) {
        if (const std::optional<std::string> why = ClimbFrom(start)) {
            ++stopped;
            ADD_FAILURE() << "at " << start.Position.x << ", " << start.Position.z << " facing " << start.Facing.x
                          << ", " << start.Facing.z << ": " << *why;
        }
    }
    EXPECT_EQ(stopped, 0) << "of " << feet.size();
}

/// A hero who pushes on foot at any of those walls is told that a jump takes hold of it: what his chest meets, at the
/// reach of the HUD's notice, is a wall on a layer that his hands hold, and not some shop front's trim, awning or pane
/// in front of it, or a gap behind which the wall stands out of reach.
TEST_F(ClimbingTheCity, EveryWallOfEveryBuildingIsToldOfAsClimbableToAHeroPushingAtIt) {
    using Game::UI::WallPushNotice;
    SceneObject& hud = Template::Load("ui/hud/Hud");
    float reach = 0.0f;
    for (const Ref<WallPushNotice>& notice : hud.FindAllInChildren<WallPushNotice>(Inactive::Include)) {
        if (notice->Shows == WallPushNotice::Situation::ClimbableAhead) {
            reach = notice->Reach;
        }
    }
    ASSERT_GT(reach, 0.0f);
    const List<Foot> feet = FeetBeforeTheWalls();
    EXPECT_GE(feet.size(), 1000u);
    int untold = 0;
    for (const Foot& start : feet) {
        const std::optional<WallPushNotice::WallBefore> wall =
            WallPushNotice::WallBeforeHim(start.Position, start.Facing, reach, hookLayers, climbDot);
        if (!wall || wall->Said != WallPushNotice::Situation::ClimbableAhead) {
            ++untold;
            ADD_FAILURE() << "at " << start.Position.x << ", " << start.Position.z << " facing " << start.Facing.x
                          << ", " << start.Facing.z << ": " << (wall ? "told it cannot be climbed" : "told nothing");
        }
    }
    EXPECT_EQ(untold, 0) << "of " << feet.size();
}

}  // namespace
