#include "game/ui/map/IconSpread.h"

#include <cmath>

using namespace Engine;

namespace Game::MiniMap2 {

namespace {

/// Rounds of pushing: a pile of a dozen icons settles well within them.
constexpr int Rounds = 60;

/// How far an icon gives way, as a share of what its partner's size asks: a large icon stands firmer.
float ShareOfMove(const IconDisc& moved, const IconDisc& other) {
    if (moved.Fixed) {
        return 0.0f;
    }
    if (other.Fixed) {
        return 1.0f;
    }
    const float movedArea = moved.Radius * moved.Radius;
    const float otherArea = other.Radius * other.Radius;
    return otherArea / (movedArea + otherArea);
}

/// Icons that lie exactly on one another part along a direction of their own, the same every time.
Vector2 PartingDirection(int first, int second) {
    constexpr float GoldenAngle = 2.39996f;  // radians: neighbours in a stack part in well spread directions
    const float angle = GoldenAngle * static_cast<float>(first * 7 + second);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

List<Vector2> SpreadApart(const List<IconDisc>& icons, float gap) {
    List<Vector2> moves(icons.size(), Vector2::Zero);
    const int count = static_cast<int>(icons.size());
    for (int round = 0; round < Rounds; ++round) {
        bool isSettled = true;
        for (int first = 0; first < count; ++first) {
            for (int second = first + 1; second < count; ++second) {
                const IconDisc& a = icons[first];
                const IconDisc& b = icons[second];
                if (a.Fixed && b.Fixed) {
                    continue;
                }
                const Vector2 between = (a.Center + moves[first]) - (b.Center + moves[second]);
                const float distance = between.Length();
                const float needed = a.Radius + b.Radius + gap;
                if (distance >= needed) {
                    continue;
                }
                isSettled = false;
                const Vector2 away = distance > 1e-4f ? between / distance : PartingDirection(first, second);
                const float push = needed - distance;
                moves[first] += away * (push * ShareOfMove(a, b));
                moves[second] -= away * (push * ShareOfMove(b, a));
            }
        }
        if (isSettled) {
            break;
        }
    }
    return moves;
}

}  // namespace Game::MiniMap2
