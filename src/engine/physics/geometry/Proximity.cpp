#include "engine/physics/geometry/Proximity.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/ConvexHull.h"
#include "engine/physics/geometry/TriangleTree.h"

namespace Engine::Physics {

namespace {

using Report = FunctionView<void(const Gap&)>;

/// Bullet rounds a solid's edges by this much, in metres; shallower overlaps then take its fast path.
constexpr float Margin = 0.005f;

/// Shows Bullet the corners of a hull without copying them.
class HullView final : public btConvexInternalShape {
public:
    explicit HullView(const ConvexHull& hull) : hull(hull) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = Margin;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const Vector3 along = FromBullet(direction);
        return ToBullet(
            *std::ranges::max_element(hull.Corners(), {}, [&](Vector3 at) { return Vector3::Dot(at, along); }));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                           int count) const override {
        std::transform(directions, directions + count, corners,
                       [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "HullView"; }

private:
    const ConvexHull& hull;
};

void WithBulletShape(const Shape& shape, FunctionView<void(const btConvexShape&)> use) {
    if (shape.HullData) {
        use(HullView(*shape.HullData));
    } else if (shape.Kind == ShapeKind::Box) {
        btBoxShape box(ToBullet(shape.HalfSize));
        box.setMargin(std::min(Margin, box.getMargin()));
        use(box);
    } else if (shape.Kind == ShapeKind::Capsule) {
        use(btCapsuleShape(shape.Radius, 2.0f * shape.HalfSize.y));
    } else {
        use(btSphereShape(shape.Radius));
    }
}

class GapReporter final : public btDiscreteCollisionDetectorInterface::Result {
public:
    GapReporter(float reach, Report report) : reach(reach), report(report) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (distance <= reach) {
            report({distance, FromBullet(point), FromBullet(normal)});
        }
    }

private:
    float reach;
    Report report;
};

void Detect(btDiscreteCollisionDetectorInterface& detector, const Pose& first, const Pose& second, float reach,
            Report report) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet(first);
    input.m_transformB = ToBullet(second);
    GapReporter reporter(reach, report);
    detector.getClosestPoints(input, reporter, nullptr);
}

void FindConvexGap(const Shape& first, const btConvexShape& second, const Pose& secondPose, float reach,
                   Report report) {
    WithBulletShape(first, [&](const btConvexShape& firstShape) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector detector(&firstShape, &second, &simplex, &depth);
        Detect(detector, first.Frame, secondPose, reach, report);
    });
}

/// The piece of a box that lies near `visitor`. Bullet's search loses its precision on a box the size of a street.
Shape PartNear(const Shape& shape, const Shape& visitor) {
    constexpr float Surroundings = 2.0f;
    if (shape.Kind != ShapeKind::Box) {
        return shape;
    }
    const Bounds near = BoundsInFrame(visitor.WorldBounds(), shape.Frame);
    const Vector3 halfSize = Vector3::Min(shape.HalfSize, near.Extents + Vector3::One * Surroundings);
    const Vector3 play = shape.HalfSize - halfSize;
    return Shape::Box(
        {shape.Frame.TransformPoint(Vector3::Max(-play, Vector3::Min(near.Center, play))), shape.Frame.Rotation},
        halfSize);
}

void FindGeneralGap(const Shape& first, const Shape& second, float reach, Report report) {
    const Shape part = PartNear(second, first);
    WithBulletShape(part, [&](const btConvexShape& partShape) {
        FindConvexGap(PartNear(first, part), partShape, part.Frame, reach, report);
    });
}

void FindBoxGaps(const Shape& first, const Shape& second, float reach, Report report) {
    const btBoxShape firstBox(ToBullet(first.HalfSize));
    const btBoxShape secondBox(ToBullet(second.HalfSize));
    btBoxBoxDetector detector(&firstBox, &secondBox);
    Detect(detector, first.Frame, second.Frame, reach, report);
}

