/*
 * Tells which icon on the map's panel is seen at a point on the ground, by reading the sprites'
 * own opacity. IconSeenAt asks IsDrawnOver of each child, so clear corners do not count as the
 * icon.
 */
#include "game/ui/map/MapIconsAt.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

/// Half covered or more: what the eye and the finger take for the icon's own.
constexpr float DrawnOpacity = 0.5f;

}  // namespace

float OpacityOver(const SpriteRenderer& icon, Vector2 ground) {
    if (!icon.Sprite || !icon.IsRunning() || icon.Color.a <= 0.0f) {
        return 0.0f;
    }
    const Transform& place = icon.GetTransform();
    // The point is lifted to the icon's own height, so that it falls on the flat sprite before it
    // is turned into the sprite's coordinates.
    const Vector3 local = place.InverseTransformPoint({ground.x, place.Position().y, ground.y});
    return icon.Sprite->OpacityAt(local.XY()) * icon.Color.a;
}

bool IsDrawnOver(const SpriteRenderer& icon, Vector2 ground) {
    // A sprite opacity of 0.8 under a colour alpha of 0.5 gives 0.4, which is not enough.
    return OpacityOver(icon, ground) >= DrawnOpacity;
}

Ref<SpriteRenderer> IconSeenAt(const Transform& panel, Vector2 ground, const SpriteRenderer* leftOut) {
    Ref<SpriteRenderer> seen;
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Ref<SpriteRenderer> icon = panel.Child(index).GetObject().Find<SpriteRenderer>();
        if (!icon || icon.Get() == leftOut || !IsDrawnOver(*icon, ground)) {
            continue;
        }
        // At equal heights the earlier child stays.
        if (!seen || icon->GetTransform().Position().y > seen->GetTransform().Position().y) {
            seen = icon;
        }
    }
    return seen;
}

}  // namespace Game::MiniMap2
