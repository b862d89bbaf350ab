#pragma once

#include <array>

#include "engine/animation/Humanoid.h"
#include "engine/math/Quaternion.h"

namespace Art {

/// Where an arm or a leg goes and how its hand or foot is turned. Each can be said in two ways, with a weight
/// between them, so that a limb can pass smoothly from following the body to holding on to the world.
struct LimbPose {
    Engine::Vector3 Reach;   ///< wrist from shoulder in the chest's axes; ankle from hip in the pelvis's
    Engine::Vector3 Target;  ///< the wrist, or the sole under the ankle, in the model's space
    float Planted = 0.0f;    ///< 0 follows `Reach`, 1 `Target`
    Engine::Vector3 Joint;   ///< Euler angles of the hand on the forearm, or of the foot on the shin
    Engine::Vector3 Turn;    ///< Euler angles of the thing held, or of the foot, in the model's space
    float Aligned = 0.0f;    ///< 0 follows `Joint`, 1 `Turn`
    float Swivel = 0.0f;     ///< degrees that the elbow or knee is turned outwards
};

/// A figure as an animator thinks of it. It holds nothing but floats, so two are blended number by number.
struct BodyPose {
    static constexpr int Left = 0;
    static constexpr int Right = 1;

    Engine::Vector3 Hips = Engine::Vector3::Up;  ///< position
    Engine::Vector3 Pelvis;                      ///< Euler angles in the model's space
    Engine::Vector3 Torso;                       ///< Euler angles of the chest on the pelvis
    Engine::Vector3 Head;                        ///< Euler angles in the model's space
    std::array<LimbPose, 2> Arms;
    std::array<LimbPose, 2> Legs;
    Engine::Vector3 Support;  ///< the left wrist from the right one, in the axes of the thing held
    float Supporting = 0.0f;  ///< 1 puts the left hand there
};

/// -1 for the left side, 1 for the right.
constexpr float SignOfSide(int side) {
    return side == BodyPose::Left ? -1.0f : 1.0f;
}

/// The same figure as a skeleton needs it.
struct BonePose {
    Engine::Vector3 Hips;
    std::array<Engine::Quaternion, Engine::Humanoid::BoneCount> Rotations;  ///< each bone's on its parent
};

/// Upright, with all limbs hanging.
BodyPose RestPose();

BonePose SolveBones(const BodyPose& body);

/// The same pose with every limb's `Reach` and `Target` saying the same.
BodyPose WithLimbsInBothSpaces(BodyPose body);

/// The figure turned about the vertical and then moved.
BodyPose Placed(BodyPose body, Engine::Vector3 place, float facing);

BonePose Mirrored(const BonePose& pose);

}  // namespace Art
