#pragma once

#include <string_view>

#include "engine/scene/DataAsset.h"
#include "engine/scene/places/Place.h"

namespace Engine {

/// Knows where things are in a world, so that scenes, quests and code go by names instead of coordinates.
/// Whatever generates the world fills it in. It needs no scene to be loaded.
class PlaceBook : public DataAsset {
public:
    /// The book in `content/data/WorldPlan.json`.
    static const PlaceBook& OfWorld();

    /// The named places and the spots, always in the same order.
    virtual const List<Place>& Places() const = 0;

    virtual const List<Waypoint>& Network(Traveller traveller) const = 0;

    /// Throws for an unknown name.
    const Place& Find(std::string_view name) const;

    /// Throws when there is no spot of that kind.
    List<Place> SpotsOf(std::string_view kind) const;
};

}  // namespace Engine
