#pragma once

#include "art/city/layout/CityLayout.h"
#include "art/city/layout/Measures.h"
#include "art/city/layout/StreetGrid.h"
#include "art/city/plan/CityPlan.h"
#include "engine/math/Random.h"

namespace Art {

/// How a structure is put down.
struct Placement {
    Engine::Pose Pose;
    std::string Name;                            ///< of its site; without one its named places are left out
    Engine::Color Color = Engine::Color::White;  ///< for its pieces that have none
    std::string Caption;
};

/// A site with the land that it takes.
struct SiteLot {
    const Art::Site* Site = nullptr;
    const Art::Block* Block = nullptr;  ///< null on the shore
    Engine::Pose Pose;
    Engine::Rect Area;
};

/// A layout in the making: what the steps of the generator share, and the strokes that they draw with.
class Draft {
public:
    explicit Draft(const CityPlan& plan) : Plan(plan), Grid(plan) {}

    const CityPlan& Plan;
    const StreetGrid Grid;
    Engine::List<SiteLot> SiteLots;
    Engine::RandomSource Dice;
    CityLayout Layout;

    /// Restarts the dice from the plan's seed and a name, so that a change in one place does not reshuffle the rest.
    void Reseed(std::string_view name);

    /// A face of the ground, solid down to the sea bed.
    void AddGround(const Patch& patch);

    /// Level land.
    void AddLand(const Polygon& outline, const Paint& paint);

    void AddBox(const Engine::Rect& area, float bottom, float top, Substance substance);

    /// Every copy of a piece, with its colliders.
    void AddPiece(const Piece& piece, const Placement& placement);

    void AddStructure(const Structure& structure, const Placement& placement);

    void AddPlace(const std::string& name, Engine::Vector3 position, float facing);
    void AddSpot(const std::string& kind, Engine::Vector3 position, float facing);

    /// Tries so many times to plant one of the kinds of tree in a convex area, clear of all that stands there.
    void Plant(const Polygon& area, const Engine::List<std::string>& kinds, float triesPerHectare);

    /// Keeps trees off an area.
    void Reserve(const Engine::Rect& area) { reserved.push_back(area); }

private:
    void AddParts(const Structure& structure, const Placement& placement, int depth);
    void AddPieceOf(int owner, const Piece& piece, const Placement& placement);

    Engine::List<Engine::Rect> reserved;
    int owners = 0;  ///< numbers given to copies of structures and to lone pieces
};

/// The x and z of a structure's points, in the world.
Polygon InWorld(const Polygon& points, const Engine::Pose& pose);

// The steps, in the order in which they run.

/// Finds each site's lot. Throws for lots that overlap or do not fit.
void PlaceSites(Draft& draft);

/// Roads, pavements and the strips down the middle of boulevards.
void PaveStreets(Draft& draft);

/// The spots along the streets: lamps, trees, signs, lights, parking bays, people.
void FurnishStreets(Draft& draft);

/// Rows of bollards where a road would run on into the shore and along sheer quays, so that no car leaves the land
/// there by accident. Walkers pass between them, save on a quay, where a low wall that no bicycle passes joins them.
void SetBollards(Draft& draft);

/// Bollards across a way between two walls, from one wall's face to the other's, that walkers pass between and cars
/// do not.
void CloseToCars(Draft& draft, Engine::Vector2 from, Engine::Vector2 to);

/// The networks that cars and walkers follow.
void TraceRoutes(Draft& draft);

/// The ground, buildings and trees of a block.
void FillBlock(Draft& draft, const Block& block);

/// The land outside the streets, its banks, the sea and the wall round the world.
void ShapeShore(Draft& draft);

/// The bank, bed and water of a pond, and the land from there to the edge of `pit`.
void DigPond(Draft& draft, const Polygon& outline, const Engine::Rect& pit, const Paint& land);

/// A share of a block for one building.
struct Lot {
    Engine::Rect Area;
    Heading Facing;  ///< its street
};

void RaiseBuilding(Draft& draft, const Block& block, const Lot& lot);

}  // namespace Art
