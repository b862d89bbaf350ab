#pragma once

#include <bitset>
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

/// Surface detail that the lit shader draws over the vertex colour at no cost in triangles. It is chosen per vertex
/// (the same on all three of a triangle), so one mesh may mix them all. Patterns are laid out by texture coordinates
/// **in metres**, u along a wall and v up it, and repeat without end. Their looks are in config/Patterns.json.
enum class Pattern : std::uint8_t {
    None,

    // Walls and roofs.
    Plaster,
    Brick,
    Stone,       ///< large dressed blocks
    Concrete,    ///< cast panels
    Siding,      ///< boards that run along u
    Planks,      ///< boards that run along v
    Corrugated,  ///< ribs that run along v: containers, sheds
    Shutter,     ///< slats that run along u: roller doors, vents, tank tracks
    RoofTiles,   ///< rows that run along u
    Roofing,     ///< the felt of a flat roof
    Stripes,     ///< the colour and white by turns along u, 0.4 m each: awnings, barriers

    // Ground.
    Paving,
    Cobbles,
    Tiles,
    Asphalt,
    Lanes,     ///< asphalt with a dashed line along v wherever u is a whole multiple of `LaneWidth`
    Crossing,  ///< asphalt with white bars that run along v, one to each metre of u
    Grass,
    Sand,
    Foliage,

    // Facades: one window in each square of `WindowCell`. Stretch u and v so that whole cells fit the wall, and start
    // each wall at other whole cells, which varies the lit windows and the blinds.
    Windows,           ///< framed, in plaster
    BrickWindows,      ///< tall and framed, in brick
    StoneWindows,      ///< tall and narrow, in stone
    HouseWindows,      ///< small and framed, in siding
    OfficeWindows,     ///< ribbons along each storey
    TowerWindows,      ///< strips between upright piers
    CurtainWall,       ///< all glass, tinted by the vertex colour
    ShopGlass,         ///< a lit display window from knee height up
    WarehouseWindows,  ///< a high band of small panes, in corrugated sheet
};

inline constexpr int PatternCount = static_cast<int>(Pattern::WarehouseWindows) + 1;
inline constexpr float WindowCell = 3.0f;  ///< metres of u and of v that one window and its share of wall take
inline constexpr float LaneWidth = 3.5f;   ///< metres of u between the dashed lines of `Pattern::Lanes`

/// One bit for each pattern, by its number.
using PatternSet = std::bitset<PatternCount>;

/// Texture coordinates in metres for a point on a flat face: (x, z) on level ground; elsewhere u runs level, from
/// left to right as seen from outside, and v up the face.
Vector2 PatternCoordinates(const Vector3& position, const Vector3& normal);

}  // namespace Engine
