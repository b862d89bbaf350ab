#include "art/city/scene/CityBuilder.h"

#include <map>

#include "art/city/layout/Measures.h"
#include "art/city/layout/PieceGeometry.h"
#include "art/city/layout/Planar.h"
#include "art/city/plan/CityPlan.h"
#include "art/city/scene/CityMesh.h"
#include "art/city/scene/CityMeshes.h"
#include "art/city/scene/Lettering.h"
#include "art/mesh/MeshBuilder.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshColliders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

namespace {

/// The ground has few triangles and casts no shadow, so it is cut into fewer meshes than the buildings are.
constexpr float GroundTileSize = 2.0f * Measures::SectorSize;

/// Details have most of the triangles, so they are cut finer, and less of them is drawn out of sight.
constexpr float DetailTileSize = Measures::SectorSize / 2.0f;
constexpr float LetteringDistance = 220.0f;

/// A see-through piece is found by the camera's casts within a box at least this wide about it, as a lamp is, so that
/// it fades while it stands right beside the lens as well as in the way.
constexpr float NarrowestSeeThroughBox = 2.6f;
/// And no lower than this above the foot of its copy of a structure, clear of what the casts near the ground look for.
constexpr float SeeThroughBoxLift = 1.0f;
/// A copy whose foot stands this high is up a front, as a balcony is, far above those casts: its box is all of it.
constexpr float OffTheGround = 2.0f;

/// The x and z of the middle of a square of a grid.
using Square = std::pair<float, float>;

Square SquareOf(Vector3 point, float size) {
    const auto middle = [&](float value) {
        return (std::floor((value + Measures::WorldHalfSize) / size) + 0.5f) * size - Measures::WorldHalfSize;
    };
    return {middle(point.x), middle(point.z)};
}

Bounds BoundsOf(const List<Vector3>& points) {
    Bounds bounds{points.front()};
    for (const Vector3 point : points) {
        bounds.Include(point);
    }
    return bounds;
}

bool IsBox(const Hull& hull, const Bounds& bounds) {
    constexpr float Tolerance = 1e-3f;
    const auto isCorner = [&](Vector3 point) {
        const Vector3 offset = point - bounds.Center;
        return Vector3::Distance(Vector3::Max(offset, -offset), bounds.Extents) < Tolerance;
    };
    List<int> octants;
    for (const Vector3 point : hull.Points) {
        const Vector3 offset = point - bounds.Center;
        octants.AddUnique((offset.x > 0.0f ? 1 : 0) + (offset.y > 0.0f ? 2 : 0) + (offset.z > 0.0f ? 4 : 0));
    }
    return octants.Count() == 8 && std::ranges::all_of(hull.Points, isCorner);
}

/// A child that draws a mesh whose vertices are in the world's space, and is listed among the assets made. None for an
/// empty mesh.
Ref<MeshRenderer> Show(Mesh& made, const char* name, SceneObject& parent, List<Ref<DataAsset>>& madeAssets) {
    madeAssets.push_back(made);
    if (made.Data().Indices.empty()) {
        return nullptr;
    }
    SceneObject& object = SceneObject::Create(name, parent.GetTransform());
    object.GetTransform().SetPosition({});
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.Mesh = made;
        renderer.Static = true;
    });
}

Ref<MeshRenderer> Show(MeshBuilder& mesh, const char* name, SceneObject& parent, List<Ref<DataAsset>>& madeAssets) {
    return mesh.IsEmpty() ? nullptr : Show(Mesh::Create(mesh.Take()), name, parent, madeAssets);
}

/// The pieces of a layout at these places in its list, drawn in that order.
CityMesh::Recipe PiecesAt(List<int> indices) {
    return [indices = std::move(indices)](const CityLayout& layout, MeshBuilder& mesh) {
        for (const int index : indices) {
            DrawPiece(mesh, layout.Pieces[index]);
        }
    };
}

