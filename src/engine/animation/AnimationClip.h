#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorMotion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Engine {

class ClipFrames;

/// A call that a clip makes as it passes a moment, on every component of the animator's object that describes it.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    float Time = 0.0f;     ///< seconds from the clip's start
    std::string Method;    ///< one without parameters, or with one text
    std::string Argument;  ///< that text
};

/// One property of one object over time.
struct ClipTrack {
    static void Describe(TypeBuilder<ClipTrack>& type);

    std::string Path;  ///< the object, by the tail of its path below the animator; empty for the animator's own

    /// "Position", "Euler" or "Scale" (all local), "Active", "RootMotion" (x, y, z, yaw), or a component's number,
    /// flag, vector or colour, whole or in part: "Class.Member" or "Class.Member.a".
    std::string Property;

    List<List<float>> Keys;  ///< each a time in seconds and then the value's one to four numbers
    Ease Easing = Ease::InOutSine;
    bool Stepped = false;  ///< each value holds until the next key

    Vector4 ValueAt(float time) const;
};

/// A stretch of motion for doors, machines or widgets. People's clips are subclasses that generate their frames.
class AnimationClip : public AnimatorMotion {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length = 1.0f;  ///< seconds
    bool Loop = false;
    bool WholeBody = false;  ///< its layer's mask does not apply to it, as for a kick among punches
    Vector3 Velocity;        ///< steady root motion in m/s, where no track gives any
    List<ClipTrack> Tracks;
    List<ClipEvent> Events;

    /// Generated at first use.
    const ClipFrames& Frames() const;

    void Weigh(const AnimatorParameters& parameters, WeightedClip share, List<WeightedClip>& clips) final;
    void ListClips(List<Ref<AnimationClip>>& clips) final;

protected:
    void OnEnable() override;

    /// An override adds its own channels and calls this one.
    virtual void Generate(ClipFrames& result) const;

private:
    mutable std::shared_ptr<ClipFrames> frames;
};

}  // namespace Engine
