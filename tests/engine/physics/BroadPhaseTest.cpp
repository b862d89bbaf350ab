#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/geometry/Proximity.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"
#include "engine/physics/simulation/Simulation.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

constexpr int BodyCount = 6;
constexpr int FixtureCount = 60;
constexpr int HiddenLayer = 3;  ///< does not meet layer 2
constexpr float Reach = 12.0f;

bool ArePaired(const Fixture& first, const Fixture& second) {
    return std::ranges::any_of(first.Pairs, [&](const Pair* pair) { return &pair->OtherThan(first) == &second; });
}

std::string Named(const Fixture& fixture) {
    return "fixture " + std::to_string(fixture.Number) + (fixture.Holder ? " moving" : " still") +
           (fixture.IsTrigger ? " trigger" : " solid") + " on layer " + std::to_string(fixture.Layer);
}

/// A crowd of fixtures of every kind, changed at random as a game would change its colliders.
class BroadPhaseTest : public testing::Test {
protected:
    BroadPhaseTest() {
        BroadPhase& space = simulation.Space();
        space.LayersMet[2] &= ~(1u << HiddenLayer);
        space.LayersMet[HiddenLayer] &= ~(1u << 2);
        for (Body& body : bodies) {
            body.UsesGravity = false;
            body.Frame.Position = RandomPlace();
            simulation.Add(body);
        }
        for (int index = 0; index < FixtureCount; ++index) {
            fixtures.push_back(std::make_unique<Fixture>());
            fixtures.back()->Number = index + 1;
            placements.emplace_back();
            // The first few keep each body solid, so that it has a mass to move with.
            Replace(index, index < BodyCount ? Placement{Shape::Sphere({}, 0.5f), &bodies[index]} : RandomPlacement());
        }
    }

    Vector3 RandomPlace() {
        return {random.Range(-Reach, Reach), random.Range(0.0f, 4.0f), random.Range(-Reach, Reach)};
    }

    /// Now and then a slab of street far wider than the rest, or a fixture on a layer that some others do not meet.
    Placement RandomPlacement() {
        Placement placement;
        if (random.Chance(0.1f)) {
            const Vector3 half{random.Range(40.0f, 150.0f), 0.25f, random.Range(2.0f, 150.0f)};
            placement.Form = Shape::Box({RandomPlace(), Quaternion::Identity}, half);
        } else {
            placement.Holder = random.Chance(0.6f) ? &bodies[random.Range(0, BodyCount)] : nullptr;
            const Vector3 center = placement.Holder ? Vector3{random.Range(-1.0f, 1.0f), 0.0f, 0.0f} : RandomPlace();
            placement.Form = random.Chance(0.5f)
                                 ? Shape::Sphere(center, random.Range(0.2f, 2.0f))
                                 : Shape::Box({center, Quaternion::Identity}, Vector3::One * random.Range(0.2f, 3.0f));
        }
        placement.IsTrigger = random.Chance(0.3f);
        placement.Layer = random.Range(0, HiddenLayer + 1);
        return placement;
    }

    void Replace(int index, const Placement& placement) {
        placements[index] = placement;
        simulation.Place(*fixtures[index], placement);
    }

    void Meddle() {
        const int index = random.Range(BodyCount, FixtureCount);
        Body& body = bodies[random.Range(0, BodyCount)];
        switch (random.Range(0, 6)) {
            case 0:
                Replace(index, RandomPlacement());
                break;
            case 1: {
                Placement switched = placements[index];
                switched.IsTrigger = !switched.IsTrigger;
                Replace(index, switched);
                break;
            }
            case 2:
                simulation.Disable(*fixtures[index]);
                break;
            case 3:
                body.Frame.Position = RandomPlace();
                for (int each = 0; each < FixtureCount; ++each) {
                    if (fixtures[each]->IsEnabled && placements[each].Holder == &body) {
                        simulation.Place(*fixtures[each], placements[each]);
                    }
                }
                break;
            case 4:
                body.IsKinematic = random.Chance(0.3f);
                simulation.Reconsider(body);
                break;
            default:
                // Some come to rest and fall asleep.
                body.Velocity = random.Chance(0.5f) ? Vector3::Zero : (RandomPlace() - body.Frame.Position) * 0.5f;
                simulation.Wake(body);
        }
    }

    void Round() {
        for (int change = 0; change < 4; ++change) {
            Meddle();
        }
        simulation.Step(0.02f);
        simulation.TestTriggers();
        simulation.Events().clear();
    }

    /// A cast from somewhere in the crowd, or from inside the fixture, short enough now and then to stay in its room.
    Cast RandomCast(const Fixture* from = nullptr) {
        Vector3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        direction = direction.LengthSquared() > 0.01f ? direction.Normalized() : Vector3::Up;
        const Vector3 origin = from ? from->Box.Center : RandomPlace();
        return {origin, direction, random.Range(0.0f, from ? 1.0f : 20.0f), random.Range(0.0f, 0.3f)};
    }

