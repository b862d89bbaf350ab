#include <cmath>

#include "engine/base/Text.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/Shot.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/ui/marks/MarkerClearance.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"
#include "tools/drive/ValuePath.h"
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

/// How high the point that a value path gives shows in the main camera's picture, or in that of the camera on the
/// object named after a comma: 0 at its bottom edge, 1 at its top, less or more below or above it; -1 when the point
/// lies behind the camera or beyond a side edge. `pictureheight(PATH)`, `pictureheight(PATH, CAMERA_OBJECT)`.
Json PictureHeight(std::string_view arguments) {
    const auto comma = arguments.find(',');
    const std::string path(Text::Trim(arguments.substr(0, comma)));
    const Json place = EvaluateStrictly(path, Json::object());
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    const Ref<Camera> camera = comma == std::string_view::npos
                                   ? Camera::Main()
                                   : FindObject(Text::Trim(arguments.substr(comma + 1))).Find<Camera>();
    if (!camera) {
        throw Error("there is no such camera: {}", arguments);
    }
    const Vector3 shown =
        camera->WorldToViewportPoint({place[0].get<float>(), place[1].get<float>(), place[2].get<float>()});
    const bool isInFront = shown.z > camera->NearClip;
    return isInFront && shown.x >= 0.0f && shown.x <= 1.0f ? shown.y : -1.0f;
}

[[maybe_unused]] const bool isPictureHeightAdded = AddFunction("pictureheight", PictureHeight);

/// How many colliders that stop the game camera cut the main camera's near plane, were the camera at the point that a
/// value path gives, looking along its own forward: for the camera's own position, above 0 means that the picture shows
/// the inside of a wall. A wall right behind the lens is out of the picture, and does not count, nor does a box that
/// only the camera meets, which is drawn nowhere.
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
    return std::ranges::count_if(cut, [&](const Ref<Collider>& collider) { return collision->StopsLens(*collider); });
}

[[maybe_unused]] const bool isWallsAtLensAdded = AddFunction("inwalls", WallsAtLens);

/// The main camera's picture at a small size, of some of its subjects or of all that stands nearer to it than a
/// depth, taken on a black and on a white background. A pixel that comes out the same on both is covered; one that
/// changes as much as the background is clear; one in between shows something faded.
struct PictureOnTwoBackgrounds {
    Image OnBlack;
    Image OnWhite;

    /// 1 where something opaque covers the pixel, 0 where nothing does.
    float CoverAt(std::size_t index) const {
        const PackedColor dark = OnBlack.Pixels()[index];
        const PackedColor light = OnWhite.Pixels()[index];
        return 1.0f - static_cast<float>(light.r - dark.r + light.g - dark.g + light.b - dark.b) / (3.0f * 255.0f);
    }

    std::size_t PixelCount() const { return OnBlack.Pixels().size(); }
};

/// What share of what a picture covers the other covers too: 1 when the first covers nothing.
float ShareCovered(const PictureOnTwoBackgrounds& picture, const PictureOnTwoBackgrounds& other) {
    float covered = 0.0f;
    float both = 0.0f;
    for (std::size_t index = 0; index < picture.PixelCount(); ++index) {
        const float itself = picture.CoverAt(index);
        covered += itself;
        both += itself * other.CoverAt(index);
    }
    return covered > 0.0f ? both / covered : 1.0f;
}

PictureOnTwoBackgrounds Photograph(const std::function<void(Shot&)>& frame) {
    constexpr float Width = 320.0f;  // pixels: enough to tell a strip of a tenth from one of a twentieth
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        throw Error("there is no main camera");
    }
    Shot shot = Graphics::ShotOf(*camera);
    shot.View.Pixels = Rect{0.0f, 0.0f, Width, Math::Round(Width / shot.View.Aspect())};
    shot.Clear = ClearMode::Color;
    shot.HasFog = false;
    shot.HasShadows = false;
    frame(shot);
    PictureOnTwoBackgrounds picture;
    shot.Background = Color::Black;
    picture.OnBlack = SystemOf<Graphics>().Photograph(shot);
    shot.Background = Color::White;
    picture.OnWhite = SystemOf<Graphics>().Photograph(shot);
    return picture;
}

