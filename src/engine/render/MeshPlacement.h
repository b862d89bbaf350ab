#pragma once

#include <span>

#include "engine/math/Pose.h"

namespace Engine {

class Mesh;

/// The part of a vertex that bones change.
struct PosedVertex {
    Vector3 Position;
    Vector3 Normal;  ///< not quite of length 1 where bones blend
};

/// A mesh and where it is drawn in this frame.
struct MeshPlacement {
    const Engine::Mesh* Mesh = nullptr;
    Engine::Pose Pose;
    std::span<const PosedVertex> Posed;  ///< when not empty, these replace the mesh's positions and normals
    int Part = -1;                       ///< the one part of the mesh to draw; -1 for all of it
    bool IsCoarse = false;               ///< the mesh's coarse form is drawn

    bool IsMirrored() const { return Pose.Scale.x * Pose.Scale.y * Pose.Scale.z < 0.0f; }
};

}  // namespace Engine