    RandomSource random{11};
    Simulation simulation;
    std::array<Body, BodyCount> bodies;
    std::vector<std::unique_ptr<Fixture>> fixtures;
    std::vector<Placement> placements;
};

}  // namespace

// Whatever was moved, put to sleep, switched between sensor and solid, widened, put on another layer or switched off,
// the pairs are exactly those of every two fixtures whose rooms overlap and that may meet: none lost, none stale.
TEST_F(BroadPhaseTest, PairsAreThoseThatALookAtEveryTwoFixturesFinds) {
    const BroadPhase& space = simulation.Space();
    for (int round = 0; round < 300; ++round) {
        Round();
        for (const auto& first : fixtures) {
            for (const auto& second : fixtures) {
                if (first->Number < second->Number) {
                    const bool isExpected = first->IsEnabled && second->IsEnabled &&
                                            first->Room.Overlaps(second->Room) && space.MayMeet(*first, *second);
                    ASSERT_EQ(ArePaired(*first, *second), isExpected)
                        << Named(*first) << " and " << Named(*second) << " in round " << round;
                }
            }
        }
    }
}

// A search passes over no enabled fixture that its filter lets through and whose room it meets, in whichever tree that
// fixture lies; and a sweep that the broad phase says its pairs cover finds among them every solid that it may meet.
TEST_F(BroadPhaseTest, SearchesAndCoveredSweepsMissNothingThatTheyMayMeet) {
    const BroadPhase& space = simulation.Space();
    int coveredSweeps = 0;
    for (int round = 0; round < 300; ++round) {
        Round();
        const FixtureFilter filter{random.NextBits() | 1u, random.Chance(0.5f)};
        const Cast cast = RandomCast();
        const Bounds region{RandomPlace(), Vector3::One * random.Range(0.0f, 10.0f)};
        std::vector<const Fixture*> along;
        std::vector<const Fixture*> within;
        space.ForEachAlong(cast, filter, [&](const Fixture& fixture) {
            along.push_back(&fixture);
            return cast.Distance;
        });
        space.ForEachIn(region, filter, [&](const Fixture& fixture) { within.push_back(&fixture); });
        for (const auto& fixture : fixtures) {
            const bool passes = fixture->IsEnabled && (filter.Layers >> fixture->Layer & 1) != 0 &&
                                (filter.WithTriggers || !fixture->IsTrigger);
            if (passes && BoundsTree::Meets(cast, fixture->Room)) {
                ASSERT_THAT(along, testing::Contains(fixture.get())) << Named(*fixture) << " in round " << round;
            }
            if (passes && region.Overlaps(fixture->Room)) {
                ASSERT_THAT(within, testing::Contains(fixture.get())) << Named(*fixture) << " in round " << round;
            }
        }

        for (const auto& moving : fixtures) {
            const Cast sweep = RandomCast(moving.get());
            if (!moving->Holder || !moving->IsSolid() || !space.PairsCover(*moving, sweep)) {
                continue;
            }
            ++coveredSweeps;
            for (const auto& other : fixtures) {
                if (other->IsSolid() && space.MayMeet(*moving, *other) && BoundsTree::Meets(sweep, other->Room)) {
                    ASSERT_TRUE(ArePaired(*moving, *other))
                        << Named(*moving) << " sweeps past " << Named(*other) << " in round " << round;
                }
            }
        }
    }
    // Else the last check above would have shown nothing.
    EXPECT_GT(coveredSweeps, 300);
}

// A sensor creeps and turns through a row of turned blocks, two millimetres a step, as a car's does in a jam, and now
// and then grows longer or shorter: at every step it touches exactly what it overlaps, enters and leaves as that
// changes, and stays in all that it touches.
TEST(TriggerPairsTest, TouchWhatTheyOverlapThroughSmallMoves) {
    Simulation simulation;
    Body body;
    body.UsesGravity = false;
    simulation.Add(body);
    std::vector<std::unique_ptr<Fixture>> blocks;
    for (int index = 0; index < 5; ++index) {
        blocks.push_back(std::make_unique<Fixture>());
        blocks.back()->Number = index + 1;
        const Pose pose{{1.5f * static_cast<float>(index), 0.3f * static_cast<float>(index % 2), 0.0f},
                        Quaternion::Euler(10.0f * static_cast<float>(index), 25.0f * static_cast<float>(index), 0.0f)};
        simulation.Place(*blocks.back(), {Shape::Box(pose, {0.3f, 0.5f, 0.4f})});
    }
    Fixture sensor;
    sensor.Number = 10;
    Placement placement{Shape::Box({}, {0.2f, 0.4f, 0.6f}), &body, 0, true};
    std::map<const Pair*, bool> wasTouching;
    for (int step = 0; step < 3500; ++step) {
        body.Frame.Position = {-1.0f + 0.002f * static_cast<float>(step), 0.1f, 0.0f};
        body.Frame.Rotation = Quaternion::Euler(0.0f, 0.05f * static_cast<float>(step), 0.0f);
        if (step % 250 == 0) {
            placement.Form.HalfSize.z = step % 500 == 0 ? 0.6f : 0.3f;
        }
        simulation.Place(sensor, placement);
        simulation.TestTriggers();
        std::array<int, 3> expectedEvents{};
        for (const std::unique_ptr<Pair>& pair : simulation.Space().TriggerPairs()) {
            const bool overlaps = Overlaps(pair->First->Form, pair->Second->Form);
            ASSERT_EQ(pair->IsTouching, overlaps) << "block " << pair->OtherThan(sensor).Number << " at step " << step;
            if (overlaps != wasTouching[pair.get()]) {
                ++expectedEvents[static_cast<std::size_t>(overlaps ? TouchPhase::Begin : TouchPhase::End)];
            }
            expectedEvents[static_cast<std::size_t>(TouchPhase::Stay)] += overlaps ? 1 : 0;
            wasTouching[pair.get()] = overlaps;
        }
        std::array<int, 3> events{};
        for (const TouchEvent& event : simulation.Events()) {
            ++events[static_cast<std::size_t>(event.Phase)];
        }
        ASSERT_EQ(events, expectedEvents) << "at step " << step;
        simulation.Events().clear();
    }
}