Vector3 PointAt(std::string_view path) {
    const Json place = EvaluateStrictly(std::string(path), Json::object());
    if (!place.is_array() || place.size() != 3) {
        throw Error("{} is not a point", path);
    }
    return {place[0].get<float>(), place[1].get<float>(), place[2].get<float>()};
}

/// The main camera, which a heading in its picture wants.
Camera& MainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        throw Error("there is no main camera");
    }
    return *camera;
}

/// Which way a component's object points as the main camera's picture shows it, in degrees clockwise from straight up:
/// 0 up the screen, 90 to its right, 180 down, -90 to its left. `drawnheading(COMPONENT)`.
Json DrawnHeading(std::string_view path) {
    constexpr float Reach = 0.5f;  // metres along its forward, enough to tell a way on the screen
    const std::string body(Text::Trim(path));
    const Camera& camera = MainCamera();
    const Vector3 base = PointAt(body + ".position");
    const Vector3 from = camera.WorldToScreenPoint(base);
    const Vector3 to = camera.WorldToScreenPoint(base + PointAt(body + ".object.transform.forward") * Reach);
    if (from.z <= camera.NearClip || to.z <= camera.NearClip) {
        throw Error("{} is behind the camera", path);
    }
    return std::atan2(to.x - from.x, to.y - from.y) * Math::RadiansToDegrees;
}

/// The two arguments of a function that measures from a component's object to a point: the component's value path,
/// and the point that the other value path gives.
std::pair<std::string, Vector3> BodyAndPoint(std::string_view function, std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("{} wants two value paths, apart by a comma: {}", function, paths);
    }
    return {std::string(Text::Trim(paths.substr(0, comma))), PointAt(Text::Trim(paths.substr(comma + 1)))};
}

/// Which way the point at a value path lies from a component's object, on the ground, as the main camera looks, in
/// degrees clockwise from straight ahead: 0 ahead, 90 to the right, -90 to the left, 180 behind.
/// `viewbearing(COMPONENT, PATH)`.
Json ViewBearing(std::string_view paths) {
    const auto [body, point] = BodyAndPoint("viewbearing", paths);
    const Vector3 ahead = MainCamera().GetTransform().Forward().WithY(0.0f);
    const Vector3 towards = (point - PointAt(body + ".position")).WithY(0.0f);
    if (ahead.Length() <= TinyLength || towards.Length() <= TinyLength) {
        throw Error("viewbearing has no heading on the ground: {}", paths);
    }
    return Vector3::SignedAngle(ahead, towards, Vector3::Up);
}

/// Which way the point at a value path lies from a component's object as the main camera's picture draws them both, in
/// degrees clockwise from straight up, as `drawnheading` counts. `pictureheading(COMPONENT, PATH)`.
Json PictureHeading(std::string_view paths) {
    const auto [body, point] = BodyAndPoint("pictureheading", paths);
    const Camera& camera = MainCamera();
    const Vector3 from = camera.WorldToScreenPoint(PointAt(body + ".position"));
    const Vector3 to = camera.WorldToScreenPoint(point);
    if (from.z <= camera.NearClip || to.z <= camera.NearClip) {
        throw Error("{} is behind the camera", paths);
    }
    return std::atan2(to.x - from.x, to.y - from.y) * Math::RadiansToDegrees;
}

/// Which way a line on the ground, at the height of the hero's feet, from straight under a component's object to
/// straight under the point at a value path, runs as the main camera's picture draws it, in degrees clockwise from
/// straight up, as `drawnheading` counts: where a flat arrow on the ground that pointed at the goal would point.
/// `groundheading(COMPONENT, PATH)`.
Json GroundHeading(std::string_view paths) {
    const auto [body, point] = BodyAndPoint("groundheading", paths);
    const Camera& camera = MainCamera();
    const float ground = PointAt("Player.position").y;
    const Vector3 from = camera.WorldToScreenPoint(PointAt(body + ".position").WithY(ground));
    const Vector3 to = camera.WorldToScreenPoint(point.WithY(ground));
    if (from.z <= camera.NearClip || to.z <= camera.NearClip) {
        throw Error("{} is behind the camera", paths);
    }
    return std::atan2(to.x - from.x, to.y - from.y) * Math::RadiansToDegrees;
}

