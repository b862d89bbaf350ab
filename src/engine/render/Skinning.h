#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/MeshPlacement.h"

namespace Engine {

/// Moves the vertices of a skinned mesh to where its bones are. `bones` has a pose for each of the mesh's bones.
void PoseVertices(const MeshData& mesh, std::span<const Pose> bones, std::vector<PosedVertex>& posed);

/// For each bone, how far from it the furthest vertex that it moves lies; negative for a bone that moves none.
std::vector<float> MeasureBoneReach(const MeshData& mesh);

}  // namespace Engine
