#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;
using namespace Measures;

namespace {

constexpr float BollardSpacing = 1.6f;  ///< a walker passes between two; a car does not
constexpr float BollardWidth = 0.3f;
constexpr float BollardHeight = 0.95f;
constexpr float BeyondPavement = 0.8f;  ///< on the shore, so that the pavement stays whole

/// Whether a road that arrives at a junction heading this way would run on into the shore if it did not turn.
bool EndsOnTheShore(const Draft& draft, const Junction& junction, Heading heading) {
    if (!junction.HasArm(heading.Back()) || junction.HasArm(heading)) {
        return false;
    }
    const float ahead = heading.Along(junction.HalfSize) + PavementWidth + 2.0f * BeyondPavement;
    return !Encloses(draft.Grid.Outline(), junction.Center + heading.Direction() * ahead);
}

Piece Bollard() {
    Piece post;
    post.Shape = PieceShape::Round;
    post.Role = PieceRole::Fixture;
    post.Sides = 8;
    post.Size = {BollardWidth, BollardHeight, BollardWidth};
    post.Taper = {0.85f, 0.85f};
    post.Underside = false;
    post.Color = Color::FromHex(0x3A4049);
    return post;
}

Piece ReflectiveBand() {
    Piece band = Bollard();
    band.Role = PieceRole::Detail;
    band.At.y = BollardHeight - 0.3f;
    band.Size = {BollardWidth * 0.93f, 0.12f, BollardWidth * 0.93f};
    band.Taper = Vector2::One;
    band.Color = Color::FromHex(0xF2C230);
    return band;
}

/// A row of bollards across the road and both its pavements, just beyond their end.
void CloseRoadEnd(Draft& draft, const Junction& junction, Heading heading) {
    const Vector2 outward = heading.Direction() * BeyondPavement;
    const Vector2 first = junction.Corner(heading.Left(), PavementWidth) + outward;
    const Vector2 last = junction.Corner(heading, PavementWidth) + outward;
    const int gaps = std::max(1, Math::CeilToInt(Vector2::Distance(first, last) / BollardSpacing));
    const Vector2 step = (last - first) / static_cast<float>(gaps);
    for (const Piece& piece : {Bollard(), ReflectiveBand()}) {
        Piece row = piece;
        row.Count = gaps + 1;
        row.Step = AtHeight(step, 0.0f);
        row.At += AtHeight(first, LandHeight);
        draft.AddPiece(row, {});
    }
}

}  // namespace

void CloseRoadEnds(Draft& draft) {
    for (const Junction& junction : draft.Grid.Junctions()) {
        for (const Heading heading : Heading::All) {
            if (EndsOnTheShore(draft, junction, heading)) {
                CloseRoadEnd(draft, junction, heading);
            }
        }
    }
}

}  // namespace Art
