#pragma once

#include "engine/animation/playback/LayerPlayback.h"
#include "engine/animation/playback/PoseBinding.h"

namespace Engine {

/// Blends the clips of all layers into one value for each slot of a binding, and writes them.
class PoseMixer {
public:
    explicit PoseMixer(Transform& top) : binding(top) {}

    /// Poses the objects as they were at that fraction of the last update.
    void Pose(const List<LayerPlayback>& layers, float fraction);

    /// Starts a fade from the last pose, to hide a change of graph.
    void FadeFromLastPose(float seconds);
    void AdvanceFade(float seconds);

    void RestoreRestPose() { binding.Write(binding.RestValues()); }

private:
    /// What a layer's clips add up to in one slot.
    struct Sum {
        Vector4 Value;
        float Weight = 0.0f;
        float WeightOutsideMask = 0.0f;
    };

    /// A slot at the top of a mask, and that of its parent.
    struct MaskEdge {
        int Slot = 0;
        int Parent = 0;
    };

    struct SlotMask {
        const AnimatorLayer* Layer = nullptr;
        std::vector<char> Covers;  ///< for each slot
        std::vector<MaskEdge> Edges;
    };

    bool BindClips(const LayerPlayback& layer);
    void SumClips(const LayerPlayback& layer, float fraction);
    void Cover(const AnimatorLayer& layer);
    const SlotMask& MaskOf(const AnimatorLayer& layer);
    Vector4 Blended(int slot, Vector4 below, Vector4 above, float share) const;
    Vector4 Average(int slot) const;

    PoseBinding binding;
    std::vector<char> isRotation;
    std::vector<Vector4> pose;
    std::vector<Sum> sums;
    std::vector<Vector4> edgeRotations;
    List<SlotMask> masks;
    std::vector<Vector4> fadingPose;
    float fadeSeconds = 0.0f;
    float fadeLeft = 0.0f;
};

}  // namespace Engine
