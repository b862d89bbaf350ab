#include <limits>

#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/pointers/HitTest.h"
#include "game/ui/marks/MarkerClearance.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/Session.h"

using namespace Engine;

namespace Drive {

namespace {

/// Long enough for frame hooks and physics steps both to see a press.
constexpr int FramesHeld = 3;

/// Apart from the fingers that a script numbers, so that it can tap while it holds a stick.
constexpr std::int64_t TappingFinger = -1;

/// Every event gets a frame of its own, so the next line sees what it did.
void Send(Session& session, const InputEvent& event, int frames = 1) {
    Input::Feed(event);
    session.RunFrames(frames);
}

bool IsDownOrUp(std::string_view word) {
    return word == "down" || word == "up";
}

bool AreNumbersFrom(const Arguments& words, int first) {
    return AreNumbers(Arguments(words.begin() + first, words.end()));
}

void PressKey(Session& session, const Arguments& words) {
    const std::string name = CanonicalKeyName(words[0]);
    if (words.Count() == 1) {
        Send(session, KeyEvent{name, true}, FramesHeld);
    }
    const float age = words.Count() > 2 ? ToNumber(words[2]) : -1.0f;
    Send(session, KeyEvent{name, words.Count() > 1 && words[1] == "down", age});
}

bool IsKeyCommand(const Arguments& words) {
    const bool isTimed = words.Count() < 3 || AreNumbersFrom(words, 2);
    return !CanonicalKeyName(words[0]).empty() && (words.Count() == 1 || IsDownOrUp(words[1])) && isTimed;
}

Vector2 CentreOf(const Widget& widget) {
    return widget.LocalToScreen(widget.Area().Center());
}

/// Why a player could not tap the object; empty when they could.
std::string ObstacleTo(SceneObject& object) {
    const auto isClear = [](const Ref<WidgetGroup>& group) { return group->IsEnabled() && group->Alpha() <= 0.0f; };
    const Ref<Widget> widget = object.Find<Widget>();
    if (!object.IsActive() || std::ranges::any_of(object.FindAllInParents<WidgetGroup>(), isClear)) {
        return "is hidden";
    }
    if (!widget) {
        return "is no widget";
    }
    const Vector2 centre = CentreOf(*widget);
    if (!Rect::FromCorners(Vector2::Zero, Screen::Size()).Contains(centre)) {
        return "is off screen";
    }
    if (HitTest::Reaches(centre, object)) {
        return {};
    }
    const Ref<SceneObject> hit = HitTest::Topmost(centre);
    const bool isCovered = hit && !object.GetTransform().IsInside(hit->GetTransform());
    return isCovered ? "is covered by " + hit->Path() : "takes no touches, or is scrolled out of view";
}

/// Of several objects with the path, the first that can be tapped.
const Widget& FindTappable(const std::string& path) {
    List<Ref<SceneObject>> matches;
    VisitScenes([&](SceneObject& object) {
        if (object.PathEndsWith(path)) {
            matches.push_back(object);
        }
        return true;
    });
    SystemOf<InterfaceSystem>().Settle();
    List<std::string> obstacles;
    for (const Ref<SceneObject>& object : matches) {
        const std::string obstacle = ObstacleTo(*object);
        if (obstacle.empty()) {
            return Widget::Of(*object);
        }
        obstacles.push_back(object->Path() + " " + obstacle);
    }
    throw Error(obstacles.empty() ? "there is no object " + path : Text::Join(obstacles, "; "));
}

/// How many pixels of the first active widget at the path lie beyond the screen's farthest-crossed edge; 0 when all of
/// it is on screen. A tap only needs the centre, so this is what shows a button that the screen cuts in half.
Json PixelsOffScreen(std::string_view path) {
    Ref<SceneObject> found;
    VisitScenes([&](SceneObject& object) {
        if (!found && object.IsActive() && object.Find<Widget>() && object.PathEndsWith(path)) {
            found = object;
        }
        return !found;
    });
    if (!found) {
        throw Error("there is no active widget {}", path);
    }
    SystemOf<InterfaceSystem>().Settle();
    const Widget& widget = Widget::Of(*found);
    const Vector2 corner = widget.LocalToScreen(widget.Area().Min());
    const Vector2 opposite = widget.LocalToScreen(widget.Area().Max());
    const Vector2 low = Vector2::Min(corner, opposite);
    const Vector2 high = Vector2::Max(corner, opposite);
    const Vector2 beyond = Vector2::Max(Vector2::Max(-low, high - Screen::Size()), Vector2::Zero);
    return Math::RoundToInt(std::max(beyond.x, beyond.y));
}

[[maybe_unused]] const bool isOffScreenAdded = AddFunction("offscreen", PixelsOffScreen);

Ref<SceneObject> FirstActiveWithPath(std::string_view path) {
    Ref<SceneObject> found;
    VisitScenes([&](SceneObject& object) {
        if (!found && object.IsActive() && object.PathEndsWith(path)) {
            found = object;
        }
        return !found;
    });
    if (!found) {
        throw Error("there is no active object {}", path);
    }
    return found;
}

/// Square pixels in which what the first of two active objects shows covers what the second shows: its labels' text
/// and its other pictures, as a marker keeps clear of them. `overlap(A, B)`.
Json PixelsOverlapping(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("overlap wants two paths, apart by a comma: {}", paths);
    }
    SystemOf<InterfaceSystem>().Settle();
    List<Rect> first;
    List<Rect> second;
    Game::GlobalComponent::CollectShownAreas(*FirstActiveWithPath(Text::Trim(paths.substr(0, comma))), first);
    Game::GlobalComponent::CollectShownAreas(*FirstActiveWithPath(Text::Trim(paths.substr(comma + 1))), second);
    float covered = 0.0f;
    for (const Rect& one : first) {
        for (const Rect& other : second) {
            const Vector2 low = Vector2::Max(one.Min(), other.Min());
            const Vector2 high = Vector2::Min(one.Max(), other.Max());
            covered += std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
        }
    }
    return Math::RoundToInt(covered);
}

[[maybe_unused]] const bool isOverlapAdded = AddFunction("overlap", PixelsOverlapping);

/// Pixels between the main camera's picture of the point at a value path and the nearest of what an active object
/// shows, as `overlap` counts it: 0 when the point lies on it, -1 when the point is behind the camera or off the
/// screen. `clearance(POINT_PATH, OBJECT_PATH)`, as the hero's helmet kept clear of the sticks and buttons.
Json PixelsClearOf(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("clearance wants a point's path and an object's, apart by a comma: {}", paths);
    }
    const std::string path(Text::Trim(paths.substr(0, comma)));
    const Json place = EvaluateStrictly(path, Json::object());
    const Ref<Camera> camera = Camera::Main();
    if (!place.is_array() || place.size() != 3 || !camera) {
        throw Error("{} is not a point in the main camera's picture", path);
    }
    const Vector3 pixel =
        camera->WorldToScreenPoint({place[0].get<float>(), place[1].get<float>(), place[2].get<float>()});
    const Vector2 screen = Screen::Size();
    if (pixel.z <= camera->NearClip || pixel.x < 0.0f || pixel.y < 0.0f || pixel.x > screen.x || pixel.y > screen.y) {
        return -1;
    }
    SystemOf<InterfaceSystem>().Settle();
    List<Rect> areas;
    Game::GlobalComponent::CollectShownAreas(*FirstActiveWithPath(Text::Trim(paths.substr(comma + 1))), areas);
    if (areas.Count() == 0) {
        throw Error("{} shows nothing", Text::Trim(paths.substr(comma + 1)));
    }
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& area : areas) {
        const Vector2 outside =
            Vector2::Max(Vector2::Max(area.Min() - pixel.XY(), pixel.XY() - area.Max()), Vector2::Zero);
        nearest = std::min(nearest, outside.Length());
    }
    return Math::RoundToInt(nearest);
}