[[maybe_unused]] const bool isDrawnHeadingAdded = AddFunction("drawnheading", DrawnHeading);
[[maybe_unused]] const bool isGroundHeadingAdded = AddFunction("groundheading", GroundHeading);
[[maybe_unused]] const bool isPictureHeadingAdded = AddFunction("pictureheading", PictureHeading);
[[maybe_unused]] const bool isViewBearingAdded = AddFunction("viewbearing", ViewBearing);

/// What share of the main camera's picture is hidden by what stands between the lens and the point that a value path
/// gives, with half a metre to spare round the point: 0 for a clear view, 1 for one that something opaque fills, half
/// for one that something half faded fills. A point at the lens counts as a picture filled.
Json HiddenShare(std::string_view path) {
    constexpr float Spare = 0.5f;  // metres
    const Vector3 point = PointAt(path);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        throw Error("there is no main camera");
    }
    const float depth = Vector3::Distance(camera->ShownView().Position, point) - Spare;
    if (depth <= camera->NearClip) {
        return 1.0f;
    }
    const PictureOnTwoBackgrounds nearer = Photograph([&](Shot& shot) { shot.View.FarClip = depth; });
    float hidden = 0.0f;
    for (std::size_t index = 0; index < nearer.PixelCount(); ++index) {
        hidden += nearer.CoverAt(index);
    }
    return hidden / static_cast<float>(nearer.PixelCount());
}

/// What share of the upper half of the main camera's picture, where the way ahead shows above the pavement, is taken by
/// what stands within that many metres of the lens: a wall down the side of the picture, or a car that boxes the lens
/// in. `nearby(METRES)`.
Json NearbyShare(std::string_view metres) {
    const float depth = ToNumber(std::string(Text::Trim(metres)));
    if (depth <= MainCamera().NearClip) {
        throw Error("nearby wants a depth beyond the near plane: {}", metres);
    }
    const PictureOnTwoBackgrounds nearer = Photograph([&](Shot& shot) { shot.View.FarClip = depth; });
    // The photograph's rows run from the picture's foot up.
    const std::size_t middle =
        static_cast<std::size_t>(nearer.OnBlack.Width()) * static_cast<std::size_t>(nearer.OnBlack.Height() / 2);
    float taken = 0.0f;
    for (std::size_t index = middle; index < nearer.PixelCount(); ++index) {
        taken += nearer.CoverAt(index);
    }
    const std::size_t upper = nearer.PixelCount() - middle;
    return upper > 0 ? taken / static_cast<float>(upper) : 0.0f;
}

/// What share of the main camera's picture of an object, of all that draws it and what is below it, something else
/// hides: 0 when all of it shows, 1 when it is hidden whole or out of the picture.
Json ConcealedShare(std::string_view path) {
    const List<Ref<Renderer>> own = FindObject(Text::Trim(path)).FindAllInChildren<Renderer>();
    const auto isOwn = [&](const Renderer* renderer) {
        return std::ranges::any_of(own, [&](const Ref<Renderer>& mine) { return mine.Get() == renderer; });
    };
    const PictureOnTwoBackgrounds alone =
        Photograph([&](Shot& shot) { std::erase_if(shot.Subjects, std::not_fn(isOwn)); });
    // What stands behind the object's nearest point cannot hide it.
    const View view = Camera::Main()->ShownView();
    float nearest = view.FarClip;
    for (const Ref<Renderer>& mine : own) {
        const Bounds box = mine->WorldBounds();
        const Vector3 forward = view.Forward();
        const float reach = std::abs(forward.x) * box.Extents.x + std::abs(forward.y) * box.Extents.y +
                            std::abs(forward.z) * box.Extents.z;
        nearest = std::min(nearest, Vector3::Dot(box.Center - view.Position, forward) - reach);
    }
    if (nearest <= view.NearClip) {
        return 0.0f;
    }
    const PictureOnTwoBackgrounds others = Photograph([&](Shot& shot) {
        std::erase_if(shot.Subjects, isOwn);
        shot.View.FarClip = nearest;
    });
    return ShareCovered(alone, others);
}

