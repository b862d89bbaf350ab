#include <optional>
#include <utility>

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
    post.DrawnApart = true;  // most views over the squares that a row crosses leave it behind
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

/// So many bollards, the first at `first` and each one `step` on from the one before.
void AddPosts(Draft& draft, Vector2 first, Vector2 step, int count) {
    for (const Piece& piece : {Bollard(), ReflectiveBand()}) {
        Piece row = piece;
        row.Count = count;
        row.Step = AtHeight(step, 0.0f);
        row.At += AtHeight(first, LandHeight);
        draft.AddPiece(row, {});
    }
}

/// Bollards from one point to another, one at each end.
void AddRow(Draft& draft, Vector2 first, Vector2 last) {
    const int gaps = Math::CeilToInt(Vector2::Distance(first, last) / BollardSpacing);
    AddPosts(draft, first, gaps > 0 ? (last - first) / static_cast<float>(gaps) : Vector2{}, gaps + 1);
}

/// A low wall from one bollard to another along a quay's edge: it stops a bicycle or a motorcycle, which would pass
/// between two bollards, and a walker vaults it.
void AddKerb(Draft& draft, Vector2 first, Vector2 last) {
    constexpr float KerbHeight = 0.6f;  ///< above what the hero feels for when he looks for something to vault
    constexpr float KerbThickness = 0.26f;
    Piece kerb;
    kerb.Shape = PieceShape::Beam;
    kerb.Role = PieceRole::Fixture;
    kerb.At = AtHeight(first, LandHeight + KerbHeight / 2.0f);
    kerb.To = AtHeight(last, LandHeight + KerbHeight / 2.0f);
    kerb.Size = {KerbThickness, 1.0f, KerbHeight};
    kerb.Chamfer = 0.04f;
    kerb.Underside = false;
    kerb.Color = Color::FromHex(0x8E8D88);
    draft.AddPiece(kerb, {});
}

/// Whether a point of the quay lies on a structure that stands on the shore, such as a slipway down to the water.
bool IsOnAShoreSite(const Draft& draft, Vector2 point) {
    constexpr float Clearance = 1.0f;
    return draft.SiteLots.FindIf(
        [&](const SiteLot& lot) { return !lot.Block && lot.Area.Grown(Clearance).Contains(point); });
}

/// Whether a bollard may stand there beside a pavement's edge, on the shore and clear of what stands on it.
bool GuardsThePavement(const Draft& draft, const Polygon& coast, Vector2 point, Vector2 outward) {
    const Polygon& pavements = draft.Grid.Outline();
    return !Encloses(pavements, point) && Encloses(pavements, point - outward * 2.0f) && Encloses(coast, point) &&
           !IsOnAShoreSite(draft, point);
}

/// How far a row may go on from `start` along the pavement's edge, up to `RunOff`: a car that runs off the end of a
/// road at a slant, or swings wide as it turns there, crosses that edge beside the road's own end, and the sand beyond
/// led it into the sea. `start` itself when it may not.
Vector2 RunOn(const Draft& draft, const Polygon& coast, Vector2 start, Vector2 along, Vector2 outward) {
    constexpr float RunOff = 8.0f;
    constexpr float Step = 0.5f;
    Vector2 reached = start;
    for (float run = 0.0f; run <= RunOff && GuardsThePavement(draft, coast, start + along * run, outward);
         run += Step) {
        reached = start + along * run;
    }
    return reached;
}

/// A row across the road and both its pavements, just beyond their end, and on along the pavement's edge either side.
void CloseRoadEnd(Draft& draft, const Polygon& coast, const Junction& junction, Heading heading) {
    const Vector2 outward = heading.Direction() * BeyondPavement;
    const Vector2 first = junction.Corner(heading.Left(), PavementWidth) + outward;
    const Vector2 last = junction.Corner(heading, PavementWidth) + outward;
    AddRow(draft, first, last);
    const Vector2 along = (last - first).Normalized();
    for (const auto& [end, away] : {std::pair{first, -along}, std::pair{last, along}}) {
        const Vector2 start = end + away * BollardSpacing;
        if (const Vector2 reached = RunOn(draft, coast, start, away, outward); reached != start) {
            AddRow(draft, start, reached);
        }
    }
}

/// Rows along a sheer quay's edge, broken where a structure meets the water.
void GuardQuay(Draft& draft, Vector2 from, Vector2 to) {
    constexpr float Inset = 1.0f;
    const Vector2 along = (to - from).Normalized();
    const Vector2 inland{-along.y, along.x};  // the coast runs anticlockwise, so the land lies to its left
    const float length = Vector2::Distance(from, to) - 2.0f * Inset;
    const int gaps = std::max(1, Math::CeilToInt(length / BollardSpacing));
    std::optional<Vector2> rowStart;
    Vector2 previous;
    for (int index = 0; index <= gaps; ++index) {
        const Vector2 point =
            from + along * (Inset + length * static_cast<float>(index) / static_cast<float>(gaps)) + inland * Inset;
        const bool isFree = !IsOnAShoreSite(draft, point);
        if (isFree && !rowStart) {
            rowStart = point;
        }
        if ((!isFree || index == gaps) && rowStart) {
            AddRow(draft, *rowStart, isFree ? point : previous);
            AddKerb(draft, *rowStart, isFree ? point : previous);
            rowStart.reset();
        }
        previous = point;
    }
}

}  // namespace

void CloseToCars(Draft& draft, Vector2 from, Vector2 to) {
    // As few posts as leave no gap wider than this, evenly spaced: a walker's way between them must stay wide enough
    // for the walkers' network, which keeps a little clear of every post, and still too narrow for the smallest car.
    constexpr float WidestGap = 1.5f;
    const float width = Vector2::Distance(from, to);
    const int posts = std::max(1, Math::CeilToInt((width - WidestGap) / (WidestGap + BollardWidth)));
    const Vector2 step = (to - from) / static_cast<float>(posts + 1);
    AddPosts(draft, from + step, step, posts);
}

void SetBollards(Draft& draft) {
    Polygon land;
    for (const CoastPoint& point : draft.Plan.Coast) {
        land.push_back(point.At);
    }
    for (const Junction& junction : draft.Grid.Junctions()) {
        for (const Heading heading : Heading::All) {
            if (EndsOnTheShore(draft, junction, heading)) {
                CloseRoadEnd(draft, land, junction, heading);
            }
        }
    }
    const List<CoastPoint>& coast = draft.Plan.Coast;
    for (int edge = 0; edge < coast.Count(); ++edge) {
        if (coast[edge].Shore == ShoreKind::Quay) {
            GuardQuay(draft, coast[edge].At, coast[(edge + 1) % coast.Count()].At);
        }
    }
}

}  // namespace Art
