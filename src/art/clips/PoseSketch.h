#pragma once

#include <optional>
#include <string>

#include "art/clips/BodyPose.h"
#include "engine/base/List.h"
#include "engine/scene/DataAsset.h"

namespace Art {

class PoseBook;

/// A pose before it is put in its place.
struct PlacedPose {
    BodyPose Body;
    Engine::Vector3 Place;
    float Facing = 0.0f;

    BodyPose InModelSpace() const { return Placed(Body, Place, Facing); }
};

/// A pose as content writes it: only what differs from the pose before. Lengths are metres and angles degrees, in the
/// space of a figure that stands at the origin and faces +z. Positive pitch bows, yaw turns right, roll leans left.
struct PoseSketch {
    using Vector = std::optional<Engine::Vector3>;

    static void Describe(Engine::TypeBuilder<PoseSketch>& type);

    std::string From;  ///< starts from this pose of the book instead

    Vector Hips;    ///< position; at rest (0, 1, 0)
    Vector Pelvis;  ///< angles
    Vector Torso;   ///< angles of the chest on the pelvis
    Vector Head;    ///< angles, whatever the body does

    Vector HandL, HandR;  ///< the wrist's position, which it keeps whatever the body does; or else
    Vector ArmL, ArmR;    ///< the wrist from the shoulder in the chest's axes, at most 0.57 away; or else
    Vector Support;       ///< the left wrist from the right one, in the axes of the thing held

    Vector GripL, GripR;    ///< angles of the thing held: at zero a barrel points ahead and a blade up; or else
    Vector WristL, WristR;  ///< angles of the hand on the forearm

    Vector FootL, FootR;  ///< the position of the sole under the ankle; or else
    Vector LegL, LegR;    ///< the ankle from the hip in the pelvis's axes, at most 0.86 away
    Vector SoleL, SoleR;  ///< the foot's angles: in the figure's space with `Foot`, on the shin with `Leg`

    std::optional<float> ElbowL, ElbowR, KneeL, KneeR;  ///< turned outwards

    Vector Place;                 ///< moves the finished figure
    std::optional<float> Facing;  ///< and turns it first

    PlacedPose Over(PlacedPose previous, const PoseBook& book) const;
};

/// Named poses for clips to start from.
class PoseBook final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<PoseBook>& type);

    struct Entry : PoseSketch {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        std::string Name;
    };

    Engine::List<Entry> Poses;  ///< each may start from one before it

    /// Throws when there is none of that name.
    const PlacedPose& Get(std::string_view name) const;

protected:
    void OnEnable() override;

private:
    Engine::List<PlacedPose> finished;
};

}  // namespace Art
