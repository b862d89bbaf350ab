/*
 * Loads the world's book of places as an asset and searches its list by name or kind, throwing
 * when nothing matches.
 */
#include "engine/scene/places/PlaceBook.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"

namespace Engine {

const PlaceBook& PlaceBook::OfWorld() {
    return Assets::Load<PlaceBook>("data/WorldPlan");
}

const Place& PlaceBook::Find(std::string_view name) const {
    const Place* found = Places().FindIf([&](const Place& place) { return place.Name == name; });
    // Spots have an empty name, so an empty request would otherwise return the first of them.
    if (!found || name.empty()) {
        throw Error("{} has no place named \"{}\"", AssetPath(), name);
    }
    return *found;
}

List<Place> PlaceBook::SpotsOf(std::string_view kind) const {
    List<Place> spots;
    std::ranges::copy_if(Places(), std::back_inserter(spots), [&](const Place& place) { return place.Kind == kind; });
    // Likewise, an empty kind would match the named places.
    if (spots.empty() || kind.empty()) {
        throw Error("{} has no spots of the kind \"{}\"", AssetPath(), kind);
    }
    return spots;
}

}  // namespace Engine
