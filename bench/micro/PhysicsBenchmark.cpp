// A street of cars and walkers among static boxes, in the engine and, for scale, in bare Bullet.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/World.h"
#include "engine/scene/content/Content.h"

using namespace Engine;

namespace {

constexpr int StaticCount = 3000;
constexpr int CarCount = 20;
constexpr int WalkerCount = 40;
// Run in the constructors of both streets, so that the drop onto the ground and the first contacts
// stay out of the measurement.
constexpr int StepsToSettle = 100;
// At 0.02 s a step this is 8 s: a car covers 80 m and a walker 12.8 m before heading back, so
// neither leaves the ground.
constexpr int StepsBeforeTurningBack = 400;
constexpr float CarSpeed = 10.0f;
constexpr float WalkerSpeed = 1.6f;
constexpr Vector3 GroundSize{900, 1, 900};
constexpr Vector3 BlockSize{5, 10, 5};

// Blocks stand in columns, with a lane and a pavement between each two.
constexpr int Columns = 60;
// Blocks 5 m wide leave 7 m free, from 2.5 to 9.5 m off a column's middle. Walkers at 3.5 and cars
// at 6.5 both fit in there.
constexpr float Pitch = 12.0f;

// Fills a row of 60 before it starts the next, with the columns centred on x = 0. Block 61 is in
// column 1 of row 1: x = (1 - 30) * 12 = -348 and z = 12 - 280 = -268.
Vector3 GridPlace(int index, float offset, float height, float rowPitch) {
    return {static_cast<float>(index % Columns - Columns / 2) * Pitch + offset, height,
            static_cast<float>(index / Columns) * rowPitch - 280.0f};
}

Vector3 BlockPlace(int index) {
    return GridPlace(index, 0.0f, BlockSize.y / 2, Pitch);
}

Vector3 CarPlace(int index) {
    return GridPlace(index, 6.5f, 0.05f, 100.0f);
}

Vector3 WalkerPlace(int index) {
    return GridPlace(index, 3.5f, 0.0f, 100.0f);
}

// Whole-number division makes this a square wave: 1 for steps 0 to 399, -1 for 400 to 799, then 1
// again.
float HeadingAt(int step) {
    return step / StepsBeforeTurningBack % 2 == 0 ? 1.0f : -1.0f;
}

// The sensor is a trigger 8 m long around z = 6, so it covers the way from 2 to 10 m ahead of the
// car's origin. BareStreet repeats the mass, the box and the wheel positions in code, so a change
// here must be made there too, or the two no longer compare.
constexpr const char* CarTemplate = R"({
    "layer": "BigDynamic",
    "components": {
        "RigidBody": {"Mass": 1500, "CenterOfMass": [0, 0.45, 0]},
        "BoxCollider": {"Center": [0, 0.85, 0], "Size": [1.8, 1.1, 4.2]}},
    "children": {
        "Sensor": {"layer": "CollisionSensor", "position": [0, 1, 6],
                   "components": {"BoxCollider": {"IsTrigger": true, "Size": [2, 1, 8]}}},
        "Wheel": {"position": [-0.8, 0.5, 1.35], "components": {"WheelCollider": {}}},
        "Wheel#2": {"position": [0.8, 0.5, 1.35], "components": {"WheelCollider": {}}},
        "Wheel#3": {"position": [-0.8, 0.5, -1.35], "components": {"WheelCollider": {}}},
        "Wheel#4": {"position": [0.8, 0.5, -1.35], "components": {"WheelCollider": {}}}}})";

constexpr const char* WalkerTemplate = R"({
    "layer": "Character",
    "components": {
        "RigidBody": {"Mass": 70, "LockedRotation": "All"},
        "CapsuleCollider": {"Center": [0, 1, 0], "Radius": 0.35, "Material": "physics/Materials#ZeroFriction"}},
    "children": {
        "Sensor": {"layer": "ObstacleSensor", "position": [0, 1, 1], "components": {"BoxCollider": {"IsTrigger": true}}},
        "Eyes": {"layer": "Vision", "components": {"SphereCollider": {"IsTrigger": true, "Radius": 10}}}}})";

