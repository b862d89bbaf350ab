/*
 * Fills the spots of one kind with copies of templates while content is loaded. CheckFields runs
 * first, then each spot must pass both its share number and IsInReach before a copy is made as a
 * child. The numbers depend only on the order in which PlaceBook lists the spots, so several
 * components with separate shares can divide one kind between them.
 */
#include "engine/scene/places/AtEverySpot.h"

#include "engine/math/Random.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/places/PlaceBook.h"

namespace Engine {

namespace {

/// Steps of this size round the unit interval never bunch, so any share of the spots is spread evenly.
constexpr double GoldenStep = 0.6180339887498949;

}  // namespace

REGISTER_CLASS(AtEverySpot);

// Copier also goes by these entries: a field that is not described here is not carried over to a
// copy.
void AtEverySpot::Describe(TypeBuilder<AtEverySpot>& type) {
    type.Field("Kind", &AtEverySpot::Kind);
    type.Field("Templates", &AtEverySpot::Templates);
    type.Field("Share", &AtEverySpot::Share);
    type.Field("Districts", &AtEverySpot::Districts);
    type.Field("Near", &AtEverySpot::Near);
    type.Field("Radius", &AtEverySpot::Radius);
    type.Field("Offset", &AtEverySpot::Offset);
    type.Field("Turn", &AtEverySpot::Turn);
    type.Field("Scale", &AtEverySpot::Scale);
}

void AtEverySpot::OnContentLoaded() {
    CheckFields();
    const List<Place> spots = PlaceBook::OfWorld().SpotsOf(Kind);
    RandomSource dice;
    for (int index = 0; index < spots.Count(); ++index) {
        // Spots 0 to 3 get about 0, 0.618, 0.236 and 0.854, so a share of 0 to 0.3 fills spots 0
        // and 2. The index counts all spots of the kind, so the filters on district and distance
        // do not change the numbers.
        const double number = std::fmod(index * GoldenStep, 1.0);
        if (number < Share.x || number >= Share.y || !IsInReach(spots[index])) {
            continue;
        }
        // Only filled spots draw from the dice, so a change of share or district also changes
        // which templates later spots get.
        const SceneObject& original = *dice.Pick(Templates);
        // The offset stands on the right, so it is measured along the spot's own axes.
        const Pose pose = spots[index].AsPose() * Pose{Offset, Quaternion::Euler(Turn)};
        SceneObject& copy = Instantiate(original, pose.Position, pose.Rotation, GetTransform());
        copy.SetName(fmt::format("{} {}", original.Name(), index));
        copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale() * dice.Range(Scale.x, Scale.y));
    }
}

void AtEverySpot::CheckFields() const {
    if (Templates.empty()) {
        throw Error("\"Templates\" is empty");
    }
    const PlaceBook& book = PlaceBook::OfWorld();
    // Without this check a misspelt district would match no spot and pass unnoticed.
    for (const std::string& district : Districts) {
        if (!book.Places().FindIf([&](const Place& place) { return place.District == district; })) {
            throw Error("{} has no district named \"{}\"", book.AssetPath(), district);
        }
    }
}

bool AtEverySpot::IsInReach(const Place& spot) const {
    return (Districts.empty() || Districts.Contains(spot.District)) &&
           (Near.empty() || Vector3::Distance(PlaceBook::OfWorld().Find(Near).Position, spot.Position) <= Radius);
}

}  // namespace Engine
