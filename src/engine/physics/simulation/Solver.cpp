#include "engine/physics/simulation/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <optional>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Pair.h"

namespace Engine::Physics {

namespace {

using Constraint = btGeneric6DofSpring2Constraint;

constexpr int FirstAngularAxis = 3;

btContactSolverInfo SettingsFor(const Island& island, float step) {
    constexpr int ContactIterations = 10;
    // Enough to hold a ragdoll together even when it is yanked hard; a street fight leaves a dozen of them lying, and
    // more would be the bulk of its step.
    constexpr int LinkIterations = 12;
    btContactSolverInfo settings;
    settings.m_timeStep = step;
    settings.m_numIterations = island.Links.empty() ? ContactIterations : LinkIterations;
    settings.m_leastSquaresResidualThreshold = 1e-7f;
    // Every overlap is eased apart by position alone, so that none of them turns into a jump.
    settings.m_splitImpulsePenetrationThreshold = 0.0f;
    settings.m_erp2 = 0.4f;
    settings.m_restitutionVelocityThreshold = 1.0f;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return settings;
}

Pose CenterFrame(const Body& body) {
    return {body.Center(), body.Frame.Rotation};
}

void Load(btRigidBody& proxy, const Body& body) {
    proxy.setMassProps(body.Mass, btVector3(0.0f, 0.0f, 0.0f));
    proxy.setInvInertiaDiagLocal(ToBullet(body.InverseInertia()));
    proxy.setLinearVelocity(ToBullet(body.Velocity));
    proxy.setAngularVelocity(ToBullet(body.AngularVelocity));
    proxy.setCenterOfMassTransform(ToBullet(CenterFrame(body)));
}

void Store(const btRigidBody& proxy, Body& body) {
    body.Velocity = FromBullet(proxy.getLinearVelocity());
    body.AngularVelocity = FromBullet(proxy.getAngularVelocity());
    if (!(proxy.getWorldTransform() == proxy.getInterpolationWorldTransform())) {
        const Pose eased = FromBullet(proxy.getWorldTransform());
        if (body.FreeAxes != Vector3::Zero) {
            body.Frame.Rotation = eased.Rotation;
        }
        body.Frame.Position = eased.Position - body.Frame.Rotation * body.LocalCenter;
    }
}

/// A link's frame as seen from the solver's stand-in for the body, which for all but dynamic bodies is the world.
btTransform FrameInProxy(const Body* body, const Pose& frame) {
    if (body && body->IsDynamic()) {
        return ToBullet(Pose{frame.Position - body->LocalCenter, frame.Rotation});
    }
    return ToBullet(body ? body->Frame * frame : frame);
}

/// Spring, damper and friction become one motor that has their strength and cannot overshoot within a step.
/// Bullet's own springs stay stable by weakening themselves to the lighter body, and could not hold up a torso.
void Drive(Constraint& constraint, int axis, const Freedom& freedom, float step) {
    const float resistance = freedom.Damper + freedom.Spring * step;
    if (freedom.IsLocked() || (resistance <= 0.0f && freedom.Friction <= 0.0f)) {
        return;
    }
    const float pull = freedom.Spring * btNormalizeAngle(freedom.Target - constraint.getAngle(axis));
    const btVector3 turning =
        constraint.getRigidBodyA().getAngularVelocity() - constraint.getRigidBodyB().getAngularVelocity();
    const float strength = std::abs(pull) + freedom.Damper * std::abs(turning.dot(constraint.getAxis(axis)));
    const int index = FirstAngularAxis + axis;
    constraint.enableMotor(index, true);
    constraint.setTargetVelocity(index, resistance > 0.0f ? pull / resistance : 0.0f);
    constraint.setMaxMotorForce(index, std::min(strength, freedom.MostTorque) + freedom.Friction);
}

void Configure(Constraint& constraint, const Link& link, float step) {
    for (int axis = 0; axis < 3; ++axis) {
        constraint.setLimitReversed(axis, link.Sliding[axis].Low, link.Sliding[axis].High);
        constraint.setLimit(FirstAngularAxis + axis, link.Turning[axis].Low, link.Turning[axis].High);
        Drive(constraint, axis, link.Turning[axis], step);
    }
    constraint.calculateTransforms();
}

/// Whether a body is so much heavier than a loose one that the loose one cannot bear it up, as a loose bench cannot
/// bear up a car: pushed between the car and a post, its top was a ramp that the car rode up and over a row of
/// bollards.
bool Outweighs(const Body* heavy, const Body* loose) {
    constexpr float BearsUpToTimesItsMass = 10.0f;
    return heavy && loose && !loose->BearsWeight && heavy->IsDynamic() && loose->IsDynamic() &&
           heavy->Mass > BearsUpToTimesItsMass * loose->Mass;
}

/// Leaves out the pushes with which a loose body would bear up one that outweighs it many times, and turns flat those
/// that would barely lift it: the loose one is shoved aside, and whatever lies under the heavy one neither lifts it
/// nor stands up as a wall against its wheels' pull. Nor does it grip the heavy one, which it would hold still once
/// pressed into the ground.
void KeepDown(btPersistentManifold& manifold, const Body* first, const Body* second) {
    // The normal points from the second body to the first, which it pushes along it.
    const float heavierSide = Outweighs(first, second) ? 1.0f : Outweighs(second, first) ? -1.0f : 0.0f;
    if (heavierSide == 0.0f) {
        return;
    }
    constexpr float SteepestFlattened = 0.2f;  ///< the sine of the slope of a push that is turned flat
    for (int index = manifold.getNumContacts() - 1; index >= 0; --index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        point.m_combinedFriction = 0.0f;
        const float lift = point.m_normalWorldOnB.y() * heavierSide;
        if (lift > SteepestFlattened) {
            manifold.removeContactPoint(index);
        } else if (lift > 0.0f) {
            point.m_normalWorldOnB =
                btVector3(point.m_normalWorldOnB.x(), 0.0f, point.m_normalWorldOnB.z()).normalized();
        }
    }
}

bool IsAwakeWalker(const Body* body) {
    return body && body->Walks && body->IsDynamic() && body->IsAwake;
}

/// Whether a walker who steps into the other body may not shove it: his steps would push it as hard as it took, so
/// that he could carry a parked van along the street at a run. One who is not stepping into it, or whom it comes at,
/// as a car that runs him down, meets it as a body like any other: else the car would not feel him, crush him into
/// the wall behind him, or lift over the ragdoll that he falls as.
bool HoldsOff(const Body* solid, const Body* walker, Vector3 towardsSolid) {
    constexpr float HeldOffAtTimesHisMass = 2.0f;
    constexpr float ComingAtHimSpeed = 0.5f;  ///< metres a second
    return IsAwakeWalker(walker) && solid && solid->IsDynamic() && solid->IsAwake && !solid->Walks &&
           solid->Mass > HeldOffAtTimesHisMass * walker->Mass && Vector3::Dot(walker->Velocity, towardsSolid) > 0.0f &&
           Vector3::Dot(solid->Velocity, towardsSolid) > -ComingAtHimSpeed;
}

/// The points of a manifold without the impulses that they bore, for a second solve of the same touch.
void CopyPoints(const btPersistentManifold& from, btPersistentManifold& to) {
    to = from;
    for (int index = 0; index < to.getNumContacts(); ++index) {
        btManifoldPoint& point = to.getContactPoint(index);
        point.m_appliedImpulse = 0.0f;
        point.m_appliedImpulseLateral1 = 0.0f;
        point.m_appliedImpulseLateral2 = 0.0f;
    }
}

}  // namespace

struct Solver::Workspace {
    btSequentialImpulseConstraintSolver Impulses;
    btRigidBody World{0.0f, nullptr, nullptr};
    std::deque<btRigidBody> Proxies;
    /// Bodies as a walker meets them: with their velocity, but too heavy for his push to move.
    std::deque<btRigidBody> StandIns;
    std::size_t StandInsTaken = 0;
    /// The second side of a touch between two walkers.
    std::deque<btPersistentManifold> SecondSides;
    std::size_t SecondSidesTaken = 0;
    std::deque<std::optional<Constraint>> ConstraintStore;
    std::vector<btCollisionObject*> Bodies;
    std::vector<btPersistentManifold*> Manifolds;
    std::vector<btTypedConstraint*> Constraints;