PictureOnTwoBackgrounds PhotographAlone(std::string_view path) {
    const List<Ref<Renderer>> own = FindObject(Text::Trim(path)).FindAllInChildren<Renderer>();
    const auto isOwn = [&](const Renderer* renderer) {
        return std::ranges::any_of(own, [&](const Ref<Renderer>& mine) { return mine.Get() == renderer; });
    };
    return Photograph([&](Shot& shot) { std::erase_if(shot.Subjects, std::not_fn(isOwn)); });
}

/// What share of the main camera's picture an object fills, of all that draws it, drawn alone: 1 for a lens pressed
/// into it, 0 when none of it is in the picture or all of it near the lens gives way.
Json FilledShare(std::string_view path) {
    const PictureOnTwoBackgrounds alone = PhotographAlone(path);
    float filled = 0.0f;
    for (std::size_t index = 0; index < alone.PixelCount(); ++index) {
        filled += alone.CoverAt(index);
    }
    return filled / static_cast<float>(alone.PixelCount());
}

/// The same for the middle of the picture, its middle third across and up, round the crosshair: what of the view
/// ahead the object takes.
Json FilledMiddleShare(std::string_view path) {
    const PictureOnTwoBackgrounds alone = PhotographAlone(path);
    const int width = alone.OnBlack.Width();
    const int height = alone.OnBlack.Height();
    float filled = 0.0f;
    int counted = 0;
    for (int y = height / 3; y < height - height / 3; ++y) {
        for (int x = width / 3; x < width - width / 3; ++x) {
            filled += alone.CoverAt(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x);
            ++counted;
        }
    }
    return counted > 0 ? filled / static_cast<float>(counted) : 0.0f;
}

/// An object drawn alone in the main camera's picture, beside what an active object of the interface shows (as
/// `overlap` counts it), from a function's two paths apart by a comma.
struct DrawnBesideWidget {
    PictureOnTwoBackgrounds Alone;
    List<Rect> Areas;
    float Scale = 1.0f;  ///< screen pixels to one of the picture's

    /// Where a pixel of the picture lies on the screen. The picture's rows run up from its bottom, as the screen's
    /// pixels do.
    Vector2 ScreenPoint(std::size_t index) const {
        const auto width = static_cast<std::size_t>(Alone.OnBlack.Width());
        return Vector2{static_cast<float>(index % width) + 0.5f, static_cast<float>(index / width) + 0.5f} * Scale;
    }
};

DrawnBesideWidget PhotographBesideWidget(std::string_view function, std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("{} wants two paths, apart by a comma: {}", function, paths);
    }
    DrawnBesideWidget drawn{PhotographAlone(paths.substr(0, comma)), {}};
    SystemOf<InterfaceSystem>().Settle();
    Game::GlobalComponent::CollectShownAreas(FindObject(Text::Trim(paths.substr(comma + 1))), drawn.Areas);
    drawn.Scale = Screen::Size().x / static_cast<float>(drawn.Alone.OnBlack.Width());
    return drawn;
}

/// Pixels between what the first object draws in the main camera's picture and the nearest of what the second, an
/// active object of the interface, shows (as `overlap` counts it): 0 when they meet, -1 when the first draws nothing.
/// `drawnclearance(MODEL, WIDGET)`, as the arrow over the hero keeps clear of the crosshair.
Json DrawnPixelsClearOf(std::string_view paths) {
    const DrawnBesideWidget drawn = PhotographBesideWidget("drawnclearance", paths);
    float nearest = -1.0f;
    for (std::size_t index = 0; index < drawn.Alone.PixelCount(); ++index) {
        if (drawn.Alone.CoverAt(index) < 0.5f) {
            continue;
        }
        const Vector2 pixel = drawn.ScreenPoint(index);
        for (const Rect& area : drawn.Areas) {
            const float outside =
                Vector2::Max(Vector2::Max(area.Min() - pixel, pixel - area.Max()), Vector2::Zero).Length();
            nearest = nearest < 0.0f ? outside : std::min(nearest, outside);
        }
    }
    return Math::RoundToInt(nearest);
}

