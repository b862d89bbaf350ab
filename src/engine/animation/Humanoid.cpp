/*
 * Answers questions about the shared skeleton from one constant table, indexed by the bone's enum
 * value. Names, parents, twins and rest positions come straight from a row, while paths are put
 * together from names and parents at the first request. A value outside the enum throws, as the
 * lookups go through `at`.
 */
#include "engine/animation/Humanoid.h"

#include <array>

namespace Engine::Humanoid {

namespace {

using enum HumanBone;

struct BoneRecord {
    std::string_view Name;
    HumanBone Parent;
    HumanBone Twin;
    Vector3 Position;
};

// Row n belongs to enum value n: LeftHand is 8, and row 8 is "hand.L". Twins name each other and
// differ only in the sign of x. A missing row would still compile, with the end of the table
// filled with zeroes.
constexpr std::array<BoneRecord, BoneCount> Bones{{
    {"hips", Hips, Hips, {0.0f, 1.0f, 0.0f}},
    {"spine", Hips, Spine, {0.0f, 1.1f, 0.0f}},
    {"chest", Spine, Chest, {0.0f, 1.3f, 0.0f}},
    {"neck", Chest, Neck, {0.0f, 1.54f, 0.0f}},
    {"head", Neck, Head, {0.0f, 1.61f, 0.0f}},
    {"shoulder.L", Chest, RightShoulder, {-0.05f, 1.48f, 0.0f}},
    {"upper_arm.L", LeftShoulder, RightUpperArm, {-0.23f, 1.48f, 0.0f}},
    {"forearm.L", LeftUpperArm, RightForearm, {-0.23f, 1.18f, 0.0f}},
    {"hand.L", LeftForearm, RightHand, {-0.23f, 0.91f, 0.0f}},
    {"shoulder.R", Chest, LeftShoulder, {0.05f, 1.48f, 0.0f}},
    {"upper_arm.R", RightShoulder, LeftUpperArm, {0.23f, 1.48f, 0.0f}},
    {"forearm.R", RightUpperArm, LeftForearm, {0.23f, 1.18f, 0.0f}},
    {"hand.R", RightForearm, LeftHand, {0.23f, 0.91f, 0.0f}},
    {"thigh.L", Hips, RightThigh, {-0.1f, 0.95f, 0.0f}},
    {"shin.L", LeftThigh, RightShin, {-0.1f, 0.52f, 0.0f}},
    {"foot.L", LeftShin, RightFoot, {-0.1f, 0.09f, 0.0f}},
    {"toe.L", LeftFoot, RightToe, {-0.1f, 0.02f, 0.13f}},
    {"thigh.R", Hips, LeftThigh, {0.1f, 0.95f, 0.0f}},
    {"shin.R", RightThigh, LeftShin, {0.1f, 0.52f, 0.0f}},
    {"foot.R", RightShin, LeftFoot, {0.1f, 0.09f, 0.0f}},
    {"toe.R", RightFoot, LeftToe, {0.1f, 0.02f, 0.13f}},
}};

const BoneRecord& RecordOf(HumanBone bone) {
    return Bones.at(static_cast<std::size_t>(bone));
}

std::array<std::string, BoneCount> BuildPaths() {
    std::array<std::string, BoneCount> paths;
    for (int index = 0; index < BoneCount; ++index) {
        // Parents come before children, so the parent's path is ready by now: the chest adds
        // "/chest" to "metarig/hips/spine". The hips are their own parent and would read their own
        // empty entry, hence the fixed start.
        const std::string parent = index == 0 ? "metarig" : paths[static_cast<int>(Bones[index].Parent)];
        paths[index] = parent + "/" + std::string(Bones[index].Name);
    }
    return paths;
}

}  // namespace

std::string_view NameOf(HumanBone bone) {
    return RecordOf(bone).Name;
}

const std::string& PathOf(HumanBone bone) {
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const std::array<std::string, BoneCount> paths = BuildPaths();
    return paths.at(static_cast<std::size_t>(bone));
}

HumanBone ParentOf(HumanBone bone) {
    return RecordOf(bone).Parent;
}

HumanBone TwinOf(HumanBone bone) {
    return RecordOf(bone).Twin;
}

Vector3 RestPosition(HumanBone bone) {
    return RecordOf(bone).Position;
}

// The turn lays the hand's +z, where the thumb points at rest, along the thing's +y, and the
// hand's +y along its -z.
Quaternion HandOnGrip() {
    return Quaternion::AngleAxis(-90.0f, Vector3::Right);
}

}  // namespace Engine::Humanoid
