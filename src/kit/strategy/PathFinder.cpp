/*
 * Finds paths over linked grid squares with A* on a worker thread and hands them over on the
 * caller's thread. The front of the queue is the request being searched; the worker fills newPath
 * and raises Calculated, and CheckPathCalculation then joins it, resets the squares, delivers the
 * path and starts the next request. The search state lives in the squares themselves, which is why
 * two searches must not overlap.
 */
#include "kit/strategy/PathFinder.h"

#include <chrono>

#include "engine/base/Log.h"
#include "kit/strategy/BinaryHeap.h"
#include "kit/strategy/Units.h"

using namespace Engine;

namespace Game::Kit::Strategy {

namespace {

constexpr int StraightCost = 12;
constexpr int DiagonalCost = 14;
// Applied to rows plus columns, this can exceed the real cost: a goal 3 rows and 3 columns away is
// estimated at 60, though three diagonal steps cost 42.
constexpr int EstimatedCost = 10;

int SquaresBetween(const GridSquare& first, const GridSquare& second) {
    return std::abs(first.row - second.row) + std::abs(first.col - second.col);
}

void Reach(GridSquare& square, GridSquare* from, int cost, const GridSquare& goal) {
    const int estimate = SquaresBetween(square, goal) * EstimatedCost;
    square.search = {cost + estimate, cost, estimate, from, true, false};
}

/// The goal, or else the searched square that is nearest to it.
const GridSquare& SearchTowards(GridSquare& start, const GridSquare& goal) {
    BinaryHeap<GridSquare*, GridComparer> open;
    Reach(start, nullptr, 0, goal);
    open.Insert(&start);
    const GridSquare* best = &start;
    while (open.Count() > 0 && best != &goal) {
        GridSquare& current = *open.RemoveRoot();
        current.search.onOpenList = false;
        current.search.onCloseList = true;
        best = current.search.h_val < best->search.h_val ? &current : best;
        for (GridSquare* neighbour : current.adjacentSquares) {
            const int cost =
                current.search.g_val + (SquaresBetween(current, *neighbour) == 2 ? DiagonalCost : StraightCost);
            // A copy, because Reach sets onOpenList and the test after it needs the earlier value.
            const GridSquare::Search known = neighbour->search;
            if (known.onCloseList || (known.onOpenList && known.g_val < cost)) {
                continue;
            }
            Reach(*neighbour, &current, cost, goal);
            if (!known.onOpenList) {
                open.Insert(neighbour);
            }
        }
    }
    return *best;
}

}  // namespace

void PathCalculator::CalculatePath(GridSquare& start, const GridSquare& goal) {
    const auto began = std::chrono::steady_clock::now();
    pathTiles.clear();
    for (const GridSquare* square = &SearchTowards(start, goal); square; square = square->search.parentSquare) {
        pathTiles.push_back(square);
    }
    std::ranges::reverse(pathTiles);
    elapsedTime = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
    Calculated = true;
}

void PathFinder::CalculateNewPath(Ref<UnitHandler> unit, GridSquare* start, GridSquare* goal) {
    if (!start || !goal) {
        return;
    }
    calcQueue.push_back({unit, start, goal});
    // A request stays at the front until it is delivered, so a size of 1 means that no other
    // search is running.
    if (calcQueue.size() == 1) {
        InitiateThreadCalculation();
    }
}

void PathFinder::InitiateThreadCalculation() {
    try {
        pathCalcThread = std::jthread(
            [this, start = calcQueue.front().i, goal = calcQueue.front().f] { newPath.CalculatePath(*start, *goal); });
    } catch (const std::system_error& failure) {
        Log::Error("The path search cannot start: {}", failure.what());
        // With no worker, nothing would take the front away, and later requests would only wait
        // behind it.
        calcQueue.clear();
    }
}

void PathFinder::CheckPathCalculation() {
    if (!newPath.Calculated) {
        return;
    }
    pathCalcThread.join();
    newPath.Calculated = false;
    resetGrid();
    // Copied before the next search starts, since that clears pathTiles.
    lastPath = newPath.pathTiles;
    if (const Ref<UnitHandler> unit = calcQueue.front().trans) {
        unit->ReceiveCalculatedPath(lastPath);
    }
    calcQueue.pop_front();
    if (!calcQueue.empty()) {
        InitiateThreadCalculation();
    }
}

}  // namespace Game::Kit::Strategy
