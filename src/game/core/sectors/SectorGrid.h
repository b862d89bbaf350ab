#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game {

/// The number of a position that lies in no sector.
inline constexpr int NoSector = -1;

struct SectorCoords {
    int Column = 0;  ///< grows towards +x
    int Row = 0;     ///< grows towards +z
};

/// A square of square sectors on the ground, numbered row by row from the -x, -z corner.
struct SectorGrid {
    Engine::Vector3 Center;
    float SectorSize = 100.0f;
    int LineCount = 10;

    Engine::Vector3 StartPoint() const;
    Engine::Vector3 EndPoint() const;
    int SectorCount() const { return LineCount * LineCount; }

    /// The edges count as inside, although the two far ones belong to no sector.
    bool Covers(Engine::Vector3 position) const;

    int SectorAt(Engine::Vector3 position) const;
    int SectorAt(SectorCoords coords) const;
    SectorCoords CoordsOf(int sector) const { return {sector % LineCount, sector / LineCount}; }
    Engine::Vector3 CenterOf(int sector) const;
    float Distance(int firstSector, int secondSector) const;

    /// The neighbours that exist, column by column, and last the sector itself. Empty for a sector that does not exist.
    Engine::List<int> BlockAround(int sector) const;

    /// The neighbour that something moving in this direction is heading for.
    int NextSector(int sector, Engine::Vector3 direction) const;
};

}  // namespace Game