Bounds BoundsOf(const PlacedPiece& placed) {
    List<Vector3> points;
    for (const List<Vector3>& hull : HullsOf(placed)) {
        points.Append(hull);
    }
    return BoundsOf(points);
}

/// The see-through pieces of one copy of a structure that are drawn from equally far.
struct SeeThroughSet {
    List<int> Indices;
    List<Bounds> Pieces;
};

/// Without height when the whole piece lies below the lift. A post's box is widened round it, so that it fades while
/// it stands beside the lens too; a low wall's is the wall itself, which fades while it hides him, not whenever he
/// stands at its face.
Bounds SeeThroughBox(const Bounds& piece, float foot) {
    const bool isWall = std::max(piece.Size().x, piece.Size().z) > NarrowestSeeThroughBox;
    const Vector3 least = isWall ? Vector3{} : Vector3{NarrowestSeeThroughBox, 0.0f, NarrowestSeeThroughBox};
    const Vector3 max = piece.Max();
    const float lift = foot < OffTheGround ? SeeThroughBoxLift : 0.0f;
    const Vector3 min = piece.Min().WithY(std::min(max.y, std::max(piece.Min().y, foot + lift)));
    const Vector3 size = Vector3::Max(max - min, least);
    return {(min + max) / 2.0f, size / 2.0f};
}

/// The pieces of one square. Their solids are drawn again from the plan when asked for; the signs' words on them are
/// few, and kept.
struct Scenery {
    List<int> Solids;
    MeshBuilder Letters;

    void ShowUnder(SceneObject& parent, const char* name, const Ref<CityPlan>& plan, const Lettering& lettering,
                   float drawDistance, List<Ref<DataAsset>>& madeAssets) {
        CityMesh& solidsMesh = CityMesh::Create(plan, PiecesAt(std::move(Solids)));
        if (const Ref<MeshRenderer> solids = Show(solidsMesh, name, parent, madeAssets)) {
            solids->DrawDistance = drawDistance;
        }
        if (const Ref<MeshRenderer> letters = Show(Letters, "Letters", parent, madeAssets)) {
            letters->Material = lettering.Ink();
            letters->CastsShadows = false;
            letters->DrawDistance = drawDistance > 0.0f ? drawDistance : LetteringDistance;
        }
    }
};

}  // namespace

REGISTER_CLASS(CityBuilder);

void CityBuilder::Describe(TypeBuilder<CityBuilder>& type) {
    type.Field("Plan", &CityBuilder::Plan);
    type.Field("WaterMaterial", &CityBuilder::WaterMaterial);
    type.Field("DetailTemplate", &CityBuilder::DetailTemplate);
    type.Field("DetailDistance", &CityBuilder::DetailDistance);
    type.Field("SeeThroughTemplate", &CityBuilder::SeeThroughTemplate);
    type.Field("SeeThroughColliderTemplate", &CityBuilder::SeeThroughColliderTemplate);
    type.Field("Terrain", &CityBuilder::Terrain);
    type.Field("Buildings", &CityBuilder::Buildings);
    type.Field("Fixtures", &CityBuilder::Fixtures);
    type.Field("Water", &CityBuilder::Water);
    type.Field("Boundary", &CityBuilder::Boundary);
}

void CityBuilder::OnContentLoaded() {
    const CityLayout& layout = Plan->Layout();
    SceneObject& scenery = SceneObject::Create("Scenery", GetTransform());
    AddGround(layout, scenery);
    AddPieces(layout, scenery);
    AddColliders(layout);
}

void CityBuilder::OnDestroy() {
    for (const Ref<DataAsset>& asset : madeAssets) {
        Assets::Release(asset);
    }
    madeAssets.clear();
    detailHolders.clear();
}

