/*
 * Turns the colliders under a surface's object into a navigation mesh. Enabling the surface
 * gathers their geometry, brings the tiles read from the file up to date with it, builds the mesh
 * and hands it to the `NavigationSystem`. The file only saves work: the geometry is gathered anew
 * at each bake and decides which tiles are kept. The mesh belongs to the surface and goes when it
 * is disabled.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/bake/Baker.h"
#include "engine/navigation/bake/TileFile.h"
#include "engine/navigation/mesh/NavigationMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/content/Content.h"

namespace Engine {

void BakeSettings::Describe(TypeBuilder<BakeSettings>& type) {
    type.Field("WalkerRadius", &BakeSettings::WalkerRadius);
    type.Field("WalkerHeight", &BakeSettings::WalkerHeight);
    type.Field("StepHeight", &BakeSettings::StepHeight);
    type.Field("SteepestSlope", &BakeSettings::SteepestSlope);
    type.Field("CellSize", &BakeSettings::CellSize);
    type.Field("CellHeight", &BakeSettings::CellHeight);
    type.Field("Ceiling", &BakeSettings::Ceiling);
}

void NavigationSurface::Describe(TypeBuilder<NavigationSurface>& type) {
    // Before any game code moves things about, so that it finds the colliders as the build did.
    type.Priority(Priority::EngineParts);
    type.Field("BakedAs", &NavigationSurface::BakedAs);
    type.Field("Layers", &NavigationSurface::Layers);
    type.Field("WaterLayers", &NavigationSurface::WaterLayers);
    type.Field("Settings", &NavigationSurface::Settings);
}
REGISTER_CLASS(NavigationSurface);

NavigationSurface::NavigationSurface() = default;

NavigationSurface::~NavigationSurface() = default;

NavigationGeometry NavigationSurface::GatherGeometry() const {
    NavigationGeometry geometry;
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>(Inactive::Include)) {
        const int layer = collider->GetObject().Layer();
        if (!collider->IsEnabled() || collider->Body()) {
            continue;
        }
        if (collider->IsTrigger() && WaterLayers.Contains(layer)) {
            // Only the box of a trigger is kept, so a turned water volume counts with the whole of
            // its world bounds.
            geometry.Waters.push_back(collider->WorldBounds());
        } else if (!collider->IsTrigger() && Layers.Contains(layer)) {
            geometry.Solids.push_back({collider->WorldTriangles(), collider->IsConvex()});
        }
    }
    return geometry;
}

BakedTiles NavigationSurface::Bake() const {
    const std::filesystem::path file = Content::ProgramFolder() / "navigation" / (BakedAs + ".tiles");
    // Without a name it starts from no tiles, so all of them are baked, and nothing is written
    // below.
    BakedTiles tiles = BakedAs.empty() ? BakedTiles() : ReadTileFile(file);
    // Dropped tiles count as changes too, so the file is also rewritten when colliders have only
    // gone away.
    const int changed = UpdateTiles(tiles, GatherGeometry(), Settings);
    if (changed > 0 && !BakedAs.empty()) {
        Log::Info("Baked {} of the {} navigation tiles of {}", changed, tiles.size(), BakedAs);
        // A failed write costs nothing but time, since the tiles in memory are complete and are
        // returned all the same.
        try {
            WriteTileFile(file, tiles);
        } catch (const std::runtime_error& error) {
            Log::Warning("The navigation tiles will have to be baked again next time: {}", error.what());
        }
    }
    return tiles;
}

void NavigationSurface::OnEnable() {
    // The mesh has to be complete before it is added, because the system carves the known
    // obstacles out of it at once.
    mesh = std::make_unique<NavigationMesh>(Bake(), Settings);
    SystemOf<NavigationSystem>().AddMesh(*mesh);
}

void NavigationSurface::OnDisable() {
    // The system needs no call here: its reference turns null and is swept out by
    // `NavigationSystem::Meshes`.
    mesh.reset();
}

}  // namespace Engine
