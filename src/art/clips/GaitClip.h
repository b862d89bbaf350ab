#pragma once

#include "art/clips/HumanoidClip.h"

namespace Art {

/// A looping walk or run of two steps, from a few numbers. A foot on the ground moves back exactly as fast as the
/// root motion moves on. All gaits put the same foot down at the same share of their length, so they blend.
class GaitClip final : public HumanoidClip {
public:
    static void Describe(Engine::TypeBuilder<GaitClip>& type);

    std::string Pose = "Stand";  ///< the trunk's pose, and the arms' when they do not swing
    float Speed = 0.0f;          ///< m/s
    float Heading = 0.0f;        ///< degrees from ahead towards the right
    float Stance = 0.58f;        ///< share of the length that each foot is down; below 0.5 is a run
    float Width = 0.1f;          ///< metres from the middle to each foot
    float Trail = 0.0f;          ///< metres that the steps fall behind the hips
    float Lift = 0.08f;          ///< metres that a foot is raised
    float HeelKick = 0.0f;       ///< further metres early in the swing
    float Drop = 0.0f;           ///< metres that the hips are below the pose's
    float Bob = 0.0f;            ///< metres that they rise over the standing foot; negative for a run
    float Sway = 0.0f;           ///< metres that they shift over it
    float Lean = 0.0f;           ///< degrees forwards
    float Bank = 0.0f;           ///< degrees to the left, from the feet up
    float Twist = 0.0f;          ///< degrees that the hips turn with each step, and the shoulders against it
    float HipYaw = 0.0f;         ///< degrees that hips and feet stay turned to the right
    float ChestYaw = 0.0f;       ///< the same for chest and head
    float ArmSwing = 0.0f;       ///< degrees each way
    float ElbowBend = 20.0f;     ///< degrees

protected:
    void OnEnable() override;
    BodyPose BodyAt(float seconds) const override;

private:
    void PoseTrunk(BodyPose& body, float phase) const;
    void PoseLeg(LimbPose& leg, int side, float phase) const;
    void PoseArm(LimbPose& arm, int side, float phase) const;
    bool GoesBackwards() const;

    BodyPose base;
};

}  // namespace Art
