/*
 * Designs one building for a lot and writes it into the draft as pieces, roof and front structures
 * and spots. The constructor of the builder picks a style, then Build takes the steps in a fixed
 * order: the ground fixes size, frame and footprint, the looks fix colour and storeys from them,
 * and the tiers, roof, fronts and garden are drawn from the results. Everything random comes from
 * the draft's shared dice, so an added, dropped or moved roll changes what follows. The finished
 * record joins the layout's buildings, against which later ones compare their style and colour.
 */
#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;

namespace {

// In metres. Colours are compared across this full gap around the footprint, styles across half of
// it around the lot.
constexpr float NeighbourDistance = 12.0f;
constexpr int TriesToDiffer = 20;
constexpr float PeakRadius = 190.0f;         ///< from the middle of a district to where its buildings are lowest
constexpr float GreatestSlenderness = 3.4f;  ///< height over the narrower side

constexpr float ChamferSize = 2.5f;
// No further tier is set on top once its narrower side would fall below this.
constexpr float SmallestTier = 13.0f;
constexpr float ParapetHeight = 0.45f;
constexpr float ParapetThickness = 0.3f;
constexpr float CorniceOverhang = 0.25f;
constexpr float MansardHeight = 2.8f;
constexpr float MansardInset = 0.7f;
constexpr float EavesOverhang = 0.5f;
constexpr float RoofBorder = 1.6f;
constexpr float SquareMetresPerClutter = 70.0f;
constexpr int MostClutter = 4;

constexpr Color HedgeColor = Color::FromHex(0x4F8A4A);
constexpr Color PathColor = Color::FromHex(0xC9C2B4);
constexpr Color ChimneyColor = Color::FromHex(0x9C5F4A);
constexpr Color FeltColor = Color::FromHex(0x868A90);

int Between(RandomSource& dice, Vector2 range) {
    // The upper bound is handed on one higher so that it can come up itself: {1, 3} asks for
    // Range(1, 4).
    return dice.Range(Math::RoundToInt(range.x), Math::RoundToInt(range.y) + 1);
}

template <class Item>
Item PickOr(RandomSource& dice, const List<Item>& items, Item fallback = {}) {
    // An empty list costs no roll, so filling one that was empty shifts the rolls after it.
    return items.empty() ? fallback : dice.Pick(items);
}

/// Draws again, up to twice, when a neighbour has the style that was drawn.
const BuildingStyle& ChooseStyle(Draft& draft, const Block& block, const Lot& lot) {
    constexpr int Draws = 3;
    const BuildingStyle* style = nullptr;
    // Reads the style through the captured pointer, so each check sees the latest draw. It
    // measures from the lot because the footprint is not known until a style has set the size.
    const auto hasIt = [&](const Building& other) {
        return other.Style == style && other.Footprint.Overlaps(lot.Area.Grown(NeighbourDistance / 2.0f));
    };
    // The first pass always draws, since there is no style yet. The third draw stands even if a
    // neighbour shares it.
    for (int draw = 0; draw < Draws && (!style || draft.Layout.Buildings.FindIf(hasIt)); ++draw) {
        style = &*draft.Dice.Pick(block.District->Styles);
    }
    return *style;
}

/// Puts up one building. It works in the building's frame: the street is towards +z.
class Builder {
public:
    // The style is drawn here, which makes it the first roll for a building.
    Builder(Draft& draft, const Block& block, const Lot& lot)
        : draft(draft), dice(draft.Dice), block(block), lot(lot), style(ChooseStyle(draft, block, lot)) {}

    void Build() {
        TakeGround();
        ChooseLooks();
        const Piece top = RaiseTiers();
        AddRoof(top);
        AddFronts();
        MarkInterior();
        if (style.Hedge) {
            AddGarden();
        }
        // The pointer refers to the style that the district holds, so the plan has to outlive the
        // layout. The record is added last, so that a building is never compared with itself.
        record.Style = &style;
        draft.Layout.Buildings.push_back(record);
    }

private:
    void TakeGround() {
        const District& district = *block.District;
        const Vector2 room = lot.Area.Grown(-district.Margin).Size();
        const float depth = lot.Facing.Along(room);
        // The margin comes off round the whole lot, the setback off the front alone. Whatever is
        // left is capped by the style's largest size.
        size = Vector2::Min(style.MaxSize, {lot.Facing.Right().Along(room), depth - district.Setback});
        // Pushes the building forward until its front wall stands one setback behind the margin.
        // With a depth of 20, a setback of 3 and a building 12 deep, the centre moves by 4 - 3 =
        // 1, and the front lies at 1 + 6 = 7, which is 3 short of 10.
        const Vector2 center =
            lot.Area.Center() + lot.Facing.Direction() * ((depth - size.y) / 2.0f - district.Setback);
        frame.Pose = {AtHeight(center, Measures::LandHeight), Quaternion::Euler(0.0f, lot.Facing.Yaw(), 0.0f)};
        // The footprint lies along the world's axes, so width and depth change places when the
        // street is to the east or west.
        record.Footprint = RectAround(center, lot.Facing.IsNorthSouth() ? size : Vector2{size.y, size.x});
    }