// Static blocks plus movers whose forward speed is set anew before each step, so that contacts
// cannot slow them for good and the load stays even. With no crowds only the ground and the blocks
// remain.
class Street {
public:
    explicit Street(int crowds) {
        AddBlock({0, -0.5f, 0}, GroundSize, "Terrain");
        for (int block = 0; block < StaticCount; ++block) {
            Blocks.push_back(AddBlock(BlockPlace(block), BlockSize, "Building"));
        }
        // Both templates are registered under their names before the loads below ask for them.
        Content::Provide("bench/Car", CarTemplate);
        Content::Provide("bench/Walker", WalkerTemplate);
        for (int car = 0; car < CarCount * crowds; ++car) {
            movers.emplace_back(Instantiate(Template::Load("bench/Car"), CarPlace(car), {}).Find<RigidBody>(),
                                CarSpeed);
        }
        for (int walker = 0; walker < WalkerCount * crowds; ++walker) {
            movers.emplace_back(Instantiate(Template::Load("bench/Walker"), WalkerPlace(walker), {}).Find<RigidBody>(),
                                WalkerSpeed);
        }
        for (int step = 0; step < StepsToSettle; ++step) {
            Step();
        }
    }

    /// A whole frame that holds exactly one step.
    void Step() {
        const float heading = HeadingAt(steps++);
        for (const auto& [body, speed] : movers) {
            // Only z is replaced; x and y keep what gravity and collisions have made of them.
            body->SetVelocity(body->Velocity().WithZ(speed * heading));
        }
        world.RunFrame(0.02);
    }

    List<Ref<SceneObject>> Blocks;

private:
    static SceneObject& AddBlock(Vector3 position, Vector3 size, const char* layer) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetLayer(Layers::Index(layer));
        block.GetTransform().SetPosition(position);
        block.Add<BoxCollider>().SetSize(size);
        return block;
    }

    World world;
    List<std::pair<Ref<RigidBody>, float>> movers;
    int steps = 0;
};

/// The same bodies without their triggers, with Bullet's own ray-cast vehicle.
class BareStreet {
public:
    explicit BareStreet(int crowds) {
        world.setGravity({0, -9.81f, 0});
        // Otherwise Bullet recomputes the bounds of every body in each step, the 3000 resting
        // boxes included.
        world.setForceUpdateAllAabbs(false);
        // A mass of 0 makes a body static in Bullet.
        Add(groundShape, 0, {0, -0.5f, 0});
        for (int block = 0; block < StaticCount; ++block) {
            Add(blockShape, 0, BlockPlace(block));
        }
        for (int car = 0; car < CarCount * crowds; ++car) {
            AddCar(CarPlace(car));
        }
        for (int walker = 0; walker < WalkerCount * crowds; ++walker) {
            // A capsule's position is its middle, and this one is 1.3 + 2 * 0.35 = 2 m tall, so
            // raising it by 1 m sets its foot on the ground.
            btRigidBody& body = Add(walkerShape, 70, WalkerPlace(walker) + Vector3::Up);
            // Keeps the capsule upright, as the locked rotation does in the walker's template.
            body.setAngularFactor(0);
            body.setFriction(0);
            movers.emplace_back(&body, WalkerSpeed);
        }
        for (int step = 0; step < StepsToSettle; ++step) {
            Step();
        }
    }

