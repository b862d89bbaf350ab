/*
 * Keeps a mesh's triangles, bounds and coarse form, each made when first asked for. Given and
 * generated triangles both pass through `Adopt`, which checks and measures them before they are
 * kept.
 */
#include "engine/render/Mesh.h"

#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Engine {

REGISTER_CLASS(Mesh);

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Property("TriangleCount", [](const Mesh& mesh) { return static_cast<int>(mesh.Data().TriangleCount()); });
    type.Property("PartCount", [](const Mesh& mesh) { return static_cast<int>(mesh.Data().PartCount()); });
}

Mesh& Mesh::Create(MeshData data) {
    Mesh& mesh = Assets::Create<Mesh>();
    mesh.SetData(std::move(data));
    return mesh;
}

const MeshData& Mesh::Data() const {
    if (!data) {
        // A generator that fails, or that asks for its own result, is not run a second time.
        data.emplace();
        MeshData generated;
        // Generates into a local, so a failure leaves the empty data set above, which later calls
        // return.
        Generate(generated);
        Adopt(std::move(generated));
    }
    return *data;
}

const MeshData* Mesh::CoarseData() const {
    if (!coarse) {
        MeshData made;
        // Filled with an empty inner value first, so "no coarse form" is remembered and not asked
        // for again.
        coarse.emplace();
        if (GenerateCoarse(made)) {
            Validate(made);
            coarse->emplace(std::move(made));
        }
    }
    return *coarse ? &**coarse : nullptr;
}

void Mesh::SetData(MeshData newData) {
    coarse.reset();
    Adopt(std::move(newData));
    ++revision;
}

const Bounds& Mesh::LocalBounds() const {
    // Called for its side effect: `Adopt` sets the bounds.
    if (!boundsMeasured) {
        Data();
    }
    return bounds;
}

void Mesh::ReleaseGeneratedData() const {
    // Revision 0 means that `SetData` never succeeded, so `Generate` can bring the triangles back.
    if (IsReleasedOnceDrawn() && revision == 0 && data) {
        data.reset();
    }
}

void Mesh::Adopt(MeshData newData) const {
    // Throws before any member changes, so the old triangles and bounds survive bad data.
    Validate(newData);
    bounds = MeasureBounds(newData);
    boundsMeasured = true;
    data = std::move(newData);
}

}  // namespace Engine
