/*
 * Finds the pose at a given time by blending the two key poses around it. The constructor closes a
 * loop with a copy of the first key, then lets neighbouring keys share angles that have no weight;
 * from then on the keys stay as they are. At treats a pose as a plain row of floats, and for a
 * smooth span it asks TangentsAt for the slopes at both ends, which come from the spans on either
 * side of a key.
 */
#include "art/clips/PoseTimeline.h"

#include <bit>

#include "engine/math/Hermite.h"

namespace Art {

using namespace Engine;

namespace {

// Halfway through a span, In has covered 0.25 of the way and Out 0.75.
float Eased(KeyEase ease, float share) {
    if (ease == KeyEase::In) {
        return share * share;
    }
    return ease == KeyEase::Out ? share * (2.0f - share) : share;
}

/// Gives `to` the values that have no weight in it, where they have some in `from`.
void Borrow(const BodyPose& from, BodyPose& to) {
    for (const int side : {BodyPose::Left, BodyPose::Right}) {
        for (const auto limbs : {&BodyPose::Arms, &BodyPose::Legs}) {
            const LimbPose& source = (from.*limbs)[side];
            LimbPose& limb = (to.*limbs)[side];
            if (limb.Aligned == 0.0f && source.Aligned > 0.0f) {
                limb.Turn = source.Turn;
            }
        }
    }
    if (to.Supporting == 0.0f && from.Supporting > 0.0f) {
        to.Support = from.Support;
    }
}

}  // namespace

PoseTimeline::PoseTimeline(List<Key> givenKeys, float length, bool loops) : keys(std::move(givenKeys)), loops(loops) {
    if (loops && keys.back().Time < length) {
        // The ease tells how a key is reached, so the copy brings the first key's ease to the
        // closing span. Keys at 0 and 0.6 with a length of 1 gain a third one at 1.
        keys.push_back({length, keys.front().Ease, keys.front().Body});
    }
    FillUnusedAngles();
    for (Key& key : keys) {
        key.Body = WithLimbsInBothSpaces(key.Body);
    }
}

/// A value that is fading in or out must hold still meanwhile, or the limb would swing by way of some stale angle.
void PoseTimeline::FillUnusedAngles() {
    for (int index = 1; index < keys.Count(); ++index) {
        Borrow(keys[index].Body, keys[index - 1].Body);
        Borrow(keys[index - 1].Body, keys[index].Body);
    }
}

BodyPose PoseTimeline::At(float time) const {
    const auto later = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    // Outside the keys the pose stands still, in a loop too, as time is not wrapped here.
    if (later == keys.begin() || later == keys.end()) {
        return later == keys.end() ? keys.back().Body : keys.front().Body;
    }
    const int next = static_cast<int>(later - keys.begin());
    // The later key lies strictly after `time` and the earlier one does not, so this span is above
    // 0.
    const float span = later->Time - keys[next - 1].Time;
    const float share = (time - keys[next - 1].Time) / span;
    const auto from = std::bit_cast<Numbers>(keys[next - 1].Body);
    const auto to = std::bit_cast<Numbers>(later->Body);
    const Numbers leaving = TangentsAt(next - 1);
    const Numbers arriving = TangentsAt(next);

    Numbers between;
    for (int index = 0; index < NumberCount; ++index) {
        // Slopes are per unit of time, but the curve runs over a share from 0 to 1: a slope of 2
        // over a span of 0.5 becomes 1.
        between[index] = later->Ease == KeyEase::Smooth ? Math::Hermite(from[index], leaving[index] * span, to[index],
                                                                        arriving[index] * span, share)
                                                        : Math::Lerp(from[index], to[index], Eased(later->Ease, share));
    }
    return std::bit_cast<BodyPose>(between);
}

PoseTimeline::Numbers PoseTimeline::SlopesAfter(int key) const {
    const int spans = keys.Count() - 1;
    Numbers slopes{};
    // A slope of 0 beyond the ends lets a smooth timeline that does not loop start and stop at
    // rest.
    if (!loops && (key < 0 || key >= spans)) {
        return slopes;
    }
    // Four keys have three spans, so in a loop key -1 wraps to span 2 and key 3 to span 0.
    const int first = (key + spans) % spans;
    const auto from = std::bit_cast<Numbers>(keys[first].Body);
    const auto to = std::bit_cast<Numbers>(keys[first + 1].Body);
    for (int index = 0; index < NumberCount; ++index) {
        slopes[index] = (to[index] - from[index]) / (keys[first + 1].Time - keys[first].Time);
    }
    return slopes;
}

/// The harmonic mean of the slopes on both sides keeps the curve between its keys, so a planted foot stays put.
PoseTimeline::Numbers PoseTimeline::TangentsAt(int key) const {
    const Numbers before = SlopesAfter(key - 1);
    const Numbers after = SlopesAfter(key);
    Numbers tangents{};
    for (int index = 0; index < NumberCount; ++index) {
        const float product = before[index] * after[index];
        // Slopes of 1 and 3 give 1.5. Opposite or flat ones give 0, which also avoids dividing 0
        // by 0.
        tangents[index] = product > 0.0f ? 2.0f * product / (before[index] + after[index]) : 0.0f;
    }
    return tangents;
}

}  // namespace Art
