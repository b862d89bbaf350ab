#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/geometry/BoundsTree.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

using Visit = std::tuple<int, int, float>;  ///< cast, item, distance left before the visit

/// A visit that stops some casts at some items, as a hit would, so that the rest of the search is cut short.
float ShortenedAt(int cast, int item, float distance) {
    constexpr int EveryFewItems = 3;
    constexpr float Shortening = 0.6f;
    return (item + cast) % EveryFewItems == 0 ? distance * Shortening : distance;
}

}  // namespace

// Crowded boxes of every size, and casts that lie close together as the wheels of a car do, now and then long enough to
// pass dozens of boxes: one walk for all the casts meets the same items in the same order, with the same distances, as
// a walk for each cast.
TEST(BoundsTreeTest, OneWalkForSeveralCastsVisitsWhatAWalkForEachWould) {
    RandomSource random(7);
    BoundsTree tree;
    std::vector<int> items(600);
    for (int index = 0; index < std::ssize(items); ++index) {
        items[index] = index;
        const Vector3 center{random.Range(-20.0f, 20.0f), random.Range(-2.0f, 2.0f), random.Range(-20.0f, 20.0f)};
        const float size = index % 10 == 0 ? random.Range(3.0f, 12.0f) : random.Range(0.05f, 1.5f);
        tree.Insert({center, Vector3{size, random.Range(0.05f, 1.0f), size}}, &items[index]);
    }
    tree.Balance();

    std::size_t visitCount = 0;
    for (int trial = 0; trial < 50; ++trial) {
        const Vector3 middle{random.Range(-15.0f, 15.0f), random.Range(0.0f, 3.0f), random.Range(-15.0f, 15.0f)};
        std::vector<Cast> casts;
        const float longest = trial % 5 == 0 ? 30.0f : 4.0f;
        for (int wheel = 0; wheel < 4; ++wheel) {
            const Vector3 tilt{random.Range(-0.2f, 0.2f), -1.0f, random.Range(-0.2f, 0.2f)};
            const Vector3 corner{wheel % 2 ? 0.8f : -0.8f, 0.0f, wheel < 2 ? 1.4f : -1.4f};
            casts.push_back({middle + corner, tilt.Normalized(), random.Range(0.5f, longest), trial % 2 ? 0.0f : 0.3f});
        }

        std::vector<Visit> eachAlone;
        for (int index = 0; index < std::ssize(casts); ++index) {
            float distance = casts[index].Distance;
            const Cast& cast = casts[index];
            tree.ForEachAlong(cast.Origin, cast.Direction, cast.Radius, cast.Distance, [&](void* item) {
                const int number = *static_cast<int*>(item);
                eachAlone.emplace_back(index, number, distance);
                return distance = ShortenedAt(index, number, distance);
            });
        }
        std::vector<Visit> together;
        tree.ForEachAlongEach(casts, [&](int index, void* item) {
            const int number = *static_cast<int*>(item);
            together.emplace_back(index, number, casts[index].Distance);
            return ShortenedAt(index, number, casts[index].Distance);
        });

        ASSERT_EQ(together, eachAlone) << "trial " << trial;
        visitCount += together.size();
    }
    EXPECT_GT(visitCount, 100U);
}
