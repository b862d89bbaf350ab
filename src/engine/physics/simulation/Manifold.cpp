#include "engine/physics/simulation/Manifold.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Proximity.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Fixture.h"

namespace Engine::Physics {

namespace {

// A contact begins at a true touch, or whatever slides over a seam in the ground would trip on the next slab's edge.
// It ends only at a clear gap, or a resting body would keep losing it.
constexpr float TouchingGap = 0.0005f;
constexpr float PartingGap = 0.02f;
// Two walkers who press against each other stay in touch across a stride: each stops at the other as at a wall, and
// one who is let go of for a step would stride into the other afresh, a new blow at every step he holds on.
constexpr float WalkersPartingGap = 0.25f;

bool AreWalkers(const Fixture& first, const Fixture& second) {
    return first.Holder && first.Holder->Walks && second.Holder && second.Holder->Walks;
}

float Combine(float first, CombineMode firstMode, float second, CombineMode secondMode) {
    switch (std::max(firstMode, secondMode)) {
        case CombineMode::Minimum:
            return std::min(first, second);
        case CombineMode::Maximum:
            return std::max(first, second);
        case CombineMode::Average:
            break;
    }
    return 0.5f * (first + second);
}

void Remember(btPersistentManifold& points, const Gap& gap, const Pose& first, const Pose& second) {
    const btManifoldPoint point(ToBullet(first.InverseTransformPoint(gap.Point + gap.Normal * gap.Distance)),
                                ToBullet(second.InverseTransformPoint(gap.Point)), ToBullet(gap.Normal), gap.Distance);
    const int known = points.getCacheEntry(point);
    if (known >= 0) {
        points.replaceContactPoint(point, known);
    } else {
        points.addManifoldPoint(point);
    }
}

void SetMaterials(btPersistentManifold& points, const Surface& first, const Surface& second) {
    for (int index = 0; index < points.getNumContacts(); ++index) {
        btManifoldPoint& point = points.getContactPoint(index);
        point.m_combinedFriction =
            Combine(first.Friction, first.FrictionCombine, second.Friction, second.FrictionCombine);
        point.m_combinedRestitution =
            Combine(first.Bounciness, first.BounceCombine, second.Bounciness, second.BounceCombine);
    }
}

}  // namespace

Manifold::Manifold() = default;

Manifold::~Manifold() = default;

bool Manifold::Update(const Fixture& first, const Fixture& second) {
    const float parting = AreWalkers(first, second) ? WalkersPartingGap : PartingGap;
    const float reach = points && points->getNumContacts() > 0 ? parting : TouchingGap;
    bool isTouching = false;
    if (Bounds{first.Box.Center, first.Box.Extents + Vector3::One * reach}.Overlaps(second.Box)) {
        FindGaps(first.Form, second.Form, reach, [&](const Gap& gap) {
            if (!points) {
                points = std::make_unique<btPersistentManifold>(nullptr, nullptr, 0, PartingGap, BT_LARGE_FLOAT);
            }
            Remember(*points, gap, first.Form.Frame, second.Form.Frame);
        });
        if (points) {
            points->setContactBreakingThreshold(parting);
            points->refreshContactPoints(ToBullet(first.Form.Frame), ToBullet(second.Form.Frame));
            SetMaterials(*points, first.Material, second.Material);
            isTouching = points->getNumContacts() > 0;
        }
    } else {
        Clear();
    }
    return isTouching;
}

void Manifold::Clear() {
    if (points) {
        points->clearManifold();
    }
}

void Manifold::Describe(Contact& contact) const {
    contact.PointCount = points ? points->getNumContacts() : 0;
    for (int index = 0; index < contact.PointCount; ++index) {
        const btManifoldPoint& point = points->getContactPoint(index);
        const Vector3 normal = FromBullet(point.m_normalWorldOnB);
        contact.PointStore[index] = {FromBullet(point.getPositionWorldOnB()), normal};
        contact.Impulse += normal * point.getAppliedImpulse();
    }
}

}  // namespace Engine::Physics