    /// A sleeper that the island leans on stands as still as the world.
    btRigidBody& ProxyOf(const Body* body) {
        return body && body->IsDynamic() && body->IsAwake ? Proxies[body->SolverIndex] : World;
    }

    void Add(Body& body) {
        if (Bodies.size() == Proxies.size()) {
            Proxies.emplace_back(1.0f, nullptr, nullptr).setFlags(0);
        }
        body.SolverIndex = static_cast<int>(Bodies.size());
        Load(ProxyOf(&body), body);
        Bodies.push_back(&ProxyOf(&body));
    }

    /// One whom a walker may not shove stands in as a body that moves as it does, but far too heavy to be pushed.
    btRigidBody& StandInFor(const Body& body) {
        constexpr float TimesHeavier = 1000.0f;
        if (StandInsTaken == StandIns.size()) {
            StandIns.emplace_back(1.0f, nullptr, nullptr).setFlags(0);
        }
        btRigidBody& standIn = StandIns[StandInsTaken++];
        Load(standIn, body);
        standIn.setMassProps(body.Mass * TimesHeavier, btVector3(0.0f, 0.0f, 0.0f));
        standIn.setInvInertiaDiagLocal(ToBullet(body.InverseInertia() / TimesHeavier));
        standIn.setCenterOfMassTransform(ToBullet(CenterFrame(body)));
        Bodies.push_back(&standIn);
        return standIn;
    }

