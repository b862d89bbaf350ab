#include "engine/base/Text.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "game/camera/collision/CameraCollision.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"
#include "tools/drive/Viewer.h"

using namespace Engine;

namespace Drive {

namespace {

bool IsPoint(const std::string& word) {
    const Arguments parts = Text::Split(word, ',');
    return parts.Count() == 3 && AreNumbers(parts);
}

bool StartsWithTwoPoints(const Arguments& words) {
    return IsPoint(words[0]) && IsPoint(words[1]);
}

Vector3 ToPoint(const std::string& word) {
    const Arguments parts = Text::Split(word, ',');
    return {ToNumber(parts[0]), ToNumber(parts[1]), ToNumber(parts[2])};
}

void Screenshot(Session& session, const Arguments& words) {
    session.App().GetWorld().DrawNow();
    SystemOf<Graphics>().Screenshot().SavePng(session.Settings().OutFolder / words[0]);
}

void Look(Session& session, const Arguments& words) {
    session.App().GetWorld().DrawNow();
    LookAtScene(ToPoint(words[0]), ToPoint(words[1])).SavePng(session.Settings().OutFolder / words[2]);
}

void ShowContent(Session& session, const Arguments& words) {
    ViewContent(words[0]).SavePng(session.Settings().OutFolder / words[1]);
}

void SetQuality(Session& /*session*/, const Arguments& words) {
    Quality::SetLevel(Math::RoundToInt(ToNumber(words[0])));
}

/// How high the point that a value path gives shows in the main camera's picture: 0 at its bottom edge, 1 at its top,
/// less or more below or above it; -1 when the point lies behind the camera or beyond a side edge.
Json PictureHeight(std::string_view path) {
    const Json place = EvaluateStrictly(std::string(path), Json::object());
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        throw Error("there is no main camera");
    }
    const Vector3 shown =
        camera->WorldToViewportPoint({place[0].get<float>(), place[1].get<float>(), place[2].get<float>()});
    const bool isInFront = shown.z > camera->NearClip;
    return isInFront && shown.x >= 0.0f && shown.x <= 1.0f ? shown.y : -1.0f;
}

[[maybe_unused]] const bool isPictureHeightAdded = AddFunction("pictureheight", PictureHeight);

/// How many colliders that stop the game camera cut the main camera's near plane, were the camera at the point that a
/// value path gives, looking along its own forward: for the camera's own position, above 0 means that the picture shows
/// the inside of a wall. A wall right behind the lens is out of the picture, and does not count.
Json WallsAtLens(std::string_view path) {
    constexpr float HalfThickness = 0.005f;  // metres
    const Json place = EvaluateStrictly(std::string(path), Json::object());
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    const Ref<Camera> camera = Camera::Main();
    const Ref<Game::Cameras::CameraCollision> collision = Game::Cameras::CameraCollision::Instance();
    if (!camera || !collision) {
        throw Error("there is no game camera");
    }
    const Vector3 lens{place[0].get<float>(), place[1].get<float>(), place[2].get<float>()};
    const Transform& pose = camera->GetTransform();
    const float halfHeight = camera->NearClip * std::tan(camera->FieldOfView * Math::DegreesToRadians / 2.0f);
    const List<Ref<Collider>> cut = Physics::OverlapBox(lens + pose.Forward() * camera->NearClip,
                                                        {halfHeight * camera->Aspect(), halfHeight, HalfThickness},
                                                        pose.Rotation(), Triggers::Ignore);
    return std::ranges::count_if(cut, [&](const Ref<Collider>& collider) {
        return collision->GetCollisionClass(*collider) == Game::Cameras::ViewCollision::CollisionClass::Collision;
    });
}

[[maybe_unused]] const bool isWallsAtLensAdded = AddFunction("inwalls", WallsAtLens);

}  // namespace

DRIVE_COMMAND("screenshot FILE", 1, 1, Screenshot);
DRIVE_COMMAND("look X,Y,Z X,Y,Z FILE", 3, 3, Look, StartsWithTwoPoints);
DRIVE_COMMAND("view PATH FILE", 2, 2, ShowContent);
DRIVE_COMMAND("quality LEVEL", 1, 1, SetQuality, AreNumbers);

}  // namespace Drive
