/*
 * Spins a wheel along a curve made of pieces, stretched so that it ends on the chosen sector.
 * spinIndex picks the target angle, spinAngle prepares the curve and restarts the clock, and
 * OnFrame then turns the wheel until the clock passes the duration. SpinController starts such a
 * spin and reports its sector after the same number of seconds.
 */
#include "game/app/spin/SpinEngine.h"

#include <numeric>

#include "engine/scene/Essentials.h"
#include "game/core/utilities/Utilss.h"

using namespace Engine;

namespace Game {

void SpinEngine::Curve::Describe(TypeBuilder<Curve>& type) {
    type.Field("duration", &Curve::duration);
    type.Field("distance", &Curve::distance);
    type.Field("curve", &Curve::curve);
}

void SpinEngine::SequenceCurve::Describe(TypeBuilder<SequenceCurve>& type) {
    type.Field("curves", &SequenceCurve::curves);
}

float SpinEngine::SequenceCurve::Duration() const {
    return std::accumulate(curves.begin(), curves.end(), 0.0f,
                           [](float sum, const Curve& piece) { return sum + piece.duration; });
}

float SpinEngine::SequenceCurve::Distance() const {
    return std::accumulate(curves.begin(), curves.end(), 0.0f,
                           [](float sum, const Curve& piece) { return sum + piece.distance; });
}

// Whole pieces already passed are added up, and the current one adds its eased part. With pieces
// of 1 second and 90 degrees, then 2 seconds and 360 degrees, time 2 gives 90 plus 360 times the
// second curve at 0.5. Past the end it stays at the full distance.
float SpinEngine::SequenceCurve::DistanceAt(float time) const {
    float covered = 0.0f;
    for (const Curve& piece : curves) {
        if (time < piece.duration) {
            return covered + piece.distance * piece.curve.Evaluate(time / piece.duration);
        }
        time -= piece.duration;
        covered += piece.distance;
    }
    return covered;
}

REGISTER_CLASS(SpinEngine);

void SpinEngine::Describe(TypeBuilder<SpinEngine>& type) {
    type.Field("divideNumber", &SpinEngine::divideNumber);
    type.Field("curve", &SpinEngine::curve);
    type.Field("mark", &SpinEngine::mark);
    type.Field("divideRatio", &SpinEngine::divideRatio);
    type.Property("isSpinAvailable", &SpinEngine::isSpinAvailable);
    type.Method("spinIndex", &SpinEngine::spinIndex);
}

void SpinEngine::OnCreate() {
    totalDistance = curve.Distance();
    // Each spin stretches a fresh copy of this, so stretches do not pile up from spin to spin.
    backupCurve = curve;
    angleOffset = GetTransform().EulerAngles().z;
}

void SpinEngine::OnDisable() {
    mark->GetObject().SetActive(false);
}

// The last turning frame carries the time past the duration, so the wheel gets its exact final
// angle first. The completion runs one frame later, and once, as the exchange empties it.
void SpinEngine::OnFrame() {
    if (!isSpinAvailable()) {
        time += Time::UnscaledDelta();
        TurnTo(angleOffset + curve.DistanceAt(time));
    } else if (const std::function<void()> completion = std::exchange(onCompleted, {})) {
        completion();
    }
}

void SpinEngine::TurnTo(float degrees) {
    GetTransform().SetEulerAngles({0.0f, 0.0f, degrees});
}

float SpinEngine::spinIndex(int index) {
    // The wheel stops within a fifth of a sector of the sector's middle.
    constexpr float Scatter = 0.2f;
    if (!isSpinAvailable()) {
        return 0.0f;
    }
    mark->GetObject().SetActive(false);
    const float sector = 360.0f / static_cast<float>(divideNumber);
    // With 8 sectors of 45 degrees, index 2 aims at 90, give or take 9.
    const float target = (static_cast<float>(index) + Random::Range(-Scatter, Scatter)) * sector;
    onCompleted = [this] { SnapMark(); };
    // Only the shortest way to the target is added, from -180 to 180 degrees. The designed curve's
    // whole turns bring the wheel back to where it began, so this difference decides where it
    // stops.
    return spinAngle(Math::DeltaAngle(GetTransform().EulerAngles().z, target));
}

float SpinEngine::spinAngle(float offset) {
    // Time and distance grow by the same factor, which keeps the designed speed: 1080 degrees with
    // an offset of 90 become 1170, and the spin lasts 1170/1080 as long. The designed distance
    // must not be zero.
    const float stretch = (totalDistance + offset) / totalDistance;
    curve = backupCurve;
    Scale(curve, stretch, stretch);
    time = 0.0f;
    angleOffset = GetTransform().EulerAngles().z;
    duration = curve.Duration();
    return duration;
}

void SpinEngine::SnapMark() {
    constexpr float MarkStep = 45.0f;
    // The mark takes the wheel's distance from the nearest multiple of 45: at 96 degrees that is
    // 6, at 84 it is 39 - 45 = -6.
    const float past = std::fmod(GetTransform().EulerAngles().z, MarkStep);
    mark->SetLocalEulerAngles(mark->LocalEulerAngles().WithZ(past > MarkStep / 2.0f ? past - MarkStep : past));
    mark->GetObject().SetActive(true);
}

// The roll walks through the weights, losing each one it passes. With the default weights, whose
// sum is 86, a roll of 45 drops to 25, then to 5, and picks index 2. Should rounding leave a
// remainder, the last index is taken; an empty list gives -1.
int SpinEngine::getRandomIndex(const List<float>& weights) {
    float roll = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    for (int index = 0; index < weights.Count(); ++index) {
        if (roll <= weights[index]) {
            return index;
        }
        roll -= weights[index];
    }
    return weights.Count() - 1;
}

void SpinEngine::Scale(SequenceCurve& sequence, float timeFactor, float distanceFactor) {
    for (Curve& piece : sequence.curves) {
        piece.duration *= timeFactor;
        piece.distance *= distanceFactor;
    }
}

REGISTER_CLASS(SpinController);

float SpinController::Start(Outcome onReward, bool waitsInRealTime) {
    constexpr int WinningSector = 1;
    // Checked before the callback is stored, so a refused start leaves the running spin's callback
    // in place.
    if (!engine->isSpinAvailable()) {
        return 0.0f;
    }
    actShowReward = std::move(onReward);
    const float seconds = engine->spinIndex(WinningSector);
    const auto report = [this] { applyReward(WinningSector); };
    StartRoutine(waitsInRealTime ? Utilss::delayCoroutineRealtime(report, seconds)
                                 : Utilss::delayCoroutine(report, seconds));
    return seconds;
}

void SpinController::applyReward(int index) const {
    // The copy lets the callback start another spin, which replaces the member while this one
    // still runs.
    if (const Outcome outcome = actShowReward) {
        outcome(index);
    }
}

}  // namespace Game