    btRigidBody& ProxyMet(const Body* body, const Body* other, Vector3 towardsBody) {
        return HoldsOff(body, other, towardsBody) ? StandInFor(*body) : ProxyOf(body);
    }

    void Add(Pair& pair) {
        btPersistentManifold& manifold = pair.Points.ForSolver();
        const Body* first = pair.First->Holder;
        const Body* second = pair.Second->Holder;
        KeepDown(manifold, first, second);
        if (IsAwakeWalker(first) && IsAwakeWalker(second)) {
            AddBetweenWalkers(manifold, first, second);
            return;
        }
        // The normal points from the second body to the first.
        const Vector3 towardsFirst =
            manifold.getNumContacts() > 0 ? FromBullet(manifold.getContactPoint(0).m_normalWorldOnB) : Vector3::Zero;
        manifold.setBodies(&ProxyMet(first, second, towardsFirst), &ProxyMet(second, first, -towardsFirst));
        Manifolds.push_back(&manifold);
    }

    /// Neither shoves the other: each stops against the other as against a wall. Pushed as hard as their steps take,
    /// the one who walked into the other would carry him off along the pavement, the two drawn one inside the other.
    void AddBetweenWalkers(btPersistentManifold& manifold, const Body* first, const Body* second) {
        if (SecondSidesTaken == SecondSides.size()) {
            SecondSides.emplace_back();
        }
        btPersistentManifold& secondSide = SecondSides[SecondSidesTaken++];
        CopyPoints(manifold, secondSide);
        manifold.setBodies(&ProxyOf(first), &World);
        secondSide.setBodies(&World, &ProxyOf(second));
        Manifolds.push_back(&manifold);
        Manifolds.push_back(&secondSide);
    }

    void Add(const Link& link, float step) {
        if (Constraints.size() == ConstraintStore.size()) {
            ConstraintStore.emplace_back();
        }
        // Bullet measures the first body's angles in the second one's frame.
        Constraint& constraint = ConstraintStore[Constraints.size()].emplace(
            ProxyOf(link.Child), ProxyOf(link.Parent), FrameInProxy(link.Child, link.InChild),
            FrameInProxy(link.Parent, link.InParent), RO_XYZ);
        Configure(constraint, link, step);
        Constraints.push_back(&constraint);
    }
};

Solver::Solver() : workspace(std::make_unique<Workspace>()) {}

Solver::~Solver() = default;

void Solver::Solve(const Island& island, float step) {
    if (island.Contacts.empty() && island.Links.empty()) {
        return;
    }
    Workspace& work = *workspace;
    work.Bodies.clear();
    work.Manifolds.clear();
    work.Constraints.clear();
    work.StandInsTaken = 0;
    work.SecondSidesTaken = 0;
    for (Body* body : island.Bodies) {
        work.Add(*body);
    }
    for (Pair* pair : island.Contacts) {
        work.Add(*pair);
    }
    for (const Link* link : island.Links) {
        work.Add(*link, step);
    }
    work.Impulses.solveGroup(work.Bodies.data(), static_cast<int>(work.Bodies.size()), work.Manifolds.data(),
                             static_cast<int>(work.Manifolds.size()), work.Constraints.data(),
                             static_cast<int>(work.Constraints.size()), SettingsFor(island, step), nullptr, nullptr);
    for (Body* body : island.Bodies) {
        Store(work.ProxyOf(body), *body);
    }
}

}  // namespace Engine::Physics
