#include <algorithm>

#include "art/city/layout/CityLayout.h"
#include "art/city/plan/CityPlan.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "tests/support/CityWithHero.h"
#include "tests/support/FlatOutline.h"

using namespace Engine;
using namespace Game::Character;

namespace {

/// Stands the hero's foot sensor on the edge of every flat top in the city, with his middle just past it, where his
/// straight probe finds nothing and only the edge holds him, wherever his body has room to stand there.
class LedgesOfTheCity : public CityWithHero {
protected:
    struct Edge {
        Vector3 Point;    ///< on the edge, at the height of the top
        Vector3 Outward;  ///< level, away from the top
    };

    void SetUp() override {
        const SceneObject& hero = LoadCityAndHero();
        walker = &Spawn(R"({"components": {"RigidBody": {"IsKinematic": true}},
            "children": {"Feet": {"layer": "WaterSensor", "components": {
                "SphereCollider": {"IsTrigger": true, "Radius": 0.1}, "SurfaceSensor": {}}}}})");
        foot = &*walker->FindInChildren<SurfaceSensor>();
        TakeFootOf(hero, *foot);
    }

    /// Every couple of metres along the rim of each flat top of a solid piece of the city.
    static List<Edge> EdgesOfTheTops() {
        constexpr float Spacing = 2.0f;
        constexpr float Level = 0.01f;
        List<Edge> edges;
        const auto& layout = dynamic_cast<const Art::CityPlan&>(PlaceBook::OfWorld()).Layout();
        for (const Art::Hull& hull : layout.Hulls) {
            if (hull.Substance != Art::Substance::Building && hull.Substance != Art::Substance::Terrain &&
                hull.Substance != Art::Substance::Fixture) {
                continue;
            }
            const float top = std::ranges::max(hull.Points, {}, &Vector3::y).y;
            List<Vector2> rim;
            for (const Vector3 point : hull.Points) {
                if (point.y > top - Level) {
                    rim.push_back(point.XZ());
                }
            }
            const List<Vector2> outline = FlatOutline(rim);
            for (std::size_t corner = 0; outline.size() >= 3 && corner < outline.size(); ++corner) {
                const Vector2 from = outline[corner];
                const Vector2 to = outline[(corner + 1) % outline.size()];
                const float length = Vector2::Distance(from, to);
                const Vector2 along = (to - from) / std::max(length, 1e-3f);
                const int count = std::max(1, Math::FloorToInt(length / Spacing));
                for (int index = 0; index < count; ++index) {
                    const Vector2 at = from + along * (length * (static_cast<float>(index) + 0.5f) / count);
                    edges.push_back({{at.x, top, at.y}, {along.y, 0.0f, -along.x}});
                }
            }
        }
        return edges;
    }

    /// Where his feet are when he stands with his middle that far past the edge, his body resting on it; nothing when
    /// the probe straight down finds footing anyway or his body has no room there.
    std::optional<Vector3> FeetPast(const Edge& edge, float past) const {
        const float restingHeight = std::sqrt(radius * radius - past * past);
        const Vector3 lowest = edge.Point + edge.Outward * past + Vector3::Up * restingHeight;
        const Vector3 feet = lowest - Vector3::Up * radius;
        const QueryFilter any{foot->SurfaceLayerMask, Triggers::Ignore};
        const Vector3 probe = feet + foot->TransformPositionOffset;
        if (Physics::Raycast({probe, Vector3::Down}, foot->CheckingRayLenght, any)) {
            return std::nullopt;
        }
        // A little thinner than he is, for he rests on the edge.
        const QueryFilter solid{LayerMask::Of({"Terrain", "Building", "SimpleStaticObject"}), Triggers::Ignore};
        const bool hasRoom =
            Physics::OverlapCapsule(lowest, lowest + Vector3::Up * (height - 2.0f * radius), radius - 0.02f, solid)
                .empty();
        return hasRoom && IsFirstMet(edge, probe) ? std::optional<Vector3>(feet) : std::nullopt;
    }

    /// Whether the foot, coming down, meets this edge before anything else and at a slope that it can stand on, as
    /// it did before it looked for room above an edge: what rises steeply beside the edge, or a post's rounded rim,
    /// was never footing.
    bool IsFirstMet(const Edge& edge, Vector3 probe) const {
        constexpr float AtTheTop = 0.02f;
        constexpr float SteepestFooting = 0.3f;
        const std::optional<RayHit> met =
            Physics::SphereCast({probe, Vector3::Down}, foot->FootRadius, foot->CheckingRayLenght - foot->FootRadius,
                                {foot->SurfaceLayerMask, Triggers::Ignore});
        return met && std::abs(met->Point.y - edge.Point.y) < AtTheTop && met->Normal.y > SteepestFooting;
    }

    bool HoldsAFootAt(Vector3 feet) {
        walker->GetTransform().SetPosition(feet);
        RunSteps(1);
        return foot->AboveGround();
    }

    SurfaceSensor* foot = nullptr;

private:
    SceneObject* walker = nullptr;
};

// The foot's edge probe turns down the joint where a wall goes on up flush into a slab; a ledge with room above it,
// on which a body can rest, must still hold him, from a toe's width past it to nearly his radius.
TEST_F(LedgesOfTheCity, EveryLedgeWithRoomAboveItHoldsAFootThatRestsOnIt) {
    const List<Edge> edges = EdgesOfTheTops();
    int tried = 0;
    int dropped = 0;
    for (const Edge& edge : edges) {
        for (const float past : {0.1f, 0.3f}) {
            const std::optional<Vector3> feet = FeetPast(edge, past);
            if (!feet) {
                continue;
            }
            ++tried;
            if (!HoldsAFootAt(*feet)) {
                ++dropped;
                ADD_FAILURE() << "no footing at " << edge.Point.x << ", " << edge.Point.y << ", " << edge.Point.z
                              << " with his middle " << past << " m past the edge";
            }
        }
    }
    EXPECT_GE(tried, 1000);
    EXPECT_EQ(dropped, 0) << "of " << tried;
}

}  // namespace
