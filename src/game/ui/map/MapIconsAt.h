#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game::MiniMap2 {

// The map's camera looks straight down, so a point on the ground stands for the whole line above it, and of the icons
// that lie on that line the highest is the one that is seen.

/// How opaque an icon is drawn over a point on the ground: from 0, where it is clear or hidden, to 1.
float OpacityOver(const Engine::SpriteRenderer& icon, Engine::Vector2 ground);

/// Whether an icon is drawn over that point, rather than letting what lies beneath show through.
bool IsDrawnOver(const Engine::SpriteRenderer& icon, Engine::Vector2 ground);

/// Of the icons drawn on the map's panel, the one seen at a point on the ground, leaving one out; none where only the
/// city's picture shows.
Engine::Ref<Engine::SpriteRenderer> IconSeenAt(const Engine::Transform& panel, Engine::Vector2 ground,
                                               const Engine::SpriteRenderer* leftOut);

}  // namespace Game::MiniMap2