/// What share of what an object draws in the main camera's picture lies under what an active object of the interface
/// shows (as `overlap` counts it): 0 when none of it does, or when the first draws nothing.
/// `drawnunder(MODEL, WIDGET)`, as a quest's ring that the hero walks up to keeps out from under the stick and buttons.
Json DrawnShareUnder(std::string_view paths) {
    const DrawnBesideWidget drawn = PhotographBesideWidget("drawnunder", paths);
    float covered = 0.0f;
    float under = 0.0f;
    for (std::size_t index = 0; index < drawn.Alone.PixelCount(); ++index) {
        const float cover = drawn.Alone.CoverAt(index);
        covered += cover;
        const Vector2 pixel = drawn.ScreenPoint(index);
        if (std::ranges::any_of(drawn.Areas, [&](const Rect& area) { return area.Contains(pixel); })) {
            under += cover;
        }
    }
    return covered > 0.0f ? under / covered : 0.0f;
}

/// What share of an object's picture drawn alone shows in the main camera's whole picture: 1 when nothing stands
/// before any of it, 0 when it is hidden whole or out of the picture. A pixel shows it where taking the object away
/// changes the picture.
Json ShownShare(std::string_view path) {
    constexpr int Unchanged = 12;  // of the three channels together: what rounding and shading noise may move
    const List<Ref<Renderer>> own = FindObject(Text::Trim(path)).FindAllInChildren<Renderer>();
    const auto isOwn = [&](const Renderer* renderer) {
        return std::ranges::any_of(own, [&](const Ref<Renderer>& mine) { return mine.Get() == renderer; });
    };
    const PictureOnTwoBackgrounds alone = PhotographAlone(path);
    const PictureOnTwoBackgrounds whole = Photograph([](Shot&) {});
    const PictureOnTwoBackgrounds without = Photograph([&](Shot& shot) { std::erase_if(shot.Subjects, isOwn); });
    float drawn = 0.0f;
    float shown = 0.0f;
    for (std::size_t index = 0; index < alone.PixelCount(); ++index) {
        const float itself = alone.CoverAt(index);
        const PackedColor with = whole.OnBlack.Pixels()[index];
        const PackedColor other = without.OnBlack.Pixels()[index];
        const int change = std::abs(with.r - other.r) + std::abs(with.g - other.g) + std::abs(with.b - other.b);
        drawn += itself;
        shown += change > Unchanged ? itself : 0.0f;
    }
    return drawn > 0.0f ? shown / drawn : 0.0f;
}

/// What share of what the first object draws, drawn alone, lies on what the second draws, drawn alone: 0 when the two
/// pictures keep apart, 1 when the first lies wholly on the second or draws nothing. `drawnon(MODEL, OTHER)`, as the
/// arrow over the hero keeps off his body.
Json DrawnOnShare(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("drawnon wants two paths, apart by a comma: {}", paths);
    }
    const PictureOnTwoBackgrounds first = PhotographAlone(paths.substr(0, comma));
    const PictureOnTwoBackgrounds second = PhotographAlone(paths.substr(comma + 1));
    return ShareCovered(first, second);
}

[[maybe_unused]] const bool isFilledShareAdded = AddFunction("fills", FilledShare);
[[maybe_unused]] const bool isDrawnOnShareAdded = AddFunction("drawnon", DrawnOnShare);
[[maybe_unused]] const bool isShownShareAdded = AddFunction("shown", ShownShare);
[[maybe_unused]] const bool isFilledMiddleShareAdded = AddFunction("fillsmiddle", FilledMiddleShare);
[[maybe_unused]] const bool isDrawnClearanceAdded = AddFunction("drawnclearance", DrawnPixelsClearOf);
[[maybe_unused]] const bool isDrawnShareUnderAdded = AddFunction("drawnunder", DrawnShareUnder);
[[maybe_unused]] const bool isConcealedShareAdded = AddFunction("concealed", ConcealedShare);
[[maybe_unused]] const bool isHiddenShareAdded = AddFunction("hidden", HiddenShare);
[[maybe_unused]] const bool isNearbyShareAdded = AddFunction("nearby", NearbyShare);

}  // namespace

DRIVE_COMMAND("screenshot FILE", 1, 1, Screenshot);
DRIVE_COMMAND("look X,Y,Z X,Y,Z FILE", 3, 3, Look, StartsWithTwoPoints);
DRIVE_COMMAND("view PATH FILE", 2, 2, ShowContent);
DRIVE_COMMAND("quality LEVEL", 1, 1, SetQuality, AreNumbers);

}  // namespace Drive
