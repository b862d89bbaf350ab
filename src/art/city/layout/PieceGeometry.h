#pragma once

#include "art/city/layout/CityLayout.h"

namespace Art {

/// The corners of a piece's base and of its top, in its own frame, clockwise from above and starting along its front.
struct PieceRings {
    Engine::List<Engine::Vector3> Bottom;
    Engine::List<Engine::Vector3> Top;
};

/// With every side moved outwards by `growth` metres.
PieceRings RingsOf(const Piece& piece, float growth = 0.0f);

/// The convex volumes that a piece fills, in the world: one, or one for each side of a hollow piece.
Engine::List<Engine::List<Engine::Vector3>> HullsOf(const PlacedPiece& placed);

/// The ground that a piece covers.
Engine::Rect FootprintOf(const PlacedPiece& placed);

}  // namespace Art
