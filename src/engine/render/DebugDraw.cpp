/*
 * Collects coloured line segments with an end time and paints those still held when asked. `Box`
 * and `Sphere` break their shapes down into calls of `Line`, which stores nothing while drawing is
 * off. The lines and the switch live in one system, whose `Run` drops what has expired.
 */
#include "engine/render/DebugDraw.h"

#include "engine/base/List.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/System.h"

namespace Engine::DebugDraw {

namespace {

class DebugLines final : public System {
public:
    struct Line {
        std::array<PaintVertex, 2> Ends;
        float EndTime = 0.0f;
    };

    DebugLines() : System("DebugDraw", {Phase::Input}) {}

    void Run(Phase /*phase*/) override {
        // An end time equal to now counts as over. A line of 0 seconds asked for at time 12 ends
        // at 12, so the next run removes it even if scaled time stands still.
        Lines.RemoveIf([](const Line& line) { return line.EndTime <= Time::Now(); });
    }

    bool IsOn = false;
    List<Line> Lines;
};

}  // namespace

bool IsEnabled() {
    // A system that does not exist yet counts as off.
    const DebugLines* lines = ExistingSystem<DebugLines>();
    return lines && lines->IsOn;
}

void SetEnabled(bool enabled) {
    SystemOf<DebugLines>().IsOn = enabled;
}

void Line(Vector3 from, Vector3 to, Color color, float seconds) {
    if (IsEnabled()) {
        SystemOf<DebugLines>().Lines.push_back({{{{from, {}, color}, {to, {}, color}}}, Time::Now() + seconds});
    }
}

void Box(const Bounds& box, const Pose& pose, Color color, float seconds) {
    // Bits 1, 2 and 4 choose the positive side in x, y and z: corner 5 lies at +x, -y, +z of the
    // box, before the pose is applied.
    const auto corner = [&](int bits) {
        const Vector3 signs{bits & 1 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f, bits & 4 ? 1.0f : -1.0f};
        return pose.TransformPoint(box.Center + Vector3::Scale(box.Extents, signs));
    };
    for (int bits = 0; bits < 8 && IsEnabled(); ++bits) {
        for (const int axis : {1, 2, 4}) {
            // An edge joins two corners that differ in one bit. Drawing it just from the corner
            // without that bit gives 12 edges instead of 24.
            if ((bits & axis) == 0) {
                Line(corner(bits), corner(bits | axis), color, seconds);
            }
        }
    }
}

void Sphere(Vector3 centre, float radius, Color color, float seconds) {
    constexpr float StepDegrees = 15.0f;
    // One ring in each of the planes xy, yz and zx, the last by wrapping round from axis 2 to 0.
    // At 15 degrees a step a ring has 24 lines, so a sphere costs 72.
    for (int axis = 0; axis < 3 && IsEnabled(); ++axis) {
        const auto onRing = [&](float degrees) {
            Vector3 point = centre;
            point[axis] += Math::Cos(degrees) * radius;
            point[(axis + 1) % 3] += Math::Sin(degrees) * radius;
            return point;
        };
        for (float degrees = 0.0f; degrees < 360.0f; degrees += StepDegrees) {
            Line(onRing(degrees), onRing(degrees + StepDegrees), color, seconds);
        }
    }
}

void PaintAll(Painter& painter) {
    if (IsEnabled()) {
        for (const DebugLines::Line& line : SystemOf<DebugLines>().Lines) {
            painter.Lines({}, line.Ends);
        }
    }
}

}  // namespace Engine::DebugDraw