    void Step() {
        const float heading = HeadingAt(steps++);
        for (const auto& [body, speed] : movers) {
            body->setLinearVelocity({body->getLinearVelocity().x(), body->getLinearVelocity().y(), speed * heading});
        }
        // With 0 substeps Bullet advances by exactly the time given, in one step, without saving
        // up a remainder.
        world.stepSimulation(Time::PhysicsStep, 0);
    }

private:
    static btVector3 Native(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

    btRigidBody& Add(btCollisionShape& shape, float mass, Vector3 position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // Must come before the body joins the world, which takes its bounds at that moment. Those
        // of static bodies are not refreshed later, so a block placed afterwards would be looked
        // for at the origin.
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), Native(position)));
        world.addRigidBody(&body);
        return body;
    }

    void AddCar(Vector3 position) {
        btRigidBody& body = Add(carShape, 1500, position + Vector3::Up * 0.85f);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 40;
        btRaycastVehicle& vehicle = vehicles.emplace_back(tuning, &body, &wheelRays);
        // Indices of the axes: x to the right, y up, z forward.
        vehicle.setCoordinateSystem(0, 1, 2);
        for (const float x : {-0.8f, 0.8f}) {
            for (const float z : {-1.35f, 1.35f}) {
                // The wheels start just touching the ground: the body's middle is at 0.05 + 0.85 =
                // 0.9, the suspension hangs from 0.25 below that, and 0.65 is its rest length of
                // 0.3 plus the radius of 0.35. The two at positive z count as front wheels.
                vehicle.addWheel({x, -0.25f, z}, {0, -1, 0}, {-1, 0, 0}, 0.3f, 0.35f, tuning, z > 0);
            }
        }
        world.addAction(&vehicle);
        movers.emplace_back(&body, CarSpeed);
    }

    btBoxShape groundShape{Native(GroundSize / 2)};
    btBoxShape blockShape{Native(BlockSize / 2)};
    btBoxShape carShape{{0.9f, 0.55f, 2.1f}};
    btCapsuleShape walkerShape{0.35f, 1.3f};
    // A deque, because the world, the vehicles and the movers hold pointers to its elements, and
    // growing at the end does not move them.
    std::deque<btRigidBody> bodies;
    std::deque<btRaycastVehicle> vehicles;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the bodies and the parts it is built from, so that it is destroyed before
    // them; its destructor still reaches into both.
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};
    btDefaultVehicleRaycaster wheelRays{&world};
    std::vector<std::pair<btRigidBody*, float>> movers;
    int steps = 0;
};

/// The argument multiplies the 20 cars and 40 walkers. Targets: twice bare Bullet at most, and 4.5 times for 4.
template <class AnyStreet>
void PhysicsStep(benchmark::State& state) {
    AnyStreet street(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        street.Step();
    }
}

/// Switches them off or on by turns, with the step that follows. Target: 1 ms.
void PhysicsSwitch300Colliders(benchmark::State& state) {
    Street street(1);
    bool isOn = true;
    for (auto _ : state) {
        isOn = !isOn;
        // Blocks are stored row by row, so these are the first five rows of 60.
        for (int block = 0; block < 300; ++block) {
            street.Blocks[block]->SetActive(isOn);
        }
        street.Step();
    }
}

void PhysicsRayAcrossTheCity(benchmark::State& state) {
    const Street street(1);
    float yaw = 0.0f;
    for (auto _ : state) {
        // Each ray points another way than the last, so the result is an average over near and far
        // hits. The origin lies in the lane midway between the columns at x = 0 and x = 12,
        // outside any block.
        yaw += 7.0f;
        benchmark::DoNotOptimize(Physics::Raycast({{6, 2, 6}, {Math::Sin(yaw), 0, Math::Cos(yaw)}}, 300));
    }
}

void PhysicsTenFallingRagdolls(benchmark::State& state) {
    // No cars or walkers, so that the ragdolls are the only moving bodies.
    Street street(0);
    List<Ref<RigidBody>> hips;
    for (int ragdoll = 0; ragdoll < 10; ++ragdoll) {
        hips.push_back(Instantiate(Template::Load("templates/characters/Ragdoll"), CarPlace(ragdoll), {})
                           .FindInChildren<RigidBody>());
    }
    constexpr int StepsBetweenThrows = 50;
    int step = 0;
    for (auto _ : state) {
        // Throws them up on the first step and on every fiftieth after it, about once a simulated
        // second, so that they keep falling instead of lying still.
        if (step++ % StepsBetweenThrows == 0) {
            for (const Ref<RigidBody>& body : hips) {
                body->AddForce({0, 200, 0}, ForceMode::Impulse);
            }
        }
        street.Step();
    }
}

}  // namespace

// The argument 0 leaves only the static boxes and shows what they cost by themselves.
BENCHMARK(PhysicsStep<Street>)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStep<BareStreet>)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsSwitch300Colliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsRayAcrossTheCity)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsTenFallingRagdolls)->Unit(benchmark::kMicrosecond);