/// Tests the balls at the ends of a sphere or capsule. Answers whether one of them is its nearest part.
bool FindEndGaps(const Shape& round, const Shape& other, float reach, Report report) {
    const Pose& frame = other.Frame;
    const auto testEnd = [&](Vector3 end) {
        const Gap gap = GapInFrame(end, other);
        if (gap.Distance - round.Radius <= reach) {
            report({gap.Distance - round.Radius, frame.TransformPoint(gap.Point), frame.Rotation * gap.Normal});
        }
        return gap.Normal;
    };
    const Vector3 start = frame.InverseTransformPoint(round.Frame.TransformPoint(-round.HalfSize));
    const Vector3 startNormal = testEnd(start);
    if (round.Kind == ShapeKind::Sphere) {
        return true;
    }
    // The gap is convex along the axis: it has a lowest point between the ends only if it falls from both.
    constexpr float Level = 1e-5f;
    const Vector3 end = frame.InverseTransformPoint(round.Frame.TransformPoint(round.HalfSize));
    const Vector3 endNormal = testEnd(end);
    return Vector3::Dot(startNormal, end - start) > -Level || Vector3::Dot(endNormal, start - end) > -Level;
}

void FindMeshGaps(const Shape& first, const Shape& mesh, float reach, Report report) {
    Bounds region = BoundsInFrame(first.WorldBounds(), mesh.Frame);
    region.Extents += Vector3::One * (reach + Margin);
    mesh.MeshData->ForEachIn(region, [&](const Triangle& corners) {
        btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
        triangle.setMargin(0.0f);
        FindConvexGap(first, triangle, mesh.Frame, reach, report);
    });
}

Gap GapFromNearest(Vector3 point, Vector3 nearest, float radius) {
    const float distance = (point - nearest).Length();
    const Vector3 normal = distance > 0.0f ? (point - nearest) / distance : Vector3::Right;
    return {distance - radius, nearest + normal * radius, normal};
}

Gap GapToBox(Vector3 point, Vector3 halfSize) {
    const Vector3 nearest = Vector3::Max(-halfSize, Vector3::Min(point, halfSize));
    if (nearest != point) {
        return GapFromNearest(point, nearest, 0.0f);
    }
    const Vector3 depth = halfSize - Abs(point);
    const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : (depth.y < depth.z ? 1 : 2);
    Vector3 normal;
    normal[axis] = std::copysign(1.0f, point[axis]);
    return {-depth[axis], point + normal * depth[axis], normal};
}

Gap GapToHull(Vector3 point, const ConvexHull& hull) {
    const auto heightAbove = [&](const ConvexHull::Face& face) {
        return Vector3::Dot(face.Normal, point) - face.Offset;
    };
    const ConvexHull::Face& face = *std::ranges::max_element(hull.Faces(), {}, heightAbove);
    const Gap toPlane{heightAbove(face), point - face.Normal * heightAbove(face), face.Normal};
    constexpr float OnFace = 1e-4f;
    const auto holdsFoot = [&](const ConvexHull::Face& other) {
        return Vector3::Dot(other.Normal, toPlane.Point) - other.Offset <= OnFace;
    };
    if (toPlane.Distance <= 0.0f || std::ranges::all_of(hull.Faces(), holdsFoot)) {
        return toPlane;
    }
    Gap nearest{std::numeric_limits<float>::max(), {}, {}};
    for (const Triangle& corners : hull.Triangles()) {
        if (Vector3::Dot(AreaNormal(corners), point - corners[0]) > 0.0f) {
            const Gap gap = GapToTriangle(point, corners);
            nearest = gap.Distance < nearest.Distance ? gap : nearest;
        }
    }
    return nearest.Distance < std::numeric_limits<float>::max() ? nearest : toPlane;
}

/// What the axes that may part two boxes say of them.
enum class BoxVerdict { Apart, Overlapping, Unsure };

/// The verdict and the widest gap that an axis found between the boxes: negative, the least depth to which they sink
/// into each other along any axis.
struct BoxComparison {
    BoxVerdict Verdict = BoxVerdict::Unsure;
    float WidestGap = 0.0f;
};

