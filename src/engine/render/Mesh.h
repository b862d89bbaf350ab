#pragma once

#include <optional>

#include "engine/render/MeshData.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// Triangles that renderers and colliders share. Code hands them in with `SetData`; a subclass makes them from its
/// fields in `Generate`, which runs when they are first needed.
class Mesh : public DataAsset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    /// A new asset that holds these triangles.
    static Mesh& Create(MeshData data);

    const MeshData& Data() const;

    /// Throws when the data is unsound; see `Validate`.
    void SetData(MeshData newData);

    /// In the mesh's own space.
    const Bounds& LocalBounds() const;

    /// Rises whenever the triangles change, so that what is derived from them can be kept.
    int Revision() const { return revision; }

protected:
    virtual void Generate(MeshData& /*mesh*/) const {}

private:
    void Adopt(MeshData newData) const;

    mutable std::optional<MeshData> data;
    mutable Bounds bounds;
    int revision = 0;
};

}  // namespace Engine
