#pragma once

namespace Art {

/// Where a stepping hand or foot is in its cycle.
struct Stride {
    float Along = 0.0f;    ///< ahead of its middle position, as a share of the body's travel in one cycle
    float Contact = 0.0f;  ///< from 0 at touch-down to 1 at lift-off; 1 in the air
    float Swing = 0.0f;    ///< from 0 at lift-off towards 1 at touch-down; 0 on the ground

    /// `phase` is 0 in the middle of the contact, which lasts for the share `stance` of the cycle. During it the limb
    /// moves back exactly as fast as the body moves on.
    static Stride At(float phase, float stance);

    /// An arch from 0 to 1 and back over the swing, highest at the share `peak` of it.
    float Arch(float peak = 0.5f) const;
};

}  // namespace Art
