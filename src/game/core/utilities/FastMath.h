#pragma once

#include "engine/math/Geometry.h"

/// Flat geometry for the on-screen markers. It works in x and y; z is carried along.
namespace Game::Tools::FastMath {

/// The borders count as inside.
bool PointInRect(Engine::Vector2 point, const Engine::Rect& rect);

Engine::Vector3 SetVectorLength(Engine::Vector3 vector, float length);

/// Whether the segments a and b cross. `crossing` is the point on a where they do, else zero.
bool Intersects(Engine::Vector3 a1, Engine::Vector3 a2, Engine::Vector2 b1, Engine::Vector2 b2,
                Engine::Vector3& crossing);

/// Where the segment crosses the right, else the left, top or bottom edge; zero when it crosses none.
Engine::Vector3 LineIntersectionRect(Engine::Vector3 start, Engine::Vector3 end, const Engine::Rect& rect);

}  // namespace Game::Tools::FastMath