/// Within a millimetre either way rounding may decide, and the contact search has the last word.
constexpr float OverlapDoubt = 0.001f;  ///< metres

/// Tries the fifteen axes that can part two boxes: their faces' normals and the crosses of their edges, all in the
/// first box's frame.
BoxComparison CompareBoxes(const Shape& first, const Shape& second) {
    constexpr float Parallel = 1e-4f;  ///< the length of the cross of edges that run side by side
    const Quaternion toFirst = first.Frame.Rotation.Inverse();
    const Quaternion turn = toFirst * second.Frame.Rotation;
    const std::array<Vector3, 3> secondAxes{turn * Vector3::Right, turn * Vector3::Up, turn * Vector3::Forward};
    const Vector3 between = toFirst * (second.Frame.Position - first.Frame.Position);
    const Vector3& firstHalf = first.HalfSize;
    const Vector3& secondHalf = second.HalfSize;
    // along[i][j]: how far the second box's axis j runs along the first box's axis i.
    std::array<std::array<float, 3>, 3> along{};
    std::array<std::array<float, 3>, 3> reach{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            along[i][j] = secondAxes[j][i];
            reach[i][j] = std::abs(along[i][j]);
        }
    }
    float widestGap = -std::numeric_limits<float>::max();
    const auto isApart = [&](float gap) {
        widestGap = std::max(widestGap, gap);
        return widestGap > OverlapDoubt;
    };
    for (int i = 0; i < 3; ++i) {
        const float secondReach =
            secondHalf[0] * reach[i][0] + secondHalf[1] * reach[i][1] + secondHalf[2] * reach[i][2];
        if (isApart(std::abs(between[i]) - firstHalf[i] - secondReach)) {
            return {BoxVerdict::Apart, widestGap};
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float firstReach = firstHalf[0] * reach[0][j] + firstHalf[1] * reach[1][j] + firstHalf[2] * reach[2][j];
        if (isApart(std::abs(Vector3::Dot(between, secondAxes[j])) - firstReach - secondHalf[j])) {
            return {BoxVerdict::Apart, widestGap};
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float length = std::sqrt(std::max(0.0f, 1.0f - along[i][j] * along[i][j]));
            if (length > Parallel) {
                const float firstReach = firstHalf[i1] * reach[i2][j] + firstHalf[i2] * reach[i1][j];
                const float secondReach = secondHalf[j1] * reach[i][j2] + secondHalf[j2] * reach[i][j1];
                const float apart = std::abs(between[i2] * along[i1][j] - between[i1] * along[i2][j]);
                if (isApart((apart - firstReach - secondReach) / length)) {
                    return {BoxVerdict::Apart, widestGap};
                }
            }
        }
    }
    return {widestGap < -OverlapDoubt ? BoxVerdict::Overlapping : BoxVerdict::Unsure, widestGap};
}

/// How far a sphere or capsule stands clear of a box beyond the box's faces, the widest of its six: above zero, the two
/// are at least that far apart. Most round shapes that come near a box pass beside it.
float ClearanceBesideBox(const Shape& round, const Shape& box) {
    const Vector3 start = box.Frame.InverseTransformPoint(round.Frame.TransformPoint(-round.HalfSize));
    const Vector3 end = box.Frame.InverseTransformPoint(round.Frame.TransformPoint(round.HalfSize));
    float clearance = -std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = box.HalfSize[axis] + round.Radius;
        clearance =
            std::max({clearance, std::min(start[axis], end[axis]) - reach, -reach - std::max(start[axis], end[axis])});
    }
    return clearance;
}

/// How deep the deeper of the balls at the ends of a sphere or capsule reaches into the other shape: negative, how far
/// the nearer stays out of it.
float DeepestEnd(const Shape& round, const Shape& other) {
    const auto depthOf = [&](Vector3 end) {
        return round.Radius -
               GapInFrame(other.Frame.InverseTransformPoint(round.Frame.TransformPoint(end)), other).Distance;
    };
    const float startDepth = depthOf(-round.HalfSize);
    return round.Kind == ShapeKind::Capsule ? std::max(startDepth, depthOf(round.HalfSize)) : startDepth;
}

