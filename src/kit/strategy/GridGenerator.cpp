/*
 * Samples the ground by raycasts at the start, keeps the squares that can be walked on and answers
 * path requests over them. LaySquare fills the table row by row, OnStart then links neighbours and
 * groups the squares into quadrants, and the lookups turn a world point into a square for the path
 * finder. Table, neighbour lists, quadrants and searches hold plain pointers into the deque of
 * squares, which keeps its elements in place as it grows at the end, so no square may be erased
 * while they are in use.
 */
#include "kit/strategy/GridGenerator.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "kit/strategy/Units.h"

using namespace Engine;

namespace Game::Kit::Strategy {

namespace {

constexpr std::array<std::pair<int, int>, 8> NeighbourSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

/// Radians.
float SlopeOfEdge(Vector3 from, Vector3 to) {
    return std::atan2(to.y - from.y, (to - from).XZ().Length());
}

}  // namespace

REGISTER_CLASS(GridGenerator);

void GridGenerator::Describe(TypeBuilder<GridGenerator>& type) {
    type.Field("IgnoreMask", &GridGenerator::IgnoreMask);
    type.Field("Rows", &GridGenerator::Rows);
    type.Field("Columns", &GridGenerator::Columns);
    type.Field("GridWidth", &GridGenerator::GridWidth);
    type.Field("GridHeight", &GridGenerator::GridHeight);
    type.Field("GridDepth", &GridGenerator::GridDepth);
    type.Field("GridQuadSize", &GridGenerator::GridQuadSize);
    type.Field("MinSlopeAngle", &GridGenerator::MinSlopeAngle);
    type.Field("MaxSlopeAngle", &GridGenerator::MaxSlopeAngle);
    type.Field("Rigidity", &GridGenerator::Rigidity);
    type.Field("AngularRigidity", &GridGenerator::AngularRigidity);
    type.Property("PendingSearches", &GridGenerator::PendingSearches);
}

void GridGenerator::OnStart() {
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Columns; ++col) {
            LaySquare(row, col);
        }
    }
    // A second pass, because a square's later neighbours are not in the table until the whole grid
    // is laid.
    for (GridSquare& square : squares) {
        for (const auto& [rows, cols] : NeighbourSteps) {
            if (GridSquare* neighbour = retrieveSpecificSquare(square.row + rows, square.col + cols)) {
                square.adjacentSquares.push_back(neighbour);
            }
        }
    }
    LayQuadrants();
}

std::optional<Vector3> GridGenerator::GroundAtCorner(int row, int col) const {
    const auto metres = [](int length) { return static_cast<float>(length); };
    const Vector3 above =
        GetTransform().Position() + Vector3{metres(col * GridWidth), metres(GridHeight), metres(row * GridDepth)};
    // The ray's length is worked out in whole numbers: a GridHeight of 20 gives 30, and one of 5
    // gives 5 + 2 = 7.
    const auto hit = Physics::Raycast({above, -GetTransform().Up()}, metres(GridHeight + GridHeight / 2), ~IgnoreMask);
    return hit ? std::optional(hit->Point) : std::nullopt;
}

std::optional<float> GridGenerator::WalkableSlope(const std::array<Vector3, 4>& corners) const {
    if (std::ranges::all_of(corners, [&](Vector3 corner) { return std::abs(corner.y - corners[0].y) <= Rigidity; })) {
        return 0.0f;
    }
    // A ramp rises along x (from corner 0 to 1) or along z (from 0 to 2); the steeper way counts.
    const bool risesAlongX =
        std::abs(SlopeOfEdge(corners[0], corners[1])) > std::abs(SlopeOfEdge(corners[0], corners[2]));
    const float slope = SlopeOfEdge(corners[0], corners[risesAlongX ? 1 : 2]);
    // The opposite edge must climb at nearly the same angle, or the square is twisted and no ramp.
    // With edges 10 long and the default tolerance, climbs of 2 and 1.9 differ by just under 0.01
    // radians and pass, while 2 and 1.8 differ by about 0.019 and fail.
    const float parallelSlope = SlopeOfEdge(corners[risesAlongX ? 2 : 1], corners[3]);
    const float degrees = std::abs(slope) * Math::RadiansToDegrees;
    const bool isRamp =
        degrees >= MinSlopeAngle && degrees <= MaxSlopeAngle && std::abs(slope - parallelSlope) <= AngularRigidity;
    return isRamp ? std::optional(degrees) : std::nullopt;
}

void GridGenerator::LaySquare(int row, int col) {
    // The null goes in before any return, so that each cell has exactly one entry and row *
    // Columns + col stays right where there is no walkable ground.
    table.push_back(nullptr);
    GridSquare square;
    square.row = row;
    square.col = col;
    for (int corner = 0; corner < 4; ++corner) {
        const std::optional<Vector3> ground = GroundAtCorner(row + corner / 2, col + corner % 2);
        if (!ground) {
            return;
        }
        square.positions[corner] = *ground;
    }
    if (const std::optional<float> slope = WalkableSlope(square.positions)) {
        square.slopedAngle = *slope;
        table.back() = &squares.emplace_back(std::move(square));
    }
}

void GridGenerator::LayQuadrants() {
    // The extra quadrant takes the remainder: 20 columns at 8 to a quadrant give 3 across, the
    // last with 4 columns. With 16 columns the last stays empty. GridQuadSize must not be zero.
    const int across = Columns / GridQuadSize + 1;
    for (int index = 0; index < (Rows / GridQuadSize + 1) * across; ++index) {
        gridQuadrants.push_back({index / across, index % across, {}, {}});
    }
    for (GridSquare& square : squares) {
        gridQuadrants[square.row / GridQuadSize * across + square.col / GridQuadSize].gridSquares.push_back(&square);
    }
    for (GridSquareQuadrant& quadrant : gridQuadrants) {
        for (GridSquareQuadrant& other : gridQuadrants) {
            if (std::max(std::abs(other.quad_row - quadrant.quad_row), std::abs(other.quad_col - quadrant.quad_col)) ==
                1) {
                quadrant.adjacentQuadrants.push_back(&other);
            }
        }
    }
}

GridSquare* GridGenerator::retrieveSpecificSquare(int row, int col) const {
    // The column needs its own check: in a grid 16 wide, column 16 of row 0 would read the entry
    // of row 1, column 0. Rows and Columns must keep the values that the table was laid with.
    const bool isOnGrid = !table.empty() && row >= 0 && row < Rows && col >= 0 && col < Columns;
    return isOnGrid ? table[row * Columns + col] : nullptr;
}

GridSquare* GridGenerator::getDesiredGridSquare(Vector3 point) const {
    const Vector3 offset = point - GetTransform().Position();
    // Rounding down puts an offset of -5 at a depth of 10 in row -1, off the grid; rounding
    // towards zero would put it in row 0.
    return retrieveSpecificSquare(Math::FloorToInt(offset.z / static_cast<float>(GridDepth)),
                                  Math::FloorToInt(offset.x / static_cast<float>(GridWidth)));
}

void GridGenerator::CalculateNewPath(Vector3 start, Vector3 goal) {
    pathFinder.CalculateNewPath(nullptr, getDesiredGridSquare(start), getDesiredGridSquare(goal));
}

void GridGenerator::CalculateNewPath(UnitHandler& unit, Vector3 goal) {
    pathFinder.CalculateNewPath(&unit, getDesiredGridSquare(unit.GetTransform().Position()),
                                getDesiredGridSquare(goal));
}

void GridGenerator::ResetGrid() {
    for (GridSquare& square : squares) {
        square.search = {};
    }
}

}  // namespace Game::Kit::Strategy
