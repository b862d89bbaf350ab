/*
 * Registers the building style as a class of the engine and ties each of its settings to a text
 * name. There is no logic here: `Describe` pairs names with member pointers, and the defaults
 * stand with the members in the header.
 */
#include "art/city/plan/BuildingStyle.h"

#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(BuildingStyle);

void BuildingStyle::Describe(TypeBuilder<BuildingStyle>& type) {
    // The name is a string of its own, so renaming the member does not change it, while changing
    // the string changes the name the engine knows. A new setting needs a line here as well as its
    // member.
    type.Field("Storeys", &BuildingStyle::Storeys);
    type.Field("StoreyHeight", &BuildingStyle::StoreyHeight);
    type.Field("Tiers", &BuildingStyle::Tiers);
    type.Field("ChamferChance", &BuildingStyle::ChamferChance);
    type.Field("MaxSize", &BuildingStyle::MaxSize);
    type.Field("Hedge", &BuildingStyle::Hedge);
    type.Field("Walls", &BuildingStyle::Walls);
    type.Field("Colors", &BuildingStyle::Colors);
    type.Field("BaseHeight", &BuildingStyle::BaseHeight);
    type.Field("Base", &BuildingStyle::Base);
    type.Field("BaseColors", &BuildingStyle::BaseColors);
    type.Field("TrimColor", &BuildingStyle::TrimColor);
    type.Field("Roof", &BuildingStyle::Roof);
    type.Field("RoofPitch", &BuildingStyle::RoofPitch);
    type.Field("RoofPattern", &BuildingStyle::RoofPattern);
    type.Field("RoofColors", &BuildingStyle::RoofColors);
    type.Field("Crowns", &BuildingStyle::Crowns);
    type.Field("Clutter", &BuildingStyle::Clutter);
    type.Field("Fronts", &BuildingStyle::Fronts);
    type.Field("FrontSpacing", &BuildingStyle::FrontSpacing);
    type.Field("Balcony", &BuildingStyle::Balcony);
    type.Field("BalconyChance", &BuildingStyle::BalconyChance);
    type.Field("Accents", &BuildingStyle::Accents);
    type.Field("Captions", &BuildingStyle::Captions);
}

}  // namespace Art