[[maybe_unused]] const bool isClearanceAdded = AddFunction("clearance", PixelsClearOf);

/// Square pixels of what an active object shows, as `overlap` counts it, that lie beyond the screen while some of it
/// lies on it: 0 when it shows whole or not at all. `cut(PATH)`.
Json PixelsCutOff(std::string_view path) {
    SystemOf<InterfaceSystem>().Settle();
    List<Rect> shown;
    Game::GlobalComponent::CollectShownAreas(*FirstActiveWithPath(Text::Trim(path)), shown);
    const Vector2 screen = Screen::Size();
    float all = 0.0f;
    float onScreen = 0.0f;
    for (const Rect& part : shown) {
        const Vector2 low = Vector2::Max(part.Min(), Vector2::Zero);
        const Vector2 high = Vector2::Min(part.Max(), screen);
        all += part.width * part.height;
        onScreen += std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
    }
    return onScreen > 0.0f ? Math::RoundToInt(all - onScreen) : 0;
}

[[maybe_unused]] const bool isCutAdded = AddFunction("cut", PixelsCutOff);

void Tap(Session& session, const Arguments& words) {
    const Vector2 centre = CentreOf(FindTappable(words[0]));
    Send(session, FingerEvent{TappingFinger, FingerEvent::Kind::Down, centre}, FramesHeld);
    Send(session, FingerEvent{TappingFinger, FingerEvent::Kind::Up, centre});
    if (words.Count() > 1) {
        // A hasty double tap: the finger comes down again on the same spot, whatever the first tap put there.
        session.RunFrames(FramesHeld - 1);
        Send(session, FingerEvent{TappingFinger, FingerEvent::Kind::Down, centre}, FramesHeld);
        Send(session, FingerEvent{TappingFinger, FingerEvent::Kind::Up, centre});
    }
}

