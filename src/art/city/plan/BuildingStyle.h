#pragma once

#include "art/city/plan/Structure.h"

namespace Art {

enum class RoofShape { Flat, Mansard, Gable, Hip };

/// A family of buildings. Each building draws one entry from each list, and a number from each range.
class BuildingStyle final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BuildingStyle>& type);

    Engine::Vector2 Storeys{2.0f, 4.0f};      ///< fewest and most, above the base
    float StoreyHeight = 3.3f;                ///< metres
    Engine::Vector2 Tiers{1.0f, 1.0f};        ///< fewest and most; each is set back from the one below
    float ChamferChance = 0.0f;               ///< that the corners are cut off
    Engine::Vector2 MaxSize{100.0f, 100.0f};  ///< metres of width and depth, however large the lot
    bool Hedge = false;  ///< a garden before the building: a path through a hedge, hedged at its sides

    Engine::List<Engine::Pattern> Walls;
    Engine::List<Engine::Color> Colors;
    float BaseHeight = 0.0f;  ///< metres of ground floor that look different
    Engine::Pattern Base = Engine::Pattern::None;
    Engine::List<Engine::Color> BaseColors;
    Engine::Color TrimColor = Engine::Color::White;  ///< of parapets and ledges

    RoofShape Roof = RoofShape::Flat;
    float RoofPitch = 0.55f;                                   ///< rise over run; the hero must be able to walk on it
    Engine::Pattern RoofPattern = Engine::Pattern::RoofTiles;  ///< of slopes
    Engine::List<Engine::Color> RoofColors;
    Engine::List<Engine::Ref<Structure>> Crowns;   ///< one stands on each level roof that has room for it
    Engine::List<Engine::Ref<Structure>> Clutter;  ///< strewn over the rest of it

    Engine::List<Engine::Ref<Structure>> Fronts;  ///< doors, awnings and signs, on the walls that face a street
    float FrontSpacing = 8.0f;                    ///< metres of wall for each
    Engine::Ref<Structure> Balcony;       ///< stands on every upper storey, one above the other, on the front wall
    float BalconyChance = 1.0f;           ///< that a building has them
    Engine::List<Engine::Color> Accents;  ///< the colour that a front or a crown is placed with
    Engine::List<std::string> Captions;   ///< and its caption
};

}  // namespace Art