// A sensor deep inside a block keeps its answer through small moves, but every change that the leeway does not cover
// still shows at once: the block switched off and on, the block or the sensor resized, the body carried off and back,
// a second sensor added inside the block. At every step the events are those of a full test of every pair, but for
// a side switched off, which leaves without an exit.
TEST(TriggerPairsTest, ChangesBeyondTheLeewayAreSeenAtOnce) {
    Simulation simulation;
    Body body;
    body.UsesGravity = false;
    simulation.Add(body);
    std::array<Fixture, 2> blocks;
    const std::array blockForms{Shape::Box({}, Vector3::One),
                                Shape::Box({{0, 0, 2.0f}, Quaternion::Identity}, Vector3::One * 0.5f)};
    std::array<Shape, 2> blockShapes = blockForms;
    std::array<bool, 2> blockOn{true, true};
    std::array<Fixture, 2> sensors;
    std::array<Placement, 2> sensorPlacements{
        Placement{Shape::Box({}, {0.2f, 0.2f, 0.2f}), &body, 0, true},
        Placement{Shape::Box({{-0.4f, 0, 0}, Quaternion::Identity}, {0.2f, 0.2f, 0.2f}), &body, 0, true}};
    std::array<bool, 2> sensorOn{true, false};
    for (int index = 0; index < 2; ++index) {
        blocks[index].Number = index + 1;
        sensors[index].Number = index + 10;
    }
    std::map<std::pair<int, int>, bool> wasTouching;
    const auto step = [&](const std::string& change) {
        for (int index = 0; index < 2; ++index) {
            if (blockOn[index]) {
                simulation.Place(blocks[index], {blockShapes[index]});
            } else if (blocks[index].IsEnabled) {
                simulation.Disable(blocks[index]);
            }
            if (sensorOn[index]) {
                simulation.Place(sensors[index], sensorPlacements[index]);
            }
        }
        simulation.TestTriggers();
        std::array<int, 3> expected{};
        for (int sensor = 0; sensor < 2; ++sensor) {
            for (int block = 0; block < 2; ++block) {
                bool& was = wasTouching[{sensor, block}];
                if (!sensorOn[sensor] || !blockOn[block]) {
                    was = false;  // switching a side off ends the overlap without an exit
                    continue;
                }
                const bool overlaps = Overlaps(sensors[sensor].Form, blocks[block].Form);
                if (overlaps != was) {
                    ++expected[static_cast<std::size_t>(overlaps ? TouchPhase::Begin : TouchPhase::End)];
                }
                expected[static_cast<std::size_t>(TouchPhase::Stay)] += overlaps ? 1 : 0;
                was = overlaps;
            }
        }
        std::array<int, 3> events{};
        for (const TouchEvent& event : simulation.Events()) {
            ++events[static_cast<std::size_t>(event.Phase)];
        }
        simulation.Events().clear();
        EXPECT_EQ(events, expected) << change;
    };
    const auto creep = [&](Vector3 to) {
        body.Frame.Position = to;
        step("creeping to " + std::to_string(to.x));
    };
    creep({0.6f, 0, 0});
    creep({0.601f, 0, 0});

    blockOn[0] = false;
    step("block switched off");
    creep({0.602f, 0, 0});
    blockOn[0] = true;
    step("block switched on");
    creep({0.603f, 0, 0});

    blockShapes[0].HalfSize = Vector3::One * 0.3f;
    step("block shrunk away from the sensor");
    blockShapes[0] = blockForms[0];
    step("block grown back");

    body.Frame.Position = {30.0f, 0, 0};
    step("body carried off");
    body.Frame.Position = {0.604f, 0, 0};
    step("body carried back");

    sensorPlacements[0].Form.HalfSize = {0.2f, 0.2f, 1.7f};
    step("sensor grown into the second block");
    sensorPlacements[0].Form.HalfSize = {0.2f, 0.2f, 0.2f};
    step("sensor shrunk back");

    sensorOn[1] = true;
    step("second sensor added inside the block");
    creep({0.605f, 0, 0});
}
