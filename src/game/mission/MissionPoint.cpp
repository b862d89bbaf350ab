/*
 * Lets content give a mission point in either of two forms: as a plain position and rotation, or
 * as a named place with an offset and a heading, which is worked out to the same two fields on
 * reading.
 */
#include "game/mission/MissionPoint.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "engine/scene/places/PlaceBook.h"

using namespace Engine;

namespace Game::Mission {

namespace {

struct PointByPlace {
    static void Describe(TypeBuilder<PointByPlace>& type) {
        type.Field("Place", &PointByPlace::Place);
        type.Field("Offset", &PointByPlace::Offset);
        type.Field("Facing", &PointByPlace::Facing);
    }

    std::string Place;
    Vector3 Offset;
    float Facing = 0.0f;
};

bool ReadByPlace(MissionPoint& point, const Json& json) {
    if (!json.contains("Place")) {
        return false;
    }
    PointByPlace written;
    Assets::Read(json, ValueOf(written));
    // The heading does not turn the offset: a place at (100, 0, 50) with [0, 0, 5] gives (100, 0,
    // 55) for any `Facing`.
    point.position = PlaceBook::OfWorld().Find(written.Place).Position + written.Offset;
    point.rotation = Quaternion::Euler(0.0f, written.Facing, 0.0f);
    return true;
}

}  // namespace

void MissionPoint::Describe(TypeBuilder<MissionPoint>& type) {
    type.Field("position", &MissionPoint::position);
    type.Field("rotation", &MissionPoint::rotation);
    type.ShortForm(&ReadByPlace);
}

}  // namespace Game::Mission
