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

    /// A coarser form of the same mesh for the distance, on the same bones and in as many parts, made on first use;
    /// none where the mesh has no other form. It is no asset of its own, so drawing makes no objects.
    const MeshData* CoarseData() const;

    /// The coarse form, or the mesh itself.
    const MeshData& Form(bool isCoarse) const { return isCoarse ? *CoarseData() : Data(); }

    /// Rises whenever the triangles change, so that what is derived from them can be kept.
    int Revision() const { return revision; }

    /// Once drawing holds its own copy, lets go of triangles that `Generate` made and nothing changed since; they are
    /// made again if asked for. Only a subclass allows it. The bounds stay.
    void ReleaseGeneratedData() const;

    /// Whether the triangles are in memory now, rather than only in drawing's copy or not yet made.
    bool HoldsData() const { return data.has_value(); }

protected:
    virtual void Generate(MeshData& /*mesh*/) const {}
    /// Whether the triangles are many, seldom needed outside drawing, and made again alike from the subclass's fields.
    virtual bool IsReleasedOnceDrawn() const { return false; }
    /// False where the mesh has no coarse form.
    virtual bool GenerateCoarse(MeshData& /*mesh*/) const { return false; }

private:
    void Adopt(MeshData newData) const;

    mutable std::optional<MeshData> data;
    mutable std::optional<std::optional<MeshData>> coarse;  ///< none until asked for
    mutable Bounds bounds;
    mutable bool boundsMeasured = false;
    int revision = 0;
};

}  // namespace Engine
