/*
 * Builds each pose from the rest values upwards. Layer by layer, the clips are summed per slot by
 * weight, and their average is laid over what the layers before have left; a fade from a stored
 * pose may follow, and the binding writes the result. `pose`, `sums` and `isRotation` share the
 * binding's slot numbers, so they must have grown with it before clips are summed. Rotations are
 * mixed as plain four-part vectors and then brought back to unit length.
 */
#include "engine/animation/playback/PoseMixer.h"

#include "engine/base/Text.h"

namespace Engine {

namespace {

Vector4 UnitRotation(Vector4 value) {
    const float squared = Quaternion::Dot(AsRotation(value), AsRotation(value));
    // Opposed rotations can cancel out to zero, which has no direction to scale, so that case
    // gives the identity.
    return squared > 0.0f ? WeightedSum(value, 1.0f / std::sqrt(squared), {}, 0.0f) : ToChannelValue(Quaternion());
}

Vector4 Combined(Vector4 parent, Vector4 child) {
    return ToChannelValue(AsRotation(parent) * AsRotation(child));
}

}  // namespace

void PoseMixer::Pose(const List<LayerPlayback>& layers, float fraction) {
    // Starting afresh each time returns a slot to rest once no clip drives it.
    pose.assign(binding.RestValues().begin(), binding.RestValues().end());
    for (const LayerPlayback& layer : layers) {
        if (BindClips(layer)) {
            SumClips(layer, fraction);
            Cover(layer.Layer());
        }
    }
    if (fadeLeft > 0.0f) {
        // The old pose's share eases out: with half the time left it is 0.5, with a quarter about
        // 0.16. Slots added since the fade began lie beyond `fadingPose` and show their new value
        // at once.
        const float share = Math::SmoothStep(0.0f, 1.0f, fadeLeft / fadeSeconds);
        for (int slot = 0; slot < std::ssize(fadingPose); ++slot) {
            pose[slot] = Blended(slot, pose[slot], fadingPose[slot], share);
        }
    }
    binding.Write(pose);
}

void PoseMixer::FadeFromLastPose(float seconds) {
    // The last pose already includes any fade in progress, so a new fade starts from what was last
    // written. A duration of 0 starts none, which also avoids the division by it.
    fadingPose = pose;
    fadeSeconds = seconds;
    fadeLeft = seconds;
}

void PoseMixer::AdvanceFade(float seconds) {
    fadeLeft = std::max(0.0f, fadeLeft - seconds);
}

/// False when the layer plays no clip.
bool PoseMixer::BindClips(const LayerPlayback& layer) {
    bool hasClips = false;
    for (const StatePlayback& state : layer.Playing()) {
        for (const WeightedClip& clip : state.Clips()) {
            binding.Bind(clip.Clip->Frames());
            hasClips = true;
        }
    }
    // Binding may have added slots after the pose was begun. They join at their rest values, as if
    // present from the start.
    for (int slot = static_cast<int>(pose.size()); slot < binding.SlotCount(); ++slot) {
        pose.push_back(binding.RestValues()[slot]);
        isRotation.push_back(binding.ChannelOf(slot).Kind == ChannelKind::Rotation);
    }
    return hasClips;
}

void PoseMixer::SumClips(const LayerPlayback& layer, float fraction) {
    sums.assign(pose.size(), {});
    for (const StatePlayback& state : layer.Playing()) {
        const float stateWeight = Math::Lerp(state.PreviousWeight, state.Weight, fraction);
        for (const WeightedClip& clip : state.Clips()) {
            const float weight = stateWeight * clip.Weight;
            const float weightOutsideMask = weight * layer.ShareOutsideMask(*clip.Clip);
            const ClipFrames& frames = clip.Clip->Frames();
            const ClipFrames::Cursor cursor = frames.CursorAt(state.PhaseOf(clip, fraction));
            for (int index = 0; index < std::ssize(frames.Channels()); ++index) {
                const int slot = binding.SlotOf(frames.Channels()[index]);
                const Vector4 value = frames.ValueAt(cursor, index);
                Sum& sum = sums[slot];
                // A quaternion and its negative are the same rotation, yet would cancel in a sum.
                // The sign goes on the value only, as the weights must add up as they are.
                const float sign = isRotation[slot] ? SignToMatch(value, sum.Value) : 1.0f;
                sum = {WeightedSum(sum.Value, 1.0f, value, weight * sign), sum.Weight + weight,
                       sum.WeightOutsideMask + weightOutsideMask};
            }
        }
    }
}

/// At the top of a mask the blend is made in the space above the parent: an aiming chest then points where its clip
/// meant it to, however the hips of the layer below are turned.
void PoseMixer::Cover(const AnimatorLayer& layer) {
    const SlotMask& mask = MaskOf(layer);
    edgeRotations.clear();
    for (const auto [slot, parent] : mask.Edges) {
        // Where the layer has no clip for the parent, the parent's rotation from below stands in.
        // All edges are worked out before the next loop overwrites the pose that they read.
        const Vector4 ownParent = sums[parent].Weight > 0.0f ? Average(parent) : pose[parent];
        edgeRotations.push_back(
            Blended(slot, Combined(pose[parent], pose[slot]), Combined(ownParent, Average(slot)), sums[slot].Weight));
    }
    for (int slot = 0; slot < std::ssize(pose); ++slot) {
        // Slots inside the mask take the layer's full weight, the others only what shows outside
        // it. A share of 0 is skipped, as there may be no weight to average by.
        const float share = mask.Covers[slot] ? sums[slot].Weight : sums[slot].WeightOutsideMask;
        if (share > 0.0f) {
            pose[slot] = Blended(slot, pose[slot], Average(slot), share);
        }
    }
    for (std::size_t edge = 0; edge < mask.Edges.size(); ++edge) {
        const auto [slot, parent] = mask.Edges[edge];
        // The parent has its final rotation only now, so the edge is made local again here: 50
        // degrees in the parent's space, under a parent turned by 30 about the same axis, leaves
        // 20.
        pose[slot] = Combined(ToChannelValue(AsRotation(pose[parent]).Inverse()), edgeRotations[edge]);
    }
}

const PoseMixer::SlotMask& PoseMixer::MaskOf(const AnimatorLayer& layer) {
    SlotMask* known = masks.FindIf([&](const SlotMask& mask) { return mask.Layer == &layer; });
    SlotMask& mask = known ? *known : masks.emplace_back(SlotMask{&layer});
    // `Covers` has one entry per slot, so a difference in size means that slots were added and the
    // mask has to be rebuilt.
    if (mask.Covers.size() == pose.size()) {
        return mask;
    }
    mask = {&layer};
    const auto isNamed = [&](const std::string& name) { return layer.Mask.Contains(name); };
    for (int slot = 0; slot < binding.SlotCount(); ++slot) {
        List<std::string> names = Text::Split(binding.ChannelOf(slot).Path, '/');
        // One matching name anywhere on the path is enough: a mask of "Spine" covers
        // "Hips/Spine/Chest" but not "Hips".
        mask.Covers.push_back(layer.Mask.empty() || std::ranges::any_of(names, isNamed));
        // `TakeLast` also shortens `names` to the parent's path, which the next line joins.
        // Without a bound rotation for that parent there is no edge, and the slot is blended
        // locally.
        if (isRotation[slot] && !names.empty() && isNamed(names.TakeLast())) {
            const int parent = binding.SlotOf(ClipChannel{Text::Join(names, "/"), ChannelKind::Rotation}.Number());
            if (parent >= 0) {
                mask.Edges.push_back({slot, parent});
            }
        }
    }
    return mask;
}

Vector4 PoseMixer::Average(int slot) const {
    const Sum& sum = sums[slot];
    // Scaling to unit length makes a division by the weight needless for rotations. Other kinds
    // need a weight above 0.
    return isRotation[slot] ? UnitRotation(sum.Value) : WeightedSum(sum.Value, 1.0f / sum.Weight, {}, 0.0f);
}

Vector4 PoseMixer::Blended(int slot, Vector4 below, Vector4 above, float share) const {
    constexpr float Whole = 0.9999f;
    // Weights that should sum to 1 may fall just short by rounding; from here on the upper value
    // is taken unmixed.
    if (share >= Whole) {
        return above;
    }
    return isRotation[slot] ? UnitRotation(WeightedSum(below, 1.0f - share, above, share * SignToMatch(above, below)))
                            : WeightedSum(below, 1.0f - share, above, share);
}

}  // namespace Engine
