#pragma once

#include "art/city/plan/StructurePiece.h"
#include "art/mesh/Paint.h"
#include "engine/math/Geometry.h"
#include "engine/scene/places/Place.h"

namespace Art {

class BuildingStyle;
class CityPlan;

/// How a pattern lies on the ground.
struct PatternFrame {
    Engine::Vector2 Origin;                        ///< x and z where it starts
    Engine::Vector2 Across{1.0f, 0.0f};            ///< the direction of its u
    Engine::Vector2 Scale = Engine::Vector2::One;  ///< of its metres to a metre of ground, in u and v
};

/// A convex face of the ground.
struct Patch {
    Engine::List<Engine::Vector3> Corners;  ///< either way round; it faces up
    Art::Paint Paint;
    PatternFrame Frame;
};

struct WaterCorner {
    Engine::Vector2 Position;
    Engine::Color Color;
    float Shore = 0.0f;  ///< 0 in open water, 1 on the line of foam
};

/// One copy of a piece, with its colours and text settled, where it stands in the world.
struct PlacedPiece {
    Art::Piece Piece;
    Engine::Pose Pose;  ///< of the middle of its base
    int Owner = 0;      ///< the copy of a structure that it belongs to, or its own number when it stands alone
};

enum class Substance { Terrain, Building, Fixture, Water, Boundary };

/// A convex volume, as the points that span it. The top of a volume of water is its surface.
struct Hull {
    Engine::List<Engine::Vector3> Points;
    Art::Substance Substance = Substance::Terrain;
    bool SeeThrough = false;  ///< of a see-through piece: it lets the camera through
};

/// A building that the generator made up.
struct Building {
    Engine::Rect Footprint;
    float Height = 0.0f;
    Engine::Color Color;
    const BuildingStyle* Style = nullptr;
};

/// Everything that follows from a plan, as plain data.
struct CityLayout {
    Engine::List<Patch> Patches;
    Engine::List<Engine::List<WaterCorner>> Waters;  ///< convex faces at the water level
    Engine::List<PlacedPiece> Pieces;
    Engine::List<Hull> Hulls;
    Engine::List<Building> Buildings;
    Engine::List<Engine::Place> Places;
    Engine::List<Engine::Waypoint> Roads;
    Engine::List<Engine::Waypoint> Footways;
};

/// Throws an `Error` that names the place and the reason when the plan is unsound.
CityLayout LayOutCity(const CityPlan& plan);

}  // namespace Art
