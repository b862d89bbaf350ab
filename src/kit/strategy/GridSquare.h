#pragma once

#include <array>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Kit::Strategy {

/// A walkable piece of ground.
struct GridSquare {
    int row = -1;
    int col = -1;
    float slopedAngle = 0.0f;                  ///< degrees
    std::array<Engine::Vector3, 4> positions;  ///< lower left, lower right, upper left, upper right
    Engine::List<GridSquare*> adjacentSquares;

    /// Written by the worker while it searches; the main thread only resets it, between searches.
    struct Search {
        int f_val = 0;
        int g_val = 0;
        int h_val = 0;
        GridSquare* parentSquare = nullptr;
        bool onOpenList = false;
        bool onCloseList = false;
    } search;

    Engine::Vector3 getGridSquareCentralOrigin() const {
        return (positions[0] + positions[1] + positions[2] + positions[3]) / 4.0f;
    }
};

struct GridComparer {
    bool operator()(const GridSquare* first, const GridSquare* second) const {
        return first->search.f_val < second->search.f_val;
    }
};

using PathTiles = Engine::List<const GridSquare*>;

}  // namespace Game::Kit::Strategy
