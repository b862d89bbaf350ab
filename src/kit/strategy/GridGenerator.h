#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "kit/strategy/PathFinder.h"

namespace Game::Kit::Strategy {

/// A block of squares, and the blocks around it.
struct GridSquareQuadrant {
    int quad_row = 0;
    int quad_col = 0;
    Engine::List<GridSquare*> gridSquares;
    Engine::List<GridSquareQuadrant*> adjacentQuadrants;
};

/// Lays squares over the ground at its start, from its own position along +x (columns) and +z (rows), and finds paths
/// over them. Only level ground and plane ramps can be walked on.
class GridGenerator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GridGenerator>& type);

    Engine::LayerMask IgnoreMask;
    int Rows = 16;
    int Columns = 16;
    int GridWidth = 10;   ///< of a square
    int GridHeight = 20;  ///< the ground is looked for from this far above to half as far below
    int GridDepth = 10;
    int GridQuadSize = 8;        ///< squares along a quadrant's side
    float MinSlopeAngle = 5.0f;  ///< degrees
    float MaxSlopeAngle = 30.0f;
    float Rigidity = 0.1f;          ///< how far a level square's corners may differ in height
    float AngularRigidity = 0.01f;  ///< radians by which a ramp's two edges may differ

    void CalculateNewPath(Engine::Vector3 start, Engine::Vector3 goal);
    void CalculateNewPath(UnitHandler& unit, Engine::Vector3 goal);

    /// The path that was delivered last.
    const PathTiles& getCalculatedPathTiles() const { return pathFinder.LastPath(); }
    int PendingSearches() const { return pathFinder.PendingCount(); }
    int getRows() const { return Rows; }
    int getColumns() const { return Columns; }
    const std::deque<GridSquare>& Squares() const { return squares; }
    const Engine::List<GridSquareQuadrant>& Quadrants() const { return gridQuadrants; }

    /// Both are null off the grid and where nobody can walk.
    GridSquare* retrieveSpecificSquare(int row, int col) const;
    GridSquare* getDesiredGridSquare(Engine::Vector3 point) const;

    void ResetGrid();

protected:
    void OnStart() override;
    void OnFrame() override { pathFinder.CheckPathCalculation(); }

private:
    std::optional<Engine::Vector3> GroundAtCorner(int row, int col) const;
    std::optional<float> WalkableSlope(const std::array<Engine::Vector3, 4>& corners) const;
    void LaySquare(int row, int col);
    void LayQuadrants();

    std::deque<GridSquare> squares;
    Engine::List<GridSquare*> table;  ///< row by row
    Engine::List<GridSquareQuadrant> gridQuadrants;
    PathFinder pathFinder{[this] { ResetGrid(); }};  ///< after the squares, so that its worker ends before they do
};

}  // namespace Game::Kit::Strategy