/// What the faces of a box or the balls at the ends of a sphere or capsule already tell of the pair, with how far the
/// two may move before that could change: a ball's centre and the points of the other shape move no farther than
/// their shapes' farthest moves, so the depth of a ball, or the gap, shrinks no faster than those moves add up.
std::optional<OverlapVerdict> CompareRound(const Shape& first, const Shape& second) {
    const std::array<std::pair<const Shape*, const Shape*>, 2> ways{{{&first, &second}, {&second, &first}}};
    for (const auto& [round, other] : ways) {
        if (round->IsRound() && other->Kind == ShapeKind::Box) {
            const float clearance = ClearanceBesideBox(*round, *other);
            if (clearance > OverlapDoubt) {
                return OverlapVerdict{false, clearance - OverlapDoubt};
            }
        }
    }
    for (const auto& [round, other] : ways) {
        if (round->IsRound() && !other->MeshData) {
            const float depth = DeepestEnd(*round, *other);
            if (depth >= 0.0f) {
                return OverlapVerdict{true, std::max(0.0f, depth - OverlapDoubt)};
            }
            // A ball is its one end: the gap to its centre is all there is to know.
            if (round->Kind == ShapeKind::Sphere) {
                return OverlapVerdict{false, std::max(0.0f, -depth - OverlapDoubt)};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Gap GapInFrame(Vector3 point, const Shape& shape) {
    if (shape.IsRound()) {
        const Vector3 onAxis = Vector3::Up * std::clamp(point.y, -shape.HalfSize.y, shape.HalfSize.y);
        return GapFromNearest(point, onAxis, shape.Radius);
    }
    return shape.HullData ? GapToHull(point, *shape.HullData) : GapToBox(point, shape.HalfSize);
}

Gap GapToTriangle(Vector3 point, const Triangle& corners) {
    btSubSimplexClosestResult result;
    btVoronoiSimplexSolver().closestPtPointTriangle(ToBullet(point), ToBullet(corners[0]), ToBullet(corners[1]),
                                                    ToBullet(corners[2]), result);
    return GapFromNearest(point, FromBullet(result.m_closestPointOnSimplex), 0.0f);
}

void FindGaps(const Shape& first, const Shape& second, float reach, Report report) {
    if (first.MeshData && second.MeshData) {
        return;
    }
    if (second.MeshData) {
        FindMeshGaps(first, second, reach, report);
    } else if (first.Kind == ShapeKind::Box && second.Kind == ShapeKind::Box) {
        FindBoxGaps(first, second, reach, report);
    } else if (second.Kind < first.Kind) {
        FindGaps(second, first, reach, [&](const Gap& gap) {
            report({gap.Distance, gap.Point + gap.Normal * gap.Distance, -gap.Normal});
        });
    } else if (!first.IsRound() || !FindEndGaps(first, second, reach, report)) {
        FindGeneralGap(first, second, reach, report);
    }
}

bool Overlaps(const Shape& first, const Shape& second) {
    return CompareOverlap(first, second).IsOverlapping;
}

OverlapVerdict CompareOverlap(const Shape& first, const Shape& second) {
    // A yes or no needs no points of contact, which cost far more to find.
    if (first.Kind == ShapeKind::Box && second.Kind == ShapeKind::Box) {
        // Every point of either box would have to move past the doubt and the widest gap, or the least depth, before
        // an axis could say otherwise.
        const BoxComparison comparison = CompareBoxes(first, second);
        if (comparison.Verdict != BoxVerdict::Unsure) {
            return {comparison.Verdict == BoxVerdict::Overlapping, std::abs(comparison.WidestGap) - OverlapDoubt};
        }
    }
    if (const std::optional<OverlapVerdict> verdict = CompareRound(first, second)) {
        return *verdict;
    }
    bool overlaps = false;
    FindGaps(first, second, 0.0f, [&](const Gap&) { overlaps = true; });
    return {overlaps, 0.0f};
}

}  // namespace Engine::Physics
