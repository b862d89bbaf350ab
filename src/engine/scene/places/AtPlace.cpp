/*
 * Moves its object to a named place of the world's PlaceBook as content is loaded, and again on
 * each call of MoveTo.
 */
#include "engine/scene/places/AtPlace.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/places/PlaceBook.h"

namespace Engine {

REGISTER_CLASS(AtPlace);

void AtPlace::Describe(TypeBuilder<AtPlace>& type) {
    type.Field("Place", &AtPlace::Place);
    type.Field("Offset", &AtPlace::Offset);
    type.Field("Turn", &AtPlace::Turn);
    type.Method("MoveTo", &AtPlace::MoveTo);
}

void AtPlace::MoveTo(const std::string& place) {
    // Find throws before the transform is touched, so an unknown name leaves the object where it
    // was.
    const Pose pose = PlaceBook::OfWorld().Find(place).AsPose() * Pose{Offset, Quaternion::Euler(Turn)};
    GetTransform().SetPositionAndRotation(pose.Position, pose.Rotation);
}

void AtPlace::OnContentLoaded() {
    MoveTo(Place);
}

}  // namespace Engine