/// A number, or one that the script remembered as `$NAME`.
bool IsNumberOrRemembered(const std::string& word) {
    return AreNumbers({word}) || (word.size() > 1 && word.starts_with('$'));
}

float NumberOrRemembered(Session& session, const std::string& word) {
    const Json value = EvaluateStrictly(word, session.Carried().Variables);
    if (!value.is_number()) {
        throw Error("{} is no number", word);
    }
    return value.get<float>();
}

void MoveFinger(Session& session, const Arguments& words) {
    const auto kind = words[1] == "down" ? FingerEvent::Kind::Down
                      : words[1] == "up" ? FingerEvent::Kind::Up
                                         : FingerEvent::Kind::Move;
    const Vector2 fractions{NumberOrRemembered(session, words[2]), NumberOrRemembered(session, words[3])};
    Vector2 position = Vector2::Scale(fractions, Screen::Size());
    // Fractions of a widget follow it wherever the screen's shape lays it out.
    if (words.size() == 6) {
        const Widget& widget = FindTappable(words[5]);
        const Rect area = widget.Area();
        position = widget.LocalToScreen(area.Min() + Vector2::Scale(fractions, area.Size()));
    }
    Send(session, FingerEvent{Math::RoundToInt(ToNumber(words[0])), kind, position});
}

bool IsTouchCommand(const Arguments& words) {
    return AreNumbers({words[0]}) && (IsDownOrUp(words[1]) || words[1] == "move") && IsNumberOrRemembered(words[2]) &&
           IsNumberOrRemembered(words[3]) && (words.size() == 4 || (words.size() == 6 && words[4] == "on"));
}

void UseMouse(Session& session, const Arguments& words) {
    if (words[0] == "move" || words[0] == "look") {
        // A captured mouse turns the view by its travel over the screen's longer side, so a look keeps its angle on
        // every screen.
        const float unit = words[0] == "look" ? std::max(Screen::Size().x, Screen::Size().y) : 1.0f;
        const Vector2 delta = Vector2{ToNumber(words[1]), ToNumber(words[2])} * unit;
        const Vector2 moved = Vector2::Min(Vector2::Max(Input::MousePosition() + delta, {}), Screen::Size());
        Send(session, MouseMoveEvent{Screen::IsCursorLocked() ? Input::MousePosition() : moved, delta});
    } else if (words[0] == "wheel") {
        Send(session, MouseWheelEvent{ToNumber(words[1])});
    } else {
        const MouseButton button = words[0] == "left" ? MouseButton::Left : MouseButton::Right;
        Send(session, MouseButtonEvent{static_cast<int>(button), words[1] == "down", Input::MousePosition()});
    }
}

bool IsMouseCommand(const Arguments& words) {
    if (words[0] == "left" || words[0] == "right") {
        return words.Count() == 2 && IsDownOrUp(words[1]);
    }
    const bool isMove = words[0] == "move" || words[0] == "look";
    return (words.Count() == 2 ? words[0] == "wheel" : isMove) && AreNumbersFrom(words, 1);
}

void HoldAxis(Session& session, const Arguments& words) {
    VirtualInput::HoldAxis(words[0], ToNumber(words[1]));
    session.RunFrames(1);
}

void HoldButton(Session& session, const Arguments& words) {
    VirtualInput::HoldButton(words[0], words[1] == "down");
    session.RunFrames(1);
}

}  // namespace

DRIVE_COMMAND("key NAME [down|up [SECONDS]]", 1, 3, PressKey, IsKeyCommand);
DRIVE_COMMAND("tap PATH [twice]", 1, 2, Tap,
              [](const Arguments& words) { return words.Count() == 1 || words[1] == "twice"; });
DRIVE_COMMAND("touch FINGER down|move|up X Y [on PATH]", 4, 6, MoveFinger, IsTouchCommand);
DRIVE_COMMAND("mouse move DX DY | look FX FY | left|right down|up | wheel N", 2, 3, UseMouse, IsMouseCommand);
DRIVE_COMMAND("axis NAME VALUE", 2, 2, HoldAxis, [](const Arguments& words) { return AreNumbersFrom(words, 1); });
DRIVE_COMMAND("button NAME down|up", 2, 2, HoldButton, [](const Arguments& words) { return IsDownOrUp(words[1]); });

}  // namespace Drive
