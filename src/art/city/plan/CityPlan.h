#pragma once

#include <memory>

#include "art/city/plan/BuildingStyle.h"
#include "engine/scene/places/PlaceBook.h"

namespace Art {

struct CityLayout;

/// A straight line across the island along which a road runs, with one lane and a row of parking bays each way.
struct RoadLine {
    static void Describe(Engine::TypeBuilder<RoadLine>& type);

    std::string Name;
    float At = 0.0f;                               ///< x of an avenue, z of a street
    Engine::List<Engine::List<std::string>> Runs;  ///< pairs of the crossing lines between which it exists
    bool Boulevard = false;                        ///< with a planted strip down the middle
};

/// How the blocks of one part of the city are divided, built on and planted.
struct District {
    static void Describe(Engine::TypeBuilder<District>& type);

    std::string Name;
    std::string Letter;  ///< stands for it in `CityPlan::Squares`
    Engine::Pattern Ground = Engine::Pattern::Paving;
    Engine::Color GroundColor;

    Engine::List<Engine::Ref<BuildingStyle>> Styles;  ///< none: nothing but the plan's sites is built
    Engine::Vector2 LotWidth{15.0f, 20.0f};           ///< metres along the street, least and most
    float LotDepth = 20.0f;                           ///< metres; at most half the block
    float Margin = 0.0f;                              ///< metres kept free round each building
    float Setback = 0.0f;                             ///< further metres kept free in front of it
    float Alley = 0.0f;                               ///< metres of passage from the street into a block's yard
    float Peak = 0.0f;  ///< 0 to 1: how far heights follow nearness to the district's middle instead of chance

    bool TrafficLights = false;       ///< at its crossroads
    std::string StreetTree;           ///< the kind of spot that lines its pavements, if any
    float StreetTreeSpacing = 20.0f;  ///< metres
    Engine::List<std::string> Trees;  ///< kinds of spot strewn over its open ground
    float TreeDensity = 0.0f;         ///< tries a hectare
};

enum class ShoreKind { Rocks, Sand, Quay };

struct CoastPoint {
    static void Describe(Engine::TypeBuilder<CoastPoint>& type);

    Engine::Vector2 At;
    ShoreKind Shore = ShoreKind::Rocks;  ///< from here to the next point
};

/// Where a structure stands.
struct Site {
    static void Describe(Engine::TypeBuilder<Site>& type);

    std::string Name;  ///< names the structure's places; without it the structure brings only its spots
    Engine::Ref<Art::Structure> Structure;
    std::string Block;       ///< a square of the block, such as "E5"; empty for a site on the shore
    Engine::Vector2 Anchor;  ///< in the block: -1 is its west or south side, 0 its middle, 1 its east or north side
    Engine::Vector2 At;      ///< on the shore: x and z
    float Facing = 0.0f;     ///< degrees of yaw; in a block, a multiple of 90
    std::string Caption;     ///< what its pieces with the text "*" read, such as a station's name
};

struct PlannedPlace {
    static void Describe(Engine::TypeBuilder<PlannedPlace>& type);

    std::string Name;
    Engine::Vector2 At;   ///< x and z, on a pavement or other level land
    float Facing = 0.0f;  ///< degrees of yaw
    std::string RoofOf;   ///< in place of `At`: a square, on whose block's highest level roof it lies
    bool Afloat = false;  ///< it lies over the sea, at the height of the roads
};

/// The whole city in a few pages. Everything else about it is worked out from this, the same way every time.
class CityPlan final : public Engine::PlaceBook {
public:
    static void Describe(Engine::TypeBuilder<CityPlan>& type);

    int Seed = 1;
    Engine::List<RoadLine> Avenues;     ///< from west to east
    Engine::List<RoadLine> Streets;     ///< from south to north
    Engine::List<std::string> Squares;  ///< rows from the north: a district's letter for each square, "." for none
    Engine::List<District> Districts;
    Engine::List<CoastPoint> Coast;  ///< anticlockwise; all of it must be in sight of the origin
    Engine::List<Site> Sites;
    Engine::List<PlannedPlace> PlannedPlaces;  ///< "Places" in content

    /// Worked out on first use. Throws an `Error` that names the place and the reason when the plan is unsound.
    const CityLayout& Layout() const;

    const Engine::List<Engine::Place>& Places() const override;
    const Engine::List<Engine::Waypoint>& Network(Engine::Traveller traveller) const override;

private:
    mutable std::shared_ptr<const CityLayout> layout;
};

}  // namespace Art
