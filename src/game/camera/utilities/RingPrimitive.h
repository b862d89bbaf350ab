#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
struct MeshData;
class SceneObject;
}  // namespace Engine

namespace Game::Cameras::RingPrimitive {

/// A flat elliptic ring, which shows a camera's dead zone.
struct Shape {
    int Segments = 50;                  ///< from 3 to 100
    Engine::Vector2 Radii{3.0f, 3.0f};  ///< metres along x and z, up to 100
    float Width = 0.1f;
};

/// A new object "DebugRing", turned over so that the ring faces up.
Engine::SceneObject& Create(const Shape& shape, Engine::Color color);
/// Gives that object's ring another shape.
void Generate(Engine::SceneObject& ring, const Shape& shape);
/// It faces down.
Engine::MeshData GenerateGeometry(const Shape& shape);

}  // namespace Game::Cameras::RingPrimitive
