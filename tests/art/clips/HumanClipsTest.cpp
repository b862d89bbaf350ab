/*
 * Poses a figure directly from animation clips, without a graph, and measures where its bones end
 * up. ClipsIn gathers the clips of a library, and ForEachFrame applies one frame after another and
 * calls the test back while that pose stands. With these the tests check held hands and feet,
 * sliding in gaits, the reach of blows and sudden turns of bones.
 */
#include <nlohmann/json.hpp>

#include "art/clips/GaitClip.h"
#include "engine/animation/clips/ClipFrames.h"
#include "engine/scene/Assets.h"
#include "tests/support/FigureTest.h"
#include "tests/support/Near.h"

using namespace Engine;
using enum HumanBone;

namespace {

class HumanClipsTest : public FigureTest {
protected:
    // Reads the keys of the library's "assets" and loads each as file#key, so a clip added to the
    // document is tested without a change here.
    static List<Ref<AnimationClip>> ClipsIn(std::string_view library) {
        List<Ref<AnimationClip>> clips;
        const std::string file = fmt::format("animation/clips/{}", library);
        for (const auto& entry : Content::Document(file)["assets"].items()) {
            clips.push_back(Assets::Load<AnimationClip>(file + "#" + entry.key()));
        }
        return clips;
    }

    /// Poses the figure at each frame of the clip in turn.
    void ForEachFrame(const AnimationClip& clip, const std::function<void(float seconds)>& visit) {
        // Frames go in rising order from 0, which the comparison of neighbouring frames in
        // NoBoneFlipsFromOneFrameToTheNext depends on.
        for (int frame = 0; frame < clip.Frames().Count(); ++frame) {
            ApplyClipPose(animator.GetTransform(), clip, clip.Frames().TimeOf(frame));
            visit(clip.Frames().TimeOf(frame));
        }
    }
};

TEST_F(HumanClipsTest, PlantedLimbsStayPutWhileTheBodyMovesAndAMirrorSwapsSides) {
    // The right hand is given only in the first key and the right foot in none, so both must hold
    // their place while hips, pelvis and torso move.
    Content::Provide("Clips", R"({"class": "PoseClip", "assets": {
        "Lean": {"Keys": [
            {"Time": 0, "From": "Stand", "HandR": [0.3, 1.2, 0.3]},
            {"Time": 0.4, "Hips": [0.1, 0.8, 0.05], "Pelvis": [20, 30, 0]},
            {"Time": 1, "Torso": [0, -30, 10], "FootL": [-0.2, 0.3, 0.2]}]},
        "Mirrored": {"extends": "#Lean", "Mirror": true}}})");
    ForEachFrame(Assets::Load<AnimationClip>("Clips#Lean"), [&](float seconds) {
        EXPECT_TRUE(IsNear(PositionOf(RightHand), {0.3f, 1.2f, 0.3f}, 1e-3f)) << seconds;
        EXPECT_TRUE(IsNear(PositionOf(RightFoot), {0.13f, 0.09f, 0}, 1e-3f)) << seconds;
    });
    ApplyClipPose(animator.GetTransform(), Assets::Load<AnimationClip>("Clips#Mirrored"), 1.0f);
    EXPECT_TRUE(IsNear(PositionOf(LeftHand), {-0.3f, 1.2f, 0.3f}, 1e-3f));
    // Mirroring turns the left foot's target at x = -0.2 into the right foot's at 0.2. The bone
    // sits 0.09 above the given height: 0.3 + 0.09 = 0.39.
    EXPECT_TRUE(IsNear(PositionOf(RightFoot), {0.2f, 0.39f, 0.2f}, 1e-3f));
}

TEST_F(HumanClipsTest, ASeatIsPosedEvenInATemplateThatIsNeverLive) {
    Content::Provide("Seat", R"({"components": {"StillPose": {"Clip": "animation/clips/Vehicles#AtTheWheel"}},
        "children": {"metarig": {"extends": "templates/characters/Skeleton"}}})");
    // The template is only loaded and nothing is spawned, so the pose has to reach the template's
    // own transforms.
    const Transform& seat = Template::Load("Seat").GetTransform();
    EXPECT_TRUE(IsNear(seat.FindDescendant("hand.R")->Position(), {0.17f, 0.86f, 0.36f}, 1e-3f));
}