void CityBuilder::AddGround(const CityLayout& layout, SceneObject& scenery) {
    std::map<Square, List<int>> tiles;
    for (int index = 0; index < layout.Patches.Count(); ++index) {
        tiles[SquareOf(BoundsOf(layout.Patches[index].Corners).Center, GroundTileSize)].push_back(index);
    }
    for (auto& [square, patches] : tiles) {
        const auto drawTile = [patches = std::move(patches)](const CityLayout& drawn, MeshBuilder& mesh) {
            for (const int index : patches) {
                DrawPatch(mesh, drawn.Patches[index]);
            }
        };
        if (const Ref<MeshRenderer> ground = Show(CityMesh::Create(Plan, drawTile), "Ground", scenery, madeAssets)) {
            ground->CastsShadows = false;
        }
    }

    const auto drawWater = [](const CityLayout& drawn, MeshBuilder& mesh) {
        for (const List<WaterCorner>& face : drawn.Waters) {
            DrawWater(mesh, face);
        }
    };
    MeshRenderer& sea = *Show(CityMesh::Create(Plan, drawWater), "Sea", scenery, madeAssets);
    sea.Material = WaterMaterial;
    sea.CastsShadows = false;
}

void CityBuilder::AddPieces(const CityLayout& layout, SceneObject& scenery) {
    // By square, and whether drawn apart from the rest of it.
    std::map<std::pair<Square, bool>, Scenery> shells;
    std::map<std::pair<Square, bool>, Scenery> details;
    const Lettering lettering(layout.Pieces);
    madeAssets.push_back(lettering.Ink()->MainTexture);
    madeAssets.push_back(lettering.Ink());
    for (int index = 0; index < layout.Pieces.Count(); ++index) {
        const PlacedPiece& placed = layout.Pieces[index];
        if (IsKeptApart(placed)) {
            continue;
        }
        const Vector3 position = placed.Pose.Position;
        const bool isApart = placed.Piece.DrawnApart;
        Scenery& part = placed.Piece.IsDrawnFromAfar() ? shells[{SquareOf(position, Measures::SectorSize), isApart}]
                                                       : details[{SquareOf(position, DetailTileSize), isApart}];
        part.Solids.push_back(index);
        lettering.Draw(part.Letters, placed);
    }
    const auto nameOf = [](const std::pair<Square, bool>& key) { return key.second ? "SolidsApart" : "Solids"; };
    for (auto& [key, shell] : shells) {
        shell.ShowUnder(scenery, nameOf(key), Plan, lettering, 0.0f, madeAssets);
    }
    for (auto& [key, detail] : details) {
        const Vector3 middle{key.first.first, 0.0f, key.first.second};
        detail.ShowUnder(DetailHolderAt(middle, scenery), nameOf(key), Plan, lettering, DetailDistance, madeAssets);
    }
    AddSeeThroughPieces(layout, scenery);
}

