#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <thread>

#include "engine/base/Ref.h"
#include "kit/strategy/GridSquare.h"

namespace Game::Kit::Strategy {

class UnitHandler;

/// One A* search. Its paths need not be the shortest, and their diagonals cut corners.
struct PathCalculator {
    PathTiles pathTiles;                   ///< from the start; as near to an unreachable goal as it came
    float elapsedTime = 0.0f;              ///< milliseconds
    std::atomic<bool> Calculated = false;  ///< set last; until then the rest is the worker's

    void CalculatePath(GridSquare& start, const GridSquare& goal);
};

/// Runs searches on a worker thread, one at a time and in the order of asking.
class PathFinder {
public:
    /// `resetGrid` must clear the squares' search fields.
    explicit PathFinder(std::function<void()> resetGrid) : resetGrid(std::move(resetGrid)) {}

    /// The unit may be none. A request without both squares is dropped.
    void CalculateNewPath(Engine::Ref<UnitHandler> unit, GridSquare* start, GridSquare* goal);

    /// Delivers a finished search and starts the next. Call it in every frame.
    void CheckPathCalculation();

    const PathTiles& LastPath() const { return lastPath; }
    int PendingCount() const { return static_cast<int>(calcQueue.size()); }

private:
    struct PathStructQueue {
        Engine::Ref<UnitHandler> trans;
        GridSquare* i;
        GridSquare* f;
    };

    void InitiateThreadCalculation();

    std::function<void()> resetGrid;
    std::deque<PathStructQueue> calcQueue;
    PathTiles lastPath;
    PathCalculator newPath;
    std::jthread pathCalcThread;  ///< last, so that it is joined first
};

}  // namespace Game::Kit::Strategy
