#pragma once

#include <span>
#include <vector>

#include "engine/render/View.h"

namespace Engine {

class DrawList;
class Renderer;
struct Shot;

/// A renderer as one shot finds it.
struct Subject {
    Engine::Renderer* Renderer = nullptr;
    Engine::Bounds Bounds;
    float Distance = 0.0f;   ///< from the eye to the nearest point of the bounds, over the quality's detail scale
    bool IsDropped = false;  ///< it lies beyond its draw distance
};

std::vector<Subject> MeasureSubjects(const Shot& shot);

/// What the shot's picture shows of the world: its view, less the pixels that will be covered.
Frustum SeenFrustum(const Shot& shot);

/// Adds what the shot sees: solid meshes from near to far with equal ones together, so that hidden pixels are never
/// shaded; then the sky; then whatever blends, by sorting order and from far to near.
void ListVisible(const Shot& shot, std::span<const Subject> subjects, DrawList& list);

/// Adds meshes for their depth alone, equal ones together.
void ListCasters(std::span<const Subject> casters, DrawList& list);

}  // namespace Engine