    /// A spot in the middle of the ground floor, whose kind says how wide a square fits well within the walls.
    void MarkInterior() {
        constexpr float Walls = 4.0f;  // metres, both sides together
        // Goes from wide to narrow so that the largest fit wins. A building of 15 by 20 fails 18 +
        // 4 and passes 10 + 4, which gives "Interior10"; under 9 metres there is no spot.
        for (const int width : {18, 10, 5}) {
            if (std::min(size.x, size.y) >= static_cast<float>(width) + Walls) {
                draft.AddSpot("Interior" + std::to_string(width), frame.Pose.Position, lot.Facing.Yaw());
                return;
            }
        }
    }

    /// 1 in the middle of the district, 0 far from it.
    float Centrality() const {
        // The middle is the plain mean of the block centres, whatever the size of the blocks. The
        // lot's own block has to be one of the grid's, or count stays 0 and the division has no
        // meaning.
        Vector2 sum;
        float count = 0.0f;
        for (const Block& other : draft.Grid.Blocks()) {
            if (other.District == block.District) {
                sum += other.Area.Center();
                count += 1.0f;
            }
        }
        // The bounds are given in reverse so that nearness scores high: 95 metres from the middle
        // gives 0.5.
        return Math::InverseLerp(PeakRadius, 0.0f, Vector2::Distance(sum / count, lot.Area.Center()));
    }

    void ChooseLooks() {
        const Rect surroundings = record.Footprint.Grown(NeighbourDistance);
        // Looks at the colour just drawn, as it reads the record itself.
        const auto looksAlike = [&](const Building& other) {
            return other.Color == record.Color && other.Footprint.Overlaps(surroundings);
        };
        // If no try differs from the neighbours, the last colour stays.
        for (int attempt = 0; attempt < TriesToDiffer; ++attempt) {
            record.Color = PickOr(dice, style.Colors, Color::White);
            if (!draft.Layout.Buildings.FindIf(looksAlike)) {
                break;
            }
        }
        // Peak weighs chance against location: at 0 the height is pure luck, at 1 it follows the
        // distance from the middle alone.
        const float tallness = Math::Lerp(dice.Value(), Centrality(), block.District->Peak);
        // The range is widened by almost half a storey at both ends so that rounding treats the
        // end values fairly. For {3, 5} it runs from 2.51 to 5.49, and 3, 4 and 5 get nearly equal
        // shares; from 3 to 5 the ends would get half the share of 4.
        storeys = Math::RoundToInt(Math::Lerp(style.Storeys.x - 0.49f, style.Storeys.y + 0.49f, tallness));
        const float tallest = GreatestSlenderness * std::min(size.x, size.y);
        // Keeps a narrow building from becoming a needle: 10 metres allow 34, which is 11 storeys
        // of 3 metres. This can go below the style's own minimum.
        storeys = std::min(storeys, Math::FloorToInt(tallest / style.StoreyHeight));
        // The walls alone, without parapet or roof. The tiers add up to the same height.
        record.Height = style.BaseHeight + static_cast<float>(storeys) * style.StoreyHeight;
        roofColor = PickOr(dice, style.RoofColors, FeltColor);
    }