TEST_F(HumanClipsTest, NoGaitSlidesItsFeetAtItsRootSpeed) {
    for (const Ref<AnimationClip>& clip : ClipsIn("Locomotion")) {
        const Ref<Art::GaitClip> gait = clip.As<Art::GaitClip>();
        if (!gait) {
            continue;
        }
        // The ball of the right foot is down from soon after the heel strikes until the push-off.
        const float middle = gait->Length / 2.0f;
        // Half the time the foot is down, counted from the middle of the clip. With a length of 1
        // s and a stance of 0.6 it is 0.3, and the shares below give 0.35, 0.62 and 0.74 s.
        // Walking backwards turns the sign, as the foot then rolls the other way.
        const float reach = gait->Length * gait->Stance * (gait->Velocity.z < -0.1f ? -0.5f : 0.5f);
        const auto ballAt = [&](float seconds) {
            ApplyClipPose(animator.GetTransform(), *gait, seconds);
            // The clip is posed on the spot, so the root's travel is added; a planted foot then
            // stays at one point.
            return animator.Bone(RightToe)->TransformPoint({0, -0.02f, 0}) + gait->Velocity * seconds;
        };
        for (const float share : {-0.5f, 0.4f, 0.8f}) {
            // WithY(0) also demands that the ball be at ground height, within 2 cm, and not merely
            // at a constant one.
            EXPECT_TRUE(IsNear(ballAt(middle + reach * share), ballAt(middle).WithY(0), 0.02f))
                << gait->AssetName() << " at " << share;
        }
    }
}

TEST_F(HumanClipsTest, EveryBlowReachesAMetreAheadInsideItsDamageWindow) {
    for (const Ref<AnimationClip>& clip : ClipsIn("Melee")) {
        float farthest = 0.0f;
        ForEachFrame(*clip, [&](float seconds) {
            // The weapon's tip is measured in every clip, beside the fists and toes; the farthest
            // of them counts.
            const Vector3 weaponTip = animator.Bone(RightHand)->TransformPoint({0, -0.08f, 0.4f});
            const Vector3 leftFist = animator.Bone(LeftHand)->TransformPoint({0, -0.1f, 0});
            const Vector3 rightFist = animator.Bone(RightHand)->TransformPoint({0, -0.1f, 0});
            // Whatever is reached in the first fifth of the clip does not count.
            if (seconds >= clip->Length / 5.0f) {
                farthest = std::max(
                    {farthest, weaponTip.z, leftFist.z, rightFist.z, PositionOf(LeftToe).z, PositionOf(RightToe).z});
            }
        });
        EXPECT_GT(farthest, 0.95f) << clip->AssetName();
    }
}

TEST_F(HumanClipsTest, NoBoneFlipsFromOneFrameToTheNext) {
    constexpr float WidestTurnInAFrame = 60.0f;
    for (const std::string_view library :
         {"Locomotion", "Air", "Climbing", "Rope", "Fallen", "Melee", "Guns", "Carry", "Vehicles"}) {
        for (const Ref<AnimationClip>& clip : ClipsIn(library)) {
            // Made anew for each clip, so the last pose of one is not compared with the first of
            // the next.
            std::array<Quaternion, Humanoid::BoneCount> before;
            ForEachFrame(*clip, [&](float seconds) {
                for (const HumanBone bone : EnumValues<HumanBone>()) {
                    const Quaternion now = animator.Bone(bone)->LocalRotation();
                    // Stores the new rotation and hands back the previous one in one step. This
                    // has to happen at the first frame too, although its turn is not judged.
                    const float turn = Quaternion::Angle(std::exchange(before[static_cast<int>(bone)], now), now);
                    EXPECT_TRUE(seconds == 0.0f || turn < WidestTurnInAFrame)
                        << clip->AssetName() << " " << Humanoid::NameOf(bone) << " " << turn << " at " << seconds;
                }
            });
        }
    }
}

}  // namespace
