#include "game/ui/marks/MarkerClearance.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/FindFinal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"
#include "game/ui/marks/UIMarkView.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

/// Shifts that build on one another: enough to leave a corner between two panels.
constexpr int MostSteps = 3;
constexpr float Slack = 0.01f;  ///< square pixels

Rect Moved(const Rect& box, Vector2 shift) {
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

/// How much of the box the screen shows, in square pixels.
float ShownOn(const Rect& screen, const Rect& box) {
    const Vector2 low = Vector2::Max(box.Min(), screen.Min());
    const Vector2 high = Vector2::Min(box.Max(), screen.Max());
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

/// The four shifts that each take the box just past one side of the obstacle.
std::array<Vector2, 4> WaysOff(const Rect& box, const Rect& obstacle) {
    return {{{obstacle.x - box.Max().x, 0.0f},
             {obstacle.Max().x - box.x, 0.0f},
             {0.0f, obstacle.y - box.Max().y},
             {0.0f, obstacle.Max().y - box.y}}};
}

/// The camera through which an object's widgets reach the screen: the main one for a world canvas, none for a screen
/// canvas, whose world coordinates are pixels already. All below an object that lies in a canvas share its canvas.
struct Seen {
    const Canvas* Root = nullptr;
    Ref<Camera> Through;
    std::optional<Rect> Clip;  ///< pixels outside which the masks above show nothing
};

Seen SeenAt(const SceneObject& object, const Seen& above) {
    if (above.Root) {
        return above;
    }
    const Ref<Canvas> root = Canvas::RootOf(object);
    return {root.Get(), root && root->Space == CanvasSpace::World ? Camera::Main() : nullptr, above.Clip};
}

/// Pixels on the screen of a rectangle in a widget's own units.
Rect ScreenAreaOf(const Widget& widget, const Rect& local, const Camera* camera) {
    const Transform& transform = widget.GetTransform();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2 corner :
         {local.Min(), Vector2{local.x, local.Max().y}, local.Max(), Vector2{local.Max().x, local.y}}) {
        const Vector3 world = transform.TransformPoint({corner.x, corner.y, 0.0f});
        const Vector2 pixel = (camera ? camera->WorldToScreenPoint(world) : world).XY();
        low = Vector2::Min(low, pixel);
        high = Vector2::Max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

/// An object whose own group has faded it out shows nothing, wherever it stands.
bool IsFadedOut(const SceneObject& object) {
    const WidgetGroup* group = FindFinal<WidgetGroup>(object);
    return group && group->IsEnabled() && group->Alpha() <= 0.0f;
}

/// Where both lie; empty, at a corner of one, where they do not meet.
Rect Common(const Rect& one, const Rect& other) {
    const Vector2 low = Vector2::Max(one.Min(), other.Min());
    return Rect::FromCorners(low, Vector2::Max(Vector2::Min(one.Max(), other.Max()), low));
}

/// What is left of the clip once the object's own mask, when it has one at work, has cut it down.
std::optional<Rect> ClipAt(const SceneObject& object, const Seen& seen) {
    const ClipMask* mask = FindFinal<ClipMask>(object);
    const Widget* widget = FindFinal<Widget>(object);
    if (!mask || !widget || !mask->IsRunning()) {
        return seen.Clip;
    }
    const Rect area = ScreenAreaOf(*widget, widget->Area().Grown(mask->Overhang), seen.Through.Get());
    return seen.Clip ? Common(*seen.Clip, area) : area;
}

/// How the masks of the objects above it, up to its canvas, cut what the object shows.
Seen SeenFromAbove(const SceneObject& object) {
    List<const SceneObject*> above;
    for (Ref<Transform> parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
        if (FindFinal<Canvas>(parent->GetObject())) {
            break;
        }
        above.push_back(&parent->GetObject());
    }
    Seen seen = SeenAt(object, {});
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        seen.Clip = ClipAt(**it, seen);
    }
    return seen;
}

void Collect(const SceneObject& object, List<Rect>& areas, std::span<const Ref<SceneObject>> leftOut,
             const Seen& above) {
    if (!object.IsActive() || IsFadedOut(object) ||
        std::ranges::any_of(leftOut, [&](const Ref<SceneObject>& out) { return out.Get() == &object; })) {
        return;
    }
    Seen seen = SeenAt(object, above);
    seen.Clip = ClipAt(object, seen);
    const auto keep = [&](const Rect& area) {
        const Rect shown = seen.Clip ? Common(area, *seen.Clip) : area;
        if (shown.width > 0.0f && shown.height > 0.0f) {
            areas.push_back(shown);
        }
    };
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (!ComponentQuery::IsA<Graphic>(&component) || !component.IsRunning()) {
            continue;
        }
        if (ComponentQuery::IsA<Label>(&component)) {
            const auto& label = static_cast<const Label&>(component);
            const Rect text = label.TextArea();
            if (text.width > 0.0f && text.height > 0.0f) {
                keep(ScreenAreaOf(label.GetWidget(), text, seen.Through.Get()));
            }
        } else {
            const Widget& widget = static_cast<const Graphic&>(component).GetWidget();
            keep(ScreenAreaOf(widget, widget.Area(), seen.Through.Get()));
        }
    }
    const Transform& transform = object.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Collect(transform.Child(index).GetObject(), areas, leftOut, seen);
    }
}