    /// Answers the topmost.
    Piece RaiseTiers() {
        Piece tier;
        tier.Size = AtHeight(size, 0.0f);
        tier.Chamfer = dice.Chance(style.ChamferChance) ? ChamferSize : 0.0f;
        tier.Underside = false;
        tier.Color = record.Color;
        tier.Walls = PickOr(dice, style.Walls);
        tier.StoreyHeight = style.StoreyHeight;
        tier.TopColor = roofColor;
        tier.Top = Pattern::Roofing;
        tier.BaseHeight = style.BaseHeight;
        tier.BaseColor = PickOr(dice, style.BaseColors, record.Color);
        tier.Base = style.Base;
        // Sides without a street get no fronts either, as AddFronts asks the same question.
        for (const Heading side : Heading::All) {
            if (!FacesStreet(side)) {
                tier.PlainSides.push_back(side.Direction());
            }
        }
        // Has to come before the loop, while the tier still stands on the ground with its base.
        AddStringCourse(tier);
        const bool hasBalconies = style.Balcony && dice.Chance(style.BalconyChance);

        int storeysLeft = storeys;
        // Has no condition of its own: the count runs down to 1 at the latest, which makes the
        // tier the last and returns it.
        for (int tiersLeft = Between(dice, style.Tiers);; --tiersLeft) {
            // Takes 4 to 6 metres off both width and depth, so each side steps back by 2 to 3.
            const Vector2 narrower = tier.Size.XZ() - Vector2::One * dice.Range(4.0f, 6.0f);
            const bool isLast = tiersLeft <= 1 || storeysLeft < 4 || std::min(narrower.x, narrower.y) < SmallestTier;
            // The last tier takes all the storeys that are left. An earlier one has at least 4 to
            // share, so it gets at least 1 (4 * 0.35 = 1.4) and leaves at least 1 (4 * 0.7 = 2.8,
            // rounded to 3).
            const float share = isLast ? 1.0f : dice.Range(0.35f, 0.7f);
            const int tierStoreys = Math::RoundToInt(static_cast<float>(storeysLeft) * share);
            tier.Size.y = tier.BaseHeight + static_cast<float>(tierStoreys) * style.StoreyHeight;
            draft.AddPiece(tier, frame);
            if (hasBalconies) {
                AddBalconies(tier, tierStoreys);
            }
            if (isLast) {
                return tier;
            }
            AddParapet(tier);
            storeysLeft -= tierStoreys;
            tier.At.y += tier.Size.y;
            tier.Size = AtHeight(narrower, 0.0f);
            // Only the lowest tier has a base; the next starts its storeys right at its foot.
            tier.BaseHeight = 0.0f;
        }
    }

    /// A piece of the same outline that stands on another.
    static Piece OnTopOf(const Piece& below, float height, Color color) {
        Piece piece;
        piece.At = below.At + Vector3::Up * below.Size.y;
        // Uses the outline at the top of the piece below, which is smaller than its foot when it
        // tapers, as an attic does.
        piece.Size = AtHeight(Vector2::Scale(below.Size.XZ(), below.Taper), height);
        piece.Chamfer = below.Chamfer;
        piece.Color = color;
        return piece;
    }

    void AddParapet(const Piece& below) {
        Piece parapet = OnTopOf(below, ParapetHeight, style.TrimColor);
        parapet.Role = PieceRole::Ledge;
        parapet.Hollow = ParapetThickness;
        parapet.Overhang = CorniceOverhang;
        draft.AddPiece(parapet, frame);
    }

    /// The ledge between the ground floor and the storeys above.
    void AddStringCourse(const Piece& tier) {
        constexpr float Height = 0.3f;
        constexpr float Projection = 0.15f;
        // A style without a base has no ground floor to set apart.
        if (tier.BaseHeight > 0.0f) {
            Piece course = OnTopOf(tier, Height, style.TrimColor);
            course.Role = PieceRole::Detail;
            // Centres the ledge on the joint: over a base of 4 metres it reaches from 3.85 to
            // 4.15.
            course.At.y = tier.BaseHeight - Height / 2.0f;
            course.Overhang = Projection;
            draft.AddPiece(course, frame);
        }
    }

    void AddBalconies(const Piece& tier, int tierStoreys) {
        // Dressed once for the whole tier, so that its balconies share one accent and caption.
        const Placement dressed = Dressed({0.0f, 0.0f, tier.Size.z / 2.0f}, 0.0f);
        // Skips the storey level with the tier's foot unless a base lifts it. A base of 4 with
        // three storeys of 3 gives balconies at 4, 7 and 10; without a base they are at 3 and 6.
        for (int storey = tier.BaseHeight > 0.0f ? 0 : 1; storey < tierStoreys; ++storey) {
            Placement balcony = dressed;
            balcony.Pose.Position.y += tier.At.y + tier.BaseHeight + static_cast<float>(storey) * style.StoreyHeight;
            draft.AddStructure(*style.Balcony, balcony);
        }
    }

    void AddRoof(const Piece& top) {
        if (style.Roof == RoofShape::Flat) {
            AddParapet(top);
            FurnishRoof(top);
        } else if (style.Roof == RoofShape::Mansard) {
            Piece attic = OnTopOf(top, MansardHeight, roofColor);
            // Taper is the share of the foot that is left at the top. An attic 14 metres wide
            // loses 0.7 on either side, so 1 - 1.4 / 14 = 0.9.
            attic.Taper = {1.0f - 2.0f * MansardInset / attic.Size.x, 1.0f - 2.0f * MansardInset / attic.Size.z};
            attic.Walls = style.RoofPattern;
            attic.TopColor = FeltColor;
            attic.Top = Pattern::Roofing;
            attic.Overhang = CorniceOverhang;
            draft.AddPiece(attic, frame);
            // Pitched roofs are not furnished and so offer no "Roof" spot for a planned place.
            FurnishRoof(attic);
        } else {
            AddPitchedRoof(top);
        }
    }

