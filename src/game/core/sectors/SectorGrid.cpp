#include "game/core/sectors/SectorGrid.h"

using namespace Engine;

namespace Game {
namespace {

Vector3 HalfDiagonal(const SectorGrid& grid) {
    const float half = grid.SectorSize * static_cast<float>(grid.LineCount) / 2.0f;
    return {half, 0.0f, half};
}

/// -1, 0 or 1 along one axis, for that axis's share of a unit direction.
int StepFor(float share) {
    // A share of up to 0.3 counts as none, so a direction within about 17 degrees of an axis steps
    // straight along it, and others step diagonally.
    constexpr float SmallestShare = 0.3f;
    return std::abs(share) > SmallestShare ? static_cast<int>(Math::Sign(share)) : 0;
}

}  // namespace

Vector3 SectorGrid::StartPoint() const {
    return Center - HalfDiagonal(*this);
}

Vector3 SectorGrid::EndPoint() const {
    return Center + HalfDiagonal(*this);
}

bool SectorGrid::Covers(Vector3 position) const {
    const Vector3 start = StartPoint();
    const Vector3 end = EndPoint();
    return position.x >= start.x && position.x <= end.x && position.z >= start.z && position.z <= end.z;
}

int SectorGrid::SectorAt(Vector3 position) const {
    // Flooring matters just outside the near edges: -0.5 becomes -1 and is refused, where
    // truncation would give column 0. With the default sizes and the centre at the origin, x -450
    // and z -320 become 0.5 and 1.8, which is column 0, row 1, sector 10.
    const Vector3 inSectors = (position - StartPoint()) / SectorSize;
    return SectorAt(SectorCoords{Math::FloorToInt(inSectors.x), Math::FloorToInt(inSectors.z)});
}

int SectorGrid::SectorAt(SectorCoords coords) const {
    const bool exists = coords.Column >= 0 && coords.Column < LineCount && coords.Row >= 0 && coords.Row < LineCount;
    return exists ? coords.Column + coords.Row * LineCount : NoSector;
}

Vector3 SectorGrid::CenterOf(int sector) const {
    const auto [column, row] = CoordsOf(sector);
    return StartPoint() + Vector3{static_cast<float>(column) + 0.5f, 0.0f, static_cast<float>(row) + 0.5f} * SectorSize;
}

float SectorGrid::Distance(int firstSector, int secondSector) const {
    const SectorCoords first = CoordsOf(firstSector);
    const SectorCoords second = CoordsOf(secondSector);
    return static_cast<float>(std::hypot(first.Column - second.Column, first.Row - second.Row));
}

List<int> SectorGrid::BlockAround(int sector) const {
    if (sector < 0 || sector >= SectorCount()) {
        return {};
    }
    const auto [column, row] = CoordsOf(sector);
    List<int> block;
    for (const int across : {-1, 0, 1}) {
        for (const int along : {-1, 0, 1}) {
            // Sector 0 of a 10 by 10 grid gets 10, 1 and 11 here.
            const int neighbour = SectorAt(SectorCoords{column + across, row + along});
            if (neighbour != NoSector && neighbour != sector) {
                block.push_back(neighbour);
            }
        }
    }
    block.push_back(sector);
    return block;
}

int SectorGrid::NextSector(int sector, Vector3 direction) const {
    // `CoordsOf` would turn -1 into column -1, row 0, and a step towards +x from there would reach
    // the real sector 0.
    if (sector == NoSector) {
        return NoSector;
    }
    const auto [column, row] = CoordsOf(sector);
    const Vector3 unit = direction.Normalized();
    return SectorAt(SectorCoords{column + StepFor(unit.x), row + StepFor(unit.z)});
}

}  // namespace Game
