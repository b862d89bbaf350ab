#include "engine/physics/simulation/Motion.h"

#include <algorithm>
#include <utility>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BroadPhase.h"
#include "engine/physics/simulation/Link.h"

namespace Engine::Physics {

namespace {

/// The share of a point's travel that is free. Only a small ball around it is swept: that does not graze the ground
/// that the fixture slides on, and as long as it stays outside an obstacle, contacts push the right way.
float FreeShare(const Fixture& fixture, Vector3 inForm, const BroadPhase& broadPhase) {
    const Vector3 origin = fixture.Form.Frame.TransformPoint(inForm);
    const Vector3 travel = fixture.Holder->Frame.TransformPoint(fixture.LocalFrame.TransformPoint(inForm)) - origin;
    constexpr float CoreShare = 0.5f;
    const float core = CoreShare * fixture.Form.InnerRadius();
    float share = 1.0f;
    if (travel.LengthSquared() <= core * core) {
        return share;
    }
    const Cast sweep{origin, travel.Normalized(), travel.Length(), core};
    const auto stopAt = [&](const Fixture& other) {
        const Body* otherBody = other.Holder;
        const bool areBothLimbs = otherBody && !otherBody->Links.empty() && !fixture.Holder->Links.empty();
        if (other.IsSolid() && !areBothLimbs && broadPhase.MayMeet(fixture, other)) {
            const Vector3 closing = otherBody ? travel - otherBody->Travel : travel;
            const float distance = closing.Length();
            // A core that a deep overlap has already buried is stopped by its very middle.
            for (const float radius : {core, 0.0f}) {
                if (const auto hit = CastAgainst({origin, closing.Normalized(), distance, radius}, other.Form)) {
                    constexpr float ShortOfSurface = 0.9f;
                    share = std::min(share, hit->Distance / distance * (radius > 0.0f ? 1.0f : ShortOfSurface));
                    break;
                }
            }
        }
    };
    if (broadPhase.PairsCover(fixture, sweep)) {
        // The neighbours are few, and the trees many and large.
        for (const Pair* pair : fixture.SolidPairs) {
            const Fixture& other = pair->OtherThan(fixture);
            if (BoundsTree::Meets(sweep, other.Room)) {
                stopAt(other);
            }
        }
    } else {
        broadPhase.ForEachAlong(sweep, {broadPhase.LayersMet[fixture.Layer], false}, [&](const Fixture& other) {
            stopAt(other);
            return sweep.Distance;
        });
    }
    return share;
}

}  // namespace

void Integrate(Body& body, float step) {
    const float turningSpeed = body.AngularVelocity.Length();
    if (turningSpeed > TinyLength) {
        const Vector3 center = body.Center();
        const Quaternion turn =
            Quaternion::AngleAxis(turningSpeed * step * Math::RadiansToDegrees, body.AngularVelocity);
        body.Frame.Rotation = (turn * body.Frame.Rotation).Normalized();
        body.Frame.Position += center - body.Center();
    }
    body.Frame.Position += body.Velocity * step;
}

void CloseGap(const Link& link) {
    constexpr float Play = 0.01f;  // metres; the solver takes care of less
    if (link.Child->IsKinematic || !std::ranges::all_of(link.Sliding, &Freedom::IsLocked)) {
        return;
    }
    const Vector3 anchor =
        link.Parent ? link.Parent->Frame.TransformPoint(link.InParent.Position) : link.InParent.Position;
    const Vector3 gap = anchor - link.Child->Frame.TransformPoint(link.InChild.Position);
    link.Child->Frame.Position += gap - Vector3::ClampLength(gap, Play);
}

float FreeShareOfTravel(const Body& body, const BroadPhase& broadPhase) {
    float share = 1.0f;
    for (const Fixture* fixture : body.Fixtures) {
        if (fixture->IsSolid()) {
            const Shape& form = fixture->Form;
            share = std::min(share, FreeShare(*fixture, form.LocalBounds().Center, broadPhase));
            if (form.Kind == ShapeKind::Capsule) {
                share = std::min({share, FreeShare(*fixture, form.HalfSize, broadPhase),
                                  FreeShare(*fixture, -form.HalfSize, broadPhase)});
            }
        }
    }
    return share;
}

void ShortenTravel(Body& body) {
    const float share = body.FreeShare;
    const bool wasHeldBack = std::exchange(body.WasHeldBack, share < 1.0f);
    if (share >= 1.0f) {
        return;
    }
    if (wasHeldBack) {
        // Contacts have had their turn and did not stop it. Left alone, a wedged ragdoll would keep its speed for ever.
        constexpr float KeptWhenWedged = 0.5f;
        body.Velocity *= Math::Lerp(KeptWhenWedged, 1.0f, share);
        body.AngularVelocity *= Math::Lerp(KeptWhenWedged, 1.0f, share);
    }
    const Vector3 center = body.StartFrame.TransformPoint(body.LocalCenter) + body.Travel * share;
    body.Frame.Rotation = Quaternion::Slerp(body.StartFrame.Rotation, body.Frame.Rotation, share);
    body.Frame.Position += center - body.Center();
}

}  // namespace Engine::Physics
