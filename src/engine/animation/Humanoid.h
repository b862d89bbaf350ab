#pragma once

#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"

namespace Engine {

/// The bones of the one skeleton that all people share, parents before children.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToe,
    RightThigh,
    RightShin,
    RightFoot,
    RightToe,
};

/// The skeleton of `templates/characters/Skeleton`. At rest no bone is turned: the figure faces +z with its arms
/// hanging, palms inwards, and its soles at height 0.
namespace Humanoid {

constexpr int BoneCount = static_cast<int>(HumanBone::RightToe) + 1;

std::string_view NameOf(HumanBone bone);

/// From the skeleton's root on, such as "metarig/hips/spine".
const std::string& PathOf(HumanBone bone);

/// The hips are their own parent.
HumanBone ParentOf(HumanBone bone);

/// The same bone of the other side; one of the middle is its own twin.
HumanBone TwinOf(HumanBone bone);

/// Metres from the point on the ground between the feet.
Vector3 RestPosition(HumanBone bone);

/// A hand's axes in those of the thing that it holds, whose +z runs along the knuckles and +y out by the thumb.
Quaternion HandOnGrip();

}  // namespace Humanoid

}  // namespace Engine