    void AddPitchedRoof(const Piece& top) {
        const float span = std::min(size.x, size.y);
        const float length = std::max(size.x, size.y);
        Piece roof = OnTopOf(top, span / 2.0f * style.RoofPitch, record.Color);
        roof.Shape = PieceShape::Gable;
        // The ridge runs along the piece's own x, so the longer side goes there, and the turn
        // below brings it back in line with a house that is deeper than wide.
        roof.Size = {length, roof.Size.y, span};
        roof.Turn.y = size.x < size.y ? 90.0f : 0.0f;
        // Shortens a hipped ridge by the span so that the ends slope like the sides: 12 by 8
        // leaves a third, a ridge of 4 metres with 4 at each end. A square house comes to a point.
        roof.Taper.x = style.Roof == RoofShape::Hip ? 1.0f - span / length : 1.0f;
        roof.Overhang = EavesOverhang;
        roof.Walls = style.RoofPattern == Pattern::RoofTiles ? Pattern::Siding : style.RoofPattern;
        roof.TopColor = roofColor;
        roof.Top = style.RoofPattern;
        draft.AddPiece(roof, frame);

        if (style.RoofPattern == Pattern::RoofTiles) {
            // Starts at the foot of the roof and passes through it, to end 0.6 metres above the
            // ridge.
            Piece chimney = OnTopOf(top, roof.Size.y + 0.6f, ChimneyColor);
            chimney.Role = PieceRole::Fixture;
            chimney.At += Vector3{dice.Range(-0.25f, 0.25f) * size.x, 0.0f, -0.15f * size.y};
            chimney.Size = {0.8f, chimney.Size.y, 0.8f};
            chimney.Walls = Pattern::Brick;
            chimney.Underside = false;
            draft.AddPiece(chimney, frame);
        }
    }

    /// The placement of a front or of something on the roof, in an accent colour and with a caption.
    Placement Dressed(Vector3 position, float facing) {
        // Rolls anew at each call, the accent before the caption. The name stays empty, so the
        // structure's named places are left out and its spots remain.
        const Color accent = PickOr(dice, style.Accents, style.TrimColor);
        return {frame.Pose * Pose{position, Quaternion::Euler(0.0f, facing, 0.0f)}, "", accent,
                PickOr(dice, style.Captions)};
    }

    /// Finds room on a roof and takes it.
    std::optional<Vector2> Claim(Vector2 roofSize, Vector2 wanted, List<Rect>& taken) {
        constexpr int Tries = 12;
        constexpr float Gap = 0.8f;
        // How far the centre may move either way: a 4 by 2 item on a 10 by 8 roof has 3 and 3. If
        // it is negative the item does not fit, and no roll is spent.
        const Vector2 play = (roofSize - wanted) / 2.0f;
        for (int attempt = 0; attempt < Tries && std::min(play.x, play.y) >= 0.0f; ++attempt) {
            const Vector2 center{dice.Range(-play.x, play.x), dice.Range(-play.y, play.y)};
            const Rect area = RectAround(center, wanted);
            if (!taken.FindIf([&](const Rect& other) { return other.Grown(Gap).Overlaps(area); })) {
                taken.push_back(area);
                return center;
            }
        }
        return std::nullopt;
    }

    void FurnishRoof(const Piece& below) {
        // A piece of no height, never drawn, that serves to find the level and outline of the
        // roof.
        const Piece roof = OnTopOf(below, 0.0f, {});
        const Vector2 room = roof.Size.XZ() - Vector2::One * (2.0f * RoofBorder + roof.Chamfer / 2.0f);

        // The front edge is kept for standing on and looking out.
        const Vector2 lookout{0.0f, room.y / 2.0f};
        List<Rect> taken{RectAround(lookout, Vector2::One)};
        draft.AddSpot("Roof", frame.Pose.TransformPoint(AtHeight(lookout, roof.At.y)), lot.Facing.Yaw());

        const int clutter = std::min(MostClutter, Math::RoundToInt(room.x * room.y / SquareMetresPerClutter));
        // Index 0 is the crown, tried even when there is no room for clutter and placed first
        // while the roof is emptiest. A style with an empty list yields a null structure, which is
        // skipped.
        for (int index = 0; index <= clutter; ++index) {
            const Ref<Structure> structure = PickOr(dice, index == 0 ? style.Crowns : style.Clutter);
            if (const std::optional<Vector2> at = structure ? Claim(room, structure->Lot, taken) : std::nullopt) {
                draft.AddStructure(*structure, Dressed(AtHeight(*at, roof.At.y), 0.0f));
            }
        }
    }