/// The pixels in which the holder may show its markers: its own rectangle, which ends above the banner, where no notch
/// or rounded corner hides them.
Rect RoomOf(const Widget& holder) {
    return Common(holder.ScreenAreaOf(holder.Area()), Screen::SafeArea());
}

/// Pixels on the screen of a length in the object's own units.
float PixelsOf(const Widget& widget, float units) {
    return Vector2::Distance(widget.LocalToScreen({units, 0.0f}), widget.LocalToScreen(Vector2::Zero));
}

}  // namespace

void MarkerClearance::Describe(TypeBuilder<MarkerClearance>& type) {
    // After the markers have been put on their targets.
    type.Priority(Priority::Late + 2);
    type.Field("KeepClearOf", &MarkerClearance::KeepClearOf);
    type.Field("MayCover", &MarkerClearance::MayCover);
    type.Field("Gap", &MarkerClearance::Gap);
    type.Field("KeepClearOfHero", &MarkerClearance::KeepClearOfHero);
}
REGISTER_CLASS(MarkerClearance);

void MarkerClearance::OnAfterFrame() {
    const auto gap = [&] { return PixelsOf(Widget::Of(GetObject()), Gap); };
    // The panels are looked at only once a marker shows something: most of the time none does.
    std::optional<List<Rect>> obstacles;
    const auto obstaclesNow = [&]() -> const List<Rect>& {
        if (!obstacles) {
            obstacles.emplace(AreasKeptClear());
            for (Rect& obstacle : *obstacles) {
                obstacle = obstacle.Grown(gap());
            }
            // The box round his body leaves room enough about him already.
            if (const std::optional<Rect> hero = KeepClearOfHero ? HeroOnScreen() : std::nullopt) {
                obstacles->push_back(*hero);
            }
        }
        return *obstacles;
    };
    const Rect room = RoomOf(Widget::Of(GetObject()));
    for (const Ref<Transform>& marker : GetTransform().Children()) {
        const Ref<Transform> look = marker->FindChild("Look");
        if (!look || !look->GetObject().IsActive()) {
            continue;
        }
        Widget& lookWidget = Widget::Of(look->GetObject());
        lookWidget.SetPosition(Vector2::Zero);
        const Ref<WidgetGroup> lookGroup = look->Find<WidgetGroup>();
        if (lookGroup) {
            lookGroup->SetAlpha(1.0f);
        }
        if (IsFadedOut(marker->GetObject())) {
            continue;
        }
        // The whole of it, as the holder's mask would show it were it inside: measured as far as that mask lets it
        // show, a look across the edge would be pulled in by its visible part alone and stay cut.
        List<Rect> shown;
        CollectDrawnAreas(look->GetObject(), shown);
        if (shown.empty() || !Enclosing(shown).Overlaps(room)) {
            continue;
        }
        // Pulled in first, a gap off the edges, so that it then only takes the ways off the panels that keep it whole.
        // Only while its target is in view, though: a target beyond the edge leaves its marker beyond it, cut by the
        // edge as it slips out, rather than one held on the screen for a target that no longer is.
        const Rect box = Enclosing(shown);
        const Rect inner = room.Grown(-gap());
        const Widget& markerWidget = Widget::Of(marker->GetObject());
        const Vector2 middle = markerWidget.LocalToScreen(Vector2::Zero);
        const bool isInView = middle.x >= 0.0f && middle.y >= 0.0f && middle.x <= static_cast<float>(Screen::Width()) &&
                              middle.y <= static_cast<float>(Screen::Height());
        const Vector2 inward = isInView ? ShiftInside(box, inner) : Vector2::Zero;
        Vector2 shift = inward;
        if (!obstaclesNow().empty()) {
            const Rect pulledIn = Moved(box, inward);
            const Ref<UIMarkViewBase> view = marker->Find<UIMarkViewBase>();
            const std::optional<Vector2> target = view ? view->TargetOnScreen() : std::nullopt;
            if (!lookGroup || (view && view->LeadsTheWay())) {
                shift += ShiftClearOf(pulledIn, obstaclesNow(), inner);
            } else if (const std::optional<Vector2> slide =
                           target ? SlideClearToward(pulledIn, *target, obstaclesNow()) : std::nullopt) {
                shift += *slide;
            } else if (std::ranges::any_of(obstaclesNow(),
                                           [&](const Rect& obstacle) { return obstacle.Overlaps(pulledIn); })) {
                lookGroup->SetAlpha(0.0f);
                continue;
            }
        }
        if (shift != Vector2::Zero) {
            const std::optional<Vector2> from = markerWidget.ScreenToLocal(middle);
            const std::optional<Vector2> to = markerWidget.ScreenToLocal(middle + shift);
            if (from && to) {
                lookWidget.SetPosition(*to - *from);
            }
        }
    }
}

