/*
 * Ties the plan's fields to their names in content, and turns a filled plan into a city layout the
 * first time anyone asks for it. Places and Network hold nothing of their own: both go through
 * Layout, which keeps its result in one mutable pointer. Nothing clears that pointer, so the
 * fields have to be filled before the first call, and later changes to them don't reach the
 * layout.
 */
#include "art/city/plan/CityPlan.h"

#include "art/city/layout/CityLayout.h"
#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(CityPlan);

void RoadLine::Describe(TypeBuilder<RoadLine>& type) {
    type.Field("Name", &RoadLine::Name);
    type.Field("At", &RoadLine::At);
    type.Field("Runs", &RoadLine::Runs);
    type.Field("Boulevard", &RoadLine::Boulevard);
}

void District::Describe(TypeBuilder<District>& type) {
    type.Field("Name", &District::Name);
    type.Field("Letter", &District::Letter);
    type.Field("Ground", &District::Ground);
    type.Field("GroundColor", &District::GroundColor);
    type.Field("Styles", &District::Styles);
    type.Field("LotWidth", &District::LotWidth);
    type.Field("LotDepth", &District::LotDepth);
    type.Field("Margin", &District::Margin);
    type.Field("Setback", &District::Setback);
    type.Field("Alley", &District::Alley);
    type.Field("Peak", &District::Peak);
    type.Field("TrafficLights", &District::TrafficLights);
    type.Field("StreetTree", &District::StreetTree);
    type.Field("StreetTreeSpacing", &District::StreetTreeSpacing);
    type.Field("Trees", &District::Trees);
    type.Field("TreeDensity", &District::TreeDensity);
}

void CoastPoint::Describe(TypeBuilder<CoastPoint>& type) {
    type.Field("At", &CoastPoint::At);
    type.Field("Shore", &CoastPoint::Shore);
}

void Site::Describe(TypeBuilder<Site>& type) {
    type.Field("Name", &Site::Name);
    type.Field("Structure", &Site::Structure);
    type.Field("Block", &Site::Block);
    type.Field("Anchor", &Site::Anchor);
    type.Field("At", &Site::At);
    type.Field("Facing", &Site::Facing);
    type.Field("Caption", &Site::Caption);
}

void PlannedPlace::Describe(TypeBuilder<PlannedPlace>& type) {
    type.Field("Name", &PlannedPlace::Name);
    type.Field("At", &PlannedPlace::At);
    type.Field("Facing", &PlannedPlace::Facing);
    type.Field("RoofOf", &PlannedPlace::RoofOf);
    type.Field("Afloat", &PlannedPlace::Afloat);
}

void CityPlan::Describe(TypeBuilder<CityPlan>& type) {
    type.Inherits<PlaceBook>();
    type.Field("Seed", &CityPlan::Seed);
    type.Field("Avenues", &CityPlan::Avenues);
    type.Field("Streets", &CityPlan::Streets);
    type.Field("Squares", &CityPlan::Squares);
    type.Field("Districts", &CityPlan::Districts);
    type.Field("Coast", &CityPlan::Coast);
    type.Field("Sites", &CityPlan::Sites);
    // The member can't be called Places as well, since the class has a method of that name.
    type.Field("Places", &CityPlan::PlannedPlaces);
}

const CityLayout& CityPlan::Layout() const {
    if (!layout) {
        try {
            // LayOutCity gets this plan while the pointer is still null, so a call to Layout from
            // in there would recurse. If it throws, the pointer stays null and the next call works
            // everything out again.
            layout = std::make_shared<const CityLayout>(LayOutCity(*this));
        } catch (const Error& error) {
            // The reason alone wouldn't tell which asset it is about, so the path goes in front.
            throw Error("{}: {}", AssetPath(), error.what());
        }
    }
    return *layout;
}

const List<Place>& CityPlan::Places() const {
    return Layout().Places;
}

const List<Waypoint>& CityPlan::Network(Traveller traveller) const {
    // Everyone but a driver gets the footways, and so would any traveller added later.
    return traveller == Traveller::Driver ? Layout().Roads : Layout().Footways;
}

}  // namespace Art
