#include "art/city/layout/Draft.h"

#include <optional>

namespace Art {

using namespace Engine;
using namespace Measures;

namespace {

constexpr float FurnitureLine = 0.9f;  ///< from the kerb
constexpr float StandingLine = 3.8f;   ///< behind the stream of walkers
constexpr float SlotLength = 4.0f;     ///< each thing on the pavement takes one slot
constexpr float LampSpacing = 52.0f;
constexpr float MedianTreeSpacing = 13.0f;
constexpr float MedianTreeClearance = 8.0f;
constexpr float PlaceClearance = 9.0f;  ///< keeps the view from a named place open
constexpr float SiteClearance = 1.0f;

struct Fitting {
    const char* Kind;
    float Chance;  ///< that one side of a stretch has it
    bool NeedsCrowds;
};

constexpr Fitting Fittings[] = {{"Hydrant", 0.35f, false}, {"Bin", 0.6f, true}, {"Bench", 0.4f, true}};

/// One side of a stretch, as the driver who has it on his right hand passes it.
struct Kerbside {
    Vector2 Start;  ///< on the kerb, where the crossing ends
    Art::Heading Heading;
    float Length = 0.0f;
    bool IsBoulevard = false;

    Vector2 Point(float along, float fromKerb) const {
        return Start + Heading.Direction() * along + Heading.Right().Direction() * fromKerb;
    }
};

Kerbside KerbsideOf(const Junction& from, const Junction& to, Heading heading) {
    const Vector2 start = from.Corner(heading) + heading.Direction() * PavementWidth;
    const Vector2 end = to.Corner(heading.Right()) - heading.Direction() * PavementWidth;
    return {start, heading, Vector2::Distance(start, end), heading.Right().Along(from.HalfSize) > RoadHalfWidth};
}

/// Evenly spread distances along a length, each in the middle of its share.
List<float> Spread(float length, float spacing) {
    const int count = std::max(1, Math::RoundToInt(length / spacing));
    List<float> distances;
    for (int index = 0; index < count; ++index) {
        distances.push_back((static_cast<float>(index) + 0.5f) * length / static_cast<float>(count));
    }
    return distances;
}

/// Whether a point of the street lies before the middle of a site's front in a block, where its gate or door is.
bool IsBeforeTheFront(const SiteLot& lot, Vector2 point) {
    constexpr float GateHalfWidth = 7.0f;
    const Vector3 local = lot.Pose.InverseTransformPoint(AtHeight(point, 0.0f));
    const float ahead = local.z - lot.Site->Structure->Lot.y / 2.0f;
    return lot.Block && std::abs(local.x) < GateHalfWidth && ahead > -SiteClearance &&
           ahead < PavementWidth + RoadHalfWidth;
}

bool BlocksEntrance(const Draft& draft, Vector2 point) {
    return draft.SiteLots.FindIf([&](const SiteLot& lot) { return IsBeforeTheFront(lot, point); });
}

/// Whether somebody standing there would stand where the hero comes out of a site, such as a metro station.
bool BlocksAWayOut(const Draft& draft, Vector2 point) {
    return draft.SiteLots.FindIf(
        [&](const SiteLot& lot) { return lot.Site->Structure->ClearFront && IsBeforeTheFront(lot, point); });
}

/// The named place on the ground at whose shoulder somebody standing there would be, where the hero comes into the
/// city or wakes up.
const PlannedPlace* CrowdedPlace(const Draft& draft, Vector2 point) {
    return draft.Plan.PlannedPlaces.FindIf([&](const PlannedPlace& place) {
        return place.RoofOf.empty() && Vector2::Distance(place.At, point) < PlaceClearance;
    });
}

/// Whether somebody standing there would crowd a named place, or would stand in the hero's way out of a site.
bool StandsInTheHerosWay(const Draft& draft, Vector2 point) {
    return BlocksAWayOut(draft, point) || CrowdedPlace(draft, point);
}

/// The first place along the side from `along`, stepping one way, where nobody stands in the hero's way.
std::optional<float> FirstClear(const Draft& draft, const Kerbside& side, float along, float fromKerb, float way) {
    constexpr float Step = 0.5f;
    for (float away = Step; away <= side.Length; away += Step) {
        const float tried = along + way * away;
        if (tried < 0.0f || tried > side.Length) {
            break;
        }
        if (!StandsInTheHerosWay(draft, side.Point(tried, fromKerb))) {
            return tried;
        }
    }
    return std::nullopt;
}

/// The nearest place along the side to `along` where nobody stands in the hero's way. Off a named place it goes
/// behind the way that the place faces where the pavement runs that way, so that whoever stood there is not the
/// first thing in the hero's view.
std::optional<float> ClearOfTheHero(const Draft& draft, const Kerbside& side, float along, float fromKerb) {
    constexpr float Step = 0.5f;
    const Vector2 point = side.Point(along, fromKerb);
    if (!StandsInTheHerosWay(draft, point)) {
        return along;
    }
    if (const PlannedPlace* place = CrowdedPlace(draft, point)) {
        constexpr float RunsAlongAbove = 0.5f;  ///< of the cosine between the side and the place's facing
        const Vector2 facing = (Quaternion::Euler(0.0f, place->Facing, 0.0f) * Vector3::Forward).XZ();
        const float ahead = Vector2::Dot(side.Heading.Direction(), facing);
        if (std::abs(ahead) > RunsAlongAbove) {
            if (const std::optional<float> behind = FirstClear(draft, side, along, fromKerb, -Math::Sign(ahead))) {
                return behind;
            }
        }
    }
    for (float away = Step; away <= side.Length; away += Step) {
        for (const float tried : {along - away, along + away}) {
            if (tried >= 0.0f && tried <= side.Length && !StandsInTheHerosWay(draft, side.Point(tried, fromKerb))) {
                return tried;
            }
        }
    }
    return std::nullopt;
}

void FurnishPavement(Draft& draft, const Kerbside& side) {
    const District& district = draft.Grid.DistrictAt(side.Point(side.Length / 2.0f, PavementWidth));
    List<float> slots = Spread(side.Length, SlotLength);
    slots.RemoveIf([&](float along) {
        const Vector2 point = side.Point(along, FurnitureLine);
        const auto isNear = [&](const PlannedPlace& place) {
            return Vector2::Distance(place.At, point) < PlaceClearance;
        };
        return BlocksEntrance(draft, point) || draft.Plan.PlannedPlaces.FindIf(isNear);
    });
    const auto put = [&](const std::string& kind, float wish, float facing) {
        if (!slots.empty()) {
            const auto slot = std::ranges::min_element(slots, {}, [&](float along) { return std::abs(along - wish); });
            draft.AddSpot(kind, AtHeight(side.Point(*slot, FurnitureLine), LandHeight), facing);
            slots.erase(slot);
        }
    };

    // A quarter of the spacing early, so that the lamps of the two sides alternate.
    for (const float along : Spread(side.Length, LampSpacing)) {
        put("Lamp", along - LampSpacing / 4.0f, side.Heading.Left().Yaw());
    }
    // A boulevard has its trees in the middle, which leaves the view along its pavements open.
    if (!district.StreetTree.empty() && !side.IsBoulevard) {
        for (const float along : Spread(side.Length, district.StreetTreeSpacing)) {
            put(district.StreetTree, along, draft.Dice.Range(0.0f, 360.0f));
        }
    }
    for (const Fitting& fitting : Fittings) {
        if ((!fitting.NeedsCrowds || !district.StreetTree.empty()) && draft.Dice.Chance(fitting.Chance)) {
            put(fitting.Kind, draft.Dice.Range(0.0f, side.Length), side.Heading.Right().Yaw());
        }
    }
    for (const float along : Spread(side.Length, side.Length / 2.0f)) {
        const float shifted = along + draft.Dice.Range(-SlotLength, SlotLength);
        if (const std::optional<float> clear = ClearOfTheHero(draft, side, shifted, StandingLine)) {
            draft.AddSpot("Standing", AtHeight(side.Point(*clear, StandingLine), LandHeight),
                          side.Heading.Left().Yaw());
        }
    }
}

void MarkBays(Draft& draft, const Kerbside& side) {
    // Turning cars swing over the first and the last.
    const List<float> bays = Spread(side.Length, BayLength);
    for (int index = 1; index + 1 < bays.Count(); ++index) {
        const Vector2 bay = side.Point(bays[index], -BayWidth / 2.0f);
        if (!BlocksEntrance(draft, bay)) {
            draft.AddSpot("KerbBay", AtHeight(bay, 0.0f), side.Heading.Yaw());
        }
    }
}

/// A light or a sign where the side meets the crossing. Its spot faces the way that the traffic goes.
void GuardCrossing(Draft& draft, const Kerbside& side, const Junction& junction) {
    const Vector3 position = AtHeight(side.Point(side.Length, FurnitureLine), LandHeight);
    if (junction.ArmCount() == 4 && draft.Grid.DistrictAt(junction.Center).TrafficLights) {
        draft.AddSpot(side.Heading.IsNorthSouth() ? "AvenueSignal" : "StreetSignal", position, side.Heading.Yaw());
    } else if (junction.ArmCount() > 2 && !(junction.HasArm(side.Heading) && side.Heading.IsNorthSouth())) {
        draft.AddSpot("Sign", position, side.Heading.Yaw());
    }
}

void PlantMedian(Draft& draft, const Kerbside& side) {
    for (const float along : Spread(side.Length - 2.0f * MedianTreeClearance, MedianTreeSpacing)) {
        const Vector2 point = side.Point(MedianTreeClearance + along, -RoadHalfWidth - MedianHalfWidth);
        draft.AddSpot("Palm", AtHeight(point, LandHeight), draft.Dice.Range(0.0f, 360.0f));
    }
}

}  // namespace

void FurnishStreets(Draft& draft) {
    for (const Stretch& stretch : draft.Grid.Stretches()) {
        const Junction& from = draft.Grid.Junctions()[stretch.From];
        const Junction& to = draft.Grid.Junctions()[stretch.To];
        draft.Reseed(from.Name + to.Name);
        const Kerbside there = KerbsideOf(from, to, stretch.Heading);
        const Kerbside back = KerbsideOf(to, from, stretch.Heading.Back());
        for (const Kerbside& side : {there, back}) {
            FurnishPavement(draft, side);
            MarkBays(draft, side);
        }
        GuardCrossing(draft, there, to);
        GuardCrossing(draft, back, from);
        if (stretch.Boulevard) {
            PlantMedian(draft, there);
        }
    }
}

}  // namespace Art