List<Rect> MarkerClearance::AreasKeptClear() const {
    List<Rect> areas;
    for (const Ref<SceneObject>& object : KeepClearOf) {
        if (object) {
            CollectShownAreas(*object, areas, MayCover);
        }
    }
    return areas;
}

Rect Enclosing(const List<Rect>& areas) {
    Vector2 low = areas.front().Min();
    Vector2 high = areas.front().Max();
    for (const Rect& area : areas) {
        low = Vector2::Min(low, area.Min());
        high = Vector2::Max(high, area.Max());
    }
    return Rect::FromCorners(low, high);
}

void CollectShownAreas(const SceneObject& object, List<Rect>& areas, std::span<const Ref<SceneObject>> leftOut) {
    Collect(object, areas, leftOut, SeenFromAbove(object));
}

void CollectDrawnAreas(const SceneObject& object, List<Rect>& areas) {
    Seen seen = SeenFromAbove(object);
    seen.Clip.reset();
    Collect(object, areas, {}, seen);
}

std::optional<Rect> HeroOnScreen() {
    const Ref<Character::Player> hero = Weapons::CurrentHero();
    const Ref<Camera> camera = Camera::Main();
    if (!hero || !camera) {
        return std::nullopt;
    }
    // His skin, which bends with every pose, as the collider of his middle does not.
    std::optional<Bounds> body;
    for (const Ref<SkinnedMeshRenderer>& skin : hero->FindAllInChildren<SkinnedMeshRenderer>()) {
        if (!skin->IsRunning()) {
            continue;
        }
        if (body) {
            body->Include(skin->WorldBounds());
        } else {
            body = skin->WorldBounds();
        }
    }
    if (!body) {
        return std::nullopt;
    }
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 point = camera->WorldToScreenPoint(body->Center + Vector3::Scale(body->Extents, sign));
        if (point.z <= 0.0f) {
            return std::nullopt;
        }
        low = Vector2::Min(low, point.XY());
        high = Vector2::Max(high, point.XY());
    }
    return Rect::FromCorners(low, high);
}

Vector2 ShiftInside(const Rect& box, const Rect& area) {
    const auto along = [](float low, float high, float areaLow, float areaHigh) {
        if (low < areaLow) {
            return areaLow - low;
        }
        return high > areaHigh ? std::max(areaHigh - high, areaLow - low) : 0.0f;
    };
    return {along(box.x, box.Max().x, area.x, area.Max().x), along(box.y, box.Max().y, area.y, area.Max().y)};
}

std::optional<Vector2> SlideClearToward(const Rect& box, Vector2 point, std::span<const Rect> obstacles) {
    // Steps of a sixteenth of the way: a few pixels for a marker over a target close by, and a frame's work is small.
    constexpr int Steps = 16;
    const Vector2 whole = point - box.Center();
    for (int step = 0; step <= Steps; ++step) {
        const Vector2 slide = whole * (static_cast<float>(step) / Steps);
        const Rect moved = Moved(box, slide);
        if (std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(moved); })) {
            return slide;
        }
    }
    return std::nullopt;
}

Vector2 ShiftClearOf(const Rect& box, std::span<const Rect> obstacles, const Rect& screen) {
    const auto isCovering = [&](Vector2 shift) {
        const Rect moved = Moved(box, shift);
        return std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(moved); });
    };
    if (!isCovering(Vector2::Zero)) {
        return Vector2::Zero;
    }
    const float leastShown = ShownOn(screen, box) - Slack;
    std::optional<Vector2> best;
    List<Vector2> tries{Vector2::Zero};
    for (int step = 0; step < MostSteps && !tries.empty(); ++step) {
        List<Vector2> next;
        for (const Vector2 shift : tries) {
            const Rect moved = Moved(box, shift);
            for (const Rect& obstacle : obstacles) {
                if (!obstacle.Overlaps(moved)) {
                    continue;
                }
                for (const Vector2 way : WaysOff(moved, obstacle)) {
                    const Vector2 candidate = shift + way;
                    if ((best && candidate.Length() >= best->Length()) ||
                        ShownOn(screen, Moved(box, candidate)) < leastShown) {
                        continue;
                    }
                    if (isCovering(candidate)) {
                        next.push_back(candidate);
                    } else {
                        best = candidate;
                    }
                }
            }
        }
        tries = std::move(next);
    }
    return best.value_or(Vector2::Zero);
}

}  // namespace Game::GlobalComponent