    bool FacesStreet(Heading side) const {
        const Heading world = lot.Facing.Turned(side.Quarters);
        // Probes one metre past the lot's edge on that side: outside the block there is street,
        // inside it there is another lot or a yard. With a hedge only the front counts.
        const Vector2 beyond = lot.Area.Center() + world.Direction() * (world.Along(lot.Area.Size()) / 2.0f + 1.0f);
        return !block.Area.Contains(beyond) && (side.Quarters == 0 || !style.Hedge);
    }

    void AddFronts() {
        for (const Heading side : Heading::All) {
            if (style.Fronts.empty() || !FacesStreet(side)) {
                continue;
            }
            const float width = side.Right().Along(size);
            // The added quarter lets fronts squeeze together a little: 15 metres at a spacing of 4
            // give 3.75 + 0.25, so 4 fronts instead of 3.
            const int count = std::max(1, Math::FloorToInt(width / style.FrontSpacing + 0.25f));
            for (int index = 0; index < count; ++index) {
                // Centres each front in its equal share of the wall. Four on 15 metres stand at
                // -5.625, -1.875, 1.875 and 5.625.
                const float along = ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f) * width;
                const Vector2 at = side.Direction() * (side.Along(size) / 2.0f) + side.Right().Direction() * along;
                const Structure& front = *dice.Pick(style.Fronts);
                draft.AddStructure(front, Dressed(AtHeight(at, 0.0f), side.Yaw()));
            }
        }
    }

    void AddGarden() {
        constexpr float PathWidth = 1.8f;
        constexpr float HedgeHeight = 0.9f;
        constexpr float HedgeThickness = 0.8f;
        // From the front wall to the edge of the lot, as TakeGround left it.
        const float depth = block.District->Margin + block.District->Setback;
        // Across the house's width only: the ground between two houses stays open to the street, so that nobody who
        // walks or runs down it meets a hedge in his way out.
        const float length = (size.x - PathWidth) / 2.0f;

        Piece hedge;
        hedge.Role = PieceRole::Fixture;
        // Half of the hedge, right of the path; the mirroring adds the left. For a house 10 wide
        // it spans 0.9 to 5, and its outer face stays 0.4 inside the lot.
        hedge.At = {(PathWidth + length) / 2.0f, 0.0f, size.y / 2.0f + depth - HedgeThickness};
        hedge.Size = {length, HedgeHeight, HedgeThickness};
        hedge.Color = HedgeColor;
        hedge.Walls = Pattern::Foliage;
        hedge.Top = Pattern::Foliage;
        hedge.Mirror = Mirroring::X;
        draft.AddPiece(hedge, frame);

        // The garden is closed at its sides too, so that a car that strays between the houses finds no corner barely
        // longer than itself, between a hedge and a wall, to wedge in.
        Piece side = hedge;
        const float front = size.y / 2.0f;
        const float back = hedge.At.z - HedgeThickness / 2.0f;
        // Flush with the house's side wall, and mirrored too, as it is copied from the hedge. It
        // ends at the hedge's inner face, so the two do not overlap.
        side.At = {(size.x - HedgeThickness) / 2.0f, 0.0f, (front + back) / 2.0f};
        side.Size = {HedgeThickness, HedgeHeight, back - front};
        draft.AddPiece(side, frame);

        Piece path;
        path.Shape = PieceShape::Sheet;
        path.Role = PieceRole::Trim;
        path.At = {0.0f, Measures::PaintHeight, (size.y + depth) / 2.0f};
        path.Size = {PathWidth, 0.0f, depth};
        path.Color = PathColor;
        path.Top = Pattern::Paving;
        draft.AddPiece(path, frame);
    }

    Draft& draft;
    RandomSource& dice;
    const Block& block;
    const Lot& lot;
    // Refers to the district's own style, not to a copy.
    const BuildingStyle& style;

    // The middle of the ground floor in the world; pieces are given relative to it.
    Placement frame;
    Vector2 size;  ///< width and depth
    Building record;
    // Without the base, whose height is added separately.
    int storeys = 1;
    Color roofColor;
};

}  // namespace

// The lot must belong to the block, as the search for streets compares the two.
void RaiseBuilding(Draft& draft, const Block& block, const Lot& lot) {
    Builder(draft, block, lot).Build();
}

}  // namespace Art
