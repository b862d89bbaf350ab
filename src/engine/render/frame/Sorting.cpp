/*
 * Decides what is drawn and in which order. MeasureSubjects runs first, and its result serves the
 * visible list as well as the shadow maps. ListVisible splits what is in sight into solid and
 * blended items, and lists the solid ones, then the sky, then the blended ones. ListCasters needs
 * no order by depth and just gathers equal meshes.
 */
#include "engine/render/frame/Sorting.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/Shot.h"
#include "engine/render/frame/Sky.h"
#include "engine/scene/Hooks.h"

namespace Engine {

namespace {

/// A visible subject, ready for the list.
struct Item {
    Engine::Renderer* Renderer = nullptr;
    MeshPlacement Placement;
    Engine::Brush Brush;
    float Rank = 0.0f;  ///< lower is drawn earlier
    std::size_t Group = 0;
};

/// A tint travels with the instance, so renderers that override nothing else can still share a draw call.
Brush BrushOf(const Renderer& renderer, const Material* material) {
    const MaterialProperties& overrides = renderer.Overrides;
    // With a tint and nothing else the count is 1 on both sides, and with no overrides it is 0. A
    // tint plus one more gives 2 against 1, so the overrides are kept and the item shares draw
    // calls only with items that point to the same ones.
    const bool isOnlyTinted = overrides.Count() == (overrides.Colors.Contains(Material::TintName) ? 1 : 0);
    return {.Material = material, .Properties = isOnlyTinted ? nullptr : &overrides};
}

/// A mesh of several parts under several materials is drawn part by part; anything else whole, in one call.
bool IsDrawnByParts(const Renderer& renderer, const MeshPlacement& placement) {
    return placement.Mesh && !renderer.LaterMaterials.empty() && placement.Mesh->Data().PartCount() > 1;
}

/// Ground and water reach up to the eye yet lie behind nearly everything, so they go last, the higher ones first.
float SolidRank(const Subject& subject) {
    constexpr float Flatness = 0.06f;
    constexpr float BehindEverything = 1e4f;
    const Vector3 extents = subject.Bounds.Extents;
    const bool isFlat = extents.y < Flatness * std::min(extents.x, extents.z);
    // Of two flat things, one with its top at 2 ranks 9998 and one at 0 ranks 10000, so the higher
    // comes first.
    return isFlat ? BehindEverything - subject.Bounds.Max().y : subject.Distance;
}

void SortByRank(std::vector<Item>& items) {
    std::ranges::stable_sort(items, {}, &Item::Rank);
}

/// Moves every item up to the first one that it can share a draw call with.
void GatherEqualMeshes(std::vector<Item>& items) {
    std::map<std::tuple<const void*, int, bool, const void*, const void*, const void*, bool>, std::size_t> groups;
    for (Item& item : items) {
        const auto key = std::make_tuple(item.Placement.Mesh, item.Placement.Part, item.Placement.IsCoarse,
                                         item.Placement.Posed.data(), item.Brush.Material, item.Brush.Properties,
                                         item.Placement.IsMirrored());
        // A group's number is the count of groups before it, so groups keep the order in which
        // they first appear: A B A C gets 0 1 0 2 and becomes A A B C. This relies on the items
        // being sorted already where rank matters.
        item.Group = groups.try_emplace(key, groups.size()).first->second;
    }
    std::ranges::stable_sort(items, {}, &Item::Group);
}

void AddItems(const std::vector<Item>& items, DrawList& list) {
    for (const Item& item : items) {
        if (item.Placement.Mesh) {
            list.AddMesh(item.Brush, item.Placement, item.Renderer->Tint());
        } else {
            Hooks::Guard(*item.Renderer, "drawing", [&] { item.Renderer->Paint(list); });
        }
    }
}

}  // namespace

std::vector<Subject> MeasureSubjects(const Shot& shot) {
    std::vector<Subject> subjects;
    subjects.reserve(shot.Subjects.size());
    for (Renderer* renderer : shot.Subjects) {
        Hooks::Guard(*renderer, "drawing", [&] {
            const Bounds bounds = renderer->WorldBounds();
            const float metres = Vector3::Distance(bounds.ClosestPoint(shot.View.Position), shot.View.Position);
            // From here on distances are scaled: with a DetailScale of 2, something 100 metres off
            // counts as 50, and so keeps its finer mesh and stays in the picture for longer.
            const float distance = metres / shot.Quality.DetailScale;
            const bool isDropped = renderer->DrawDistance > 0.0f && distance > renderer->DrawDistance;
            // Dropped subjects stay in the list, because the far shadow map chooses its casters
            // without regard to this flag.
            subjects.push_back({renderer, bounds, distance, isDropped});
        });
    }
    return subjects;
}

Frustum SeenFrustum(const Shot& shot) {
    if (!shot.Unhidden || !shot.View.Pixels.Overlaps(*shot.Unhidden)) {
        return shot.View.Frustum();
    }
    return shot.View.Frustum(Intersection(shot.View.Pixels, *shot.Unhidden));
}

void ListVisible(const Shot& shot, std::span<const Subject> subjects, DrawList& list) {
    const Frustum frustum = SeenFrustum(shot);
    // Fog hides by distance, not by depth, so the corners of the frustum hold nothing that could be seen.
    const float reach = shot.HasFog ? shot.View.FarClip / shot.Quality.DetailScale : Math::Infinity;
    std::vector<Item> solid;
    std::vector<Item> blended;
    for (const Subject& subject : subjects) {
        if (subject.IsDropped || subject.Distance > reach || !frustum.Overlaps(subject.Bounds)) {
            continue;
        }
        Renderer& renderer = *subject.Renderer;
        const MeshPlacement placement = renderer.PlaceMesh(subject.Distance);
        const auto add = [&](MeshPlacement drawn, const Material* material) {
            Item item{&renderer, drawn, BrushOf(renderer, material)};
            // Without a material, the standard one decides whether the item is transparent, while
            // its brush stays empty. Renderers without a mesh count as blended.
            const Material& shown = material ? *material : Material::Standard();
            if (item.Placement.Mesh && !shown.IsTransparent(&renderer.Overrides)) {
                item.Rank = SolidRank(subject);
                solid.push_back(item);
            } else {
                // The depth is negated so that the farthest comes first: 30 metres ahead gives
                // -30, which sorts before -10.
                item.Rank = -Vector3::Dot(subject.Bounds.Center - shot.View.Position, shot.View.Forward());
                blended.push_back(item);
            }
        };
        if (!IsDrawnByParts(renderer, placement)) {
            add(placement, renderer.Material.Get());
            continue;
        }
        for (std::size_t part = 0; part < placement.Mesh->Data().PartCount(); ++part) {
            MeshPlacement drawn = placement;
            drawn.Part = static_cast<int>(part);
            add(drawn, renderer.MaterialOfPart(part));
        }
    }
    SortByRank(solid);
    GatherEqualMeshes(solid);
    AddItems(solid, list);
    // The sky follows the solids, which spare it the pixels they cover, and precedes the blended
    // items, which must mix with it.
    if (shot.Clear == ClearMode::Sky) {
        PaintSky(shot.Lighting, list);
    }
    SortByRank(blended);
    // Being stable, this second sort keeps the order from far to near among items of equal
    // SortingOrder.
    std::ranges::stable_sort(blended, {}, [](const Item& item) { return item.Renderer->SortingOrder; });
    AddItems(blended, list);
}

void ListCasters(std::span<const Subject> casters, DrawList& list) {
    std::vector<Item> items;
    for (const Subject& caster : casters) {
        const MeshPlacement placement = caster.Renderer->PlaceMesh(caster.Distance);
        const Material* material = caster.Renderer->Material.Get();
        if (placement.Mesh) {
            // Only a double-sided material matters to a shadow. Leaving out the others lets equal
            // meshes under different materials share a draw call.
            items.push_back({caster.Renderer, placement, {material && material->DoubleSided ? material : nullptr}});
        }
    }
    GatherEqualMeshes(items);
    AddItems(items, list);
}

}  // namespace Engine