void CityBuilder::AddSeeThroughPieces(const CityLayout& layout, SceneObject& scenery) {
    std::map<int, float> footOfCopy;
    for (const PlacedPiece& placed : layout.Pieces) {
        if (IsKeptApart(placed)) {
            const float bottom = BoundsOf(placed).Min().y;
            float& foot = footOfCopy.try_emplace(placed.Owner, bottom).first->second;
            foot = std::min(foot, bottom);
        }
    }
    // Copies up a front, as balconies are, are drawn and faded together with the others of their square: one draw of
    // their own for each would cost too many in a street of them.
    std::map<std::pair<int, bool>, SeeThroughSet> sets;
    std::map<int, float> footOf;
    std::map<Square, int> upAFrontIn;
    for (int index = 0; index < layout.Pieces.Count(); ++index) {
        const PlacedPiece& placed = layout.Pieces[index];
        if (!IsKeptApart(placed)) {
            continue;
        }
        const Bounds piece = BoundsOf(placed);
        const float foot = footOfCopy.at(placed.Owner);
        const int group = foot < OffTheGround ? placed.Owner
                                              : upAFrontIn
                                                    .try_emplace(SquareOf(piece.Center, DetailTileSize),
                                                                 -1 - static_cast<int>(upAFrontIn.size()))
                                                    .first->second;
        SeeThroughSet& set = sets[{group, placed.Piece.IsDrawnFromAfar()}];
        set.Indices.push_back(index);
        set.Pieces.push_back(piece);
        float& groupFoot = footOf.try_emplace(group, foot).first->second;
        groupFoot = std::min(groupFoot, foot);
    }
    for (auto& [owner, set] : sets) {
        const bool isDrawnFromAfar = owner.second;
        SceneObject& parent = isDrawnFromAfar ? scenery : DetailHolderAt(set.Pieces.front().Center, scenery);
        SceneObject& object = Instantiate(*SeeThroughTemplate, parent.GetTransform());
        object.SetName(SeeThroughTemplate->Name());
        object.GetTransform().SetPosition({});
        Mesh& mesh = CityMesh::Create(Plan, PiecesAt(std::move(set.Indices)));
        Material& material = Material::Create(std::string(Material::Standard().Shader));
        madeAssets.push_back(mesh);
        madeAssets.push_back(material);
        object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.Mesh = mesh;
            renderer.Material = material;
            renderer.Static = true;
            renderer.DrawDistance = isDrawnFromAfar ? 0.0f : DetailDistance;
        });
        for (const Bounds& piece : set.Pieces) {
            const Bounds box = SeeThroughBox(piece, footOf.at(owner.first));
            if (box.Extents.y <= 0.0f) {
                continue;  // all of it is below the lift, where nothing looks for it
            }
            object.Add<BoxCollider>([&](BoxCollider& collider) {
                collider.SetCenter(box.Center);
                collider.SetSize(box.Size());
            });
        }
    }
}

bool CityBuilder::IsKeptApart(const PlacedPiece& placed) const {
    return placed.Piece.SeeThrough && SeeThroughTemplate;
}

SceneObject& CityBuilder::DetailHolderAt(Vector3 point, SceneObject& scenery) {
    const Square square = SquareOf(point, DetailTileSize);
    Ref<SceneObject>& holder = detailHolders[square];
    if (!holder) {
        holder = Instantiate(*DetailTemplate, {square.first, 0.0f, square.second}, {}, scenery.GetTransform());
        holder->SetName(DetailTemplate->Name());
    }
    return *holder;
}

void CityBuilder::AddColliders(const CityLayout& layout) const {
    const std::map<Substance, Ref<SceneObject>> parents{{Substance::Terrain, Terrain},
                                                        {Substance::Building, Buildings},
                                                        {Substance::Fixture, Fixtures},
                                                        {Substance::Water, Water},
                                                        {Substance::Boundary, Boundary}};
    for (const Hull& hull : layout.Hulls) {
        SceneObject& parent = *parents.at(hull.Substance);
        SceneObject& object = hull.SeeThrough && SeeThroughColliderTemplate
                                  ? Instantiate(*SeeThroughColliderTemplate, parent.GetTransform())
                                  : SceneObject::Create(EnumName(hull.Substance), parent.GetTransform());
        object.SetName(std::string(EnumName(hull.Substance)));
        object.SetLayer(parent.Layer());
        object.SetTag(parent.Tag());

        // Swimmers take the height of a water volume's object for that of its surface.
        const Bounds bounds = BoundsOf(hull.Points);
        const Vector3 origin = bounds.Center.WithY(bounds.Max().y);
        object.GetTransform().SetPosition(origin);
        if (IsBox(hull, bounds)) {
            object.Add<BoxCollider>([&](BoxCollider& box) {
                box.SetCenter(bounds.Center - origin);
                box.SetSize(bounds.Size());
                box.SetTrigger(hull.Substance == Substance::Water);
            });
        } else {
            List<Vector3> points = hull.Points;
            std::ranges::transform(points, points.begin(), [&](Vector3 point) { return point - origin; });
            object.Add<ConvexCollider>([&](ConvexCollider& convex) { convex.SetPoints(points); });
        }
    }
}

}  // namespace Art
