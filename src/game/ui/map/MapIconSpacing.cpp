/*
 * Lays out map icons as discs that keep off one another, counts those still covered, and finds the
 * one that a finger means. SpreadIcons places them one by one from the top layer down, and each
 * steps aside only for those placed before it, so a placed icon does not move again. CoveredIcons
 * and IconAt expect the places as drawn, not the icons' own places.
 */
#include "game/ui/map/MapIconSpacing.h"

#include <algorithm>
#include <numeric>

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

/// An icon that sits right on another goes north of it.
constexpr Vector2 AsideWhenOnTop{0.0f, 1.0f};

/// Pushes and pushes again, for an icon that clears one neighbour only to land on the next.
constexpr int Passes = 6;

std::vector<std::size_t> TopmostFirst(const std::vector<MapIcon>& icons) {
    std::vector<std::size_t> order(icons.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that icons on the same layer keep the order of the list and the earlier one has
    // the first claim to its place.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return icons[a].Layer > icons[b].Layer; });
    return order;
}

/// Moves a disc just out of each placed one that it overlaps; says whether it had to.
bool StepAsideOnce(Vector2& place, float radius, const std::vector<MapIcon>& placed) {
    bool hasMoved = false;
    for (const MapIcon& other : placed) {
        const float clearance = radius + other.Radius;
        const Vector2 away = place - other.Place;
        // Discs that just touch do not overlap. With radii of 10 and 10, an icon 16 away is moved
        // out along the same line to 20.
        if (away.LengthSquared() < clearance * clearance) {
            // Two icons on the same spot give no direction: the zero vector stays zero, and the
            // fixed direction is taken instead.
            const Vector2 direction = away.Normalized();
            place = other.Place + (direction == Vector2::Zero ? AsideWhenOnTop : direction) * clearance;
            hasMoved = true;
        }
    }
    return hasMoved;
}

Vector2 StepAside(Vector2 place, float radius, const std::vector<MapIcon>& placed) {
    // Stops at the first pass that moves nothing. In a dense crowd the passes may run out first,
    // and the icon then stays where the last one left it, perhaps still over another.
    for (int pass = 0; pass < Passes; ++pass) {
        if (!StepAsideOnce(place, radius, placed)) {
            break;
        }
    }
    return place;
}

}  // namespace

std::vector<Vector2> SpreadIcons(const std::vector<MapIcon>& icons) {
    std::vector<Vector2> drawn(icons.size());
    std::vector<MapIcon> placed;
    placed.reserve(icons.size());
    for (const std::size_t index : TopmostFirst(icons)) {
        const MapIcon& icon = icons[index];
        // Written at the icon's own index, so the result follows the order of the input and not
        // that of placing.
        drawn[index] = StepAside(icon.Place, icon.Radius, placed);
        placed.push_back({drawn[index], icon.Radius, icon.Layer});
    }
    return drawn;
}

int CoveredIcons(const std::vector<MapIcon>& drawn) {
    constexpr float Sliver = 0.02f;  // of the two radii
    int covered = 0;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto covers = [&](const MapIcon& other) {
            // For radii of 10 and 10 the limit is 19.6, so icons that touch at 20, or a little
            // less through rounding, do not count.
            const float clearance = (drawn[index].Radius + other.Radius) * (1.0f - Sliver);
            // An icon is told from itself by address, so two equal icons on one spot cover each
            // other and both count.
            return &other != &drawn[index] && Vector2::Distance(other.Place, drawn[index].Place) < clearance;
        };
        if (std::ranges::any_of(drawn, covers)) {
            ++covered;
        }
    }
    return covered;
}

std::optional<std::size_t> IconAt(const std::vector<MapIcon>& drawn, Vector2 point, float reach) {
    std::optional<std::size_t> covering;
    std::optional<std::size_t> nearest;
    const auto distanceTo = [&](std::size_t index) { return Vector2::Distance(drawn[index].Place, point); };
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const float distance = distanceTo(index);
        const MapIcon& icon = drawn[index];
        if (distance <= icon.Radius) {
            const bool isAbove = !covering || icon.Layer > drawn[*covering].Layer ||
                                 (icon.Layer == drawn[*covering].Layer && distance < distanceTo(*covering));
            if (isAbove) {
                covering = index;
            }
        }
        if (distance <= icon.Radius * reach && (!nearest || distance < distanceTo(*nearest))) {
            nearest = index;
        }
    }
    // A disc that holds the point wins even if the middle of another icon is nearer. With no icon
    // in reach the result is empty.
    return covering ? covering : nearest;
}

}  // namespace Game::MiniMap2
