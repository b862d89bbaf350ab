#include "game/ui/views/HeadBarSpacing.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "game/ui/displays/HitDirectionIndicator.h"
#include "game/ui/marks/MarkerClearance.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/marks/UIMarkView.h"
#include "game/ui/views/WorldStatBar.h"

using namespace Engine;

namespace Game {

namespace {

constexpr float NearestHeadBarDepth = 0.1f;   ///< metres; closer than this a bar is not drawn anyway
constexpr float HeadBarGapOfHeights = 0.15f;  ///< the space left between two stacked bars, in bar heights

/// A bar as drawn: its edges on the plane one metre ahead of the camera.
struct BarOnScreen {
    float left, right, bottom, top;

    bool Covers(const BarOnScreen& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

BarOnScreen ProjectHeadBar(const HeadBarInView& bar, float lift) {
    const float depth = bar.centre.z;
    const float x = bar.centre.x / depth;
    const float y = (bar.centre.y + lift) / depth;
    const float halfWidth = bar.width * 0.5f / depth;
    const float halfHeight = bar.height * 0.5f / depth;
    return {x - halfWidth, x + halfWidth, y - halfHeight, y + halfHeight};
}

List<HeadBarSpacing*>& LiveHeadBars() {
    static List<HeadBarSpacing*> bars;
    return bars;
}

int headBarsSpacedFrame = -1;

/// What the markers show, the quest's and those over the targets of its task, as boxes one metre ahead of the eye; a
/// hidden one shows nothing. A target's marker floats just over his head, where his bar would otherwise lie on it.
std::vector<HeadBarInView> MarkersInView(const Camera& camera) {
    using GlobalComponent::UIMarkManager;
    const Ref<UIMarkManager> marks = UIMarkManager::Instance();
    if (!marks || !marks->m_MarkParent || !marks->m_MarkParent->GetObject().IsActive()) {
        return {};
    }
    List<Rect> shown;
    GlobalComponent::CollectShownAreas(marks->m_MarkParent->GetObject(), shown);
    const Transform& eye = camera.GetTransform();
    const auto onPlane = [&](Vector2 pixel) {
        const Vector3 way = eye.InverseTransformDirection(camera.ScreenPointToRay(pixel).Direction);
        return Vector2{way.x, way.y} / std::max(way.z, TinyLength);
    };
    std::vector<HeadBarInView> boxes;
    for (const Rect& area : shown) {
        const Vector2 low = onPlane(area.Min());
        const Vector2 high = onPlane(area.Max());
        const Vector2 middle = (low + high) / 2.0f;
        boxes.push_back({{middle.x, middle.y, 1.0f}, std::abs(high.x - low.x), std::abs(high.y - low.y)});
    }
    return boxes;
}

/// What the HUD shows now, which no bar may cover: the map, the stars, the buttons and the rest that the quest's
/// marker keeps clear of, and the arcs that point at whoever hurt the hero.
List<Rect> HudOnScreen() {
    using GlobalComponent::UIMarkManager;
    const Ref<UIMarkManager> marks = UIMarkManager::Instance();
    const Ref<GlobalComponent::MarkerClearance> clearance =
        marks && marks->m_MarkParent ? marks->m_MarkParent->Find<GlobalComponent::MarkerClearance>() : nullptr;
    List<Rect> areas = clearance ? clearance->AreasKeptClear() : List<Rect>{};
    UI::HitDirectionIndicator::AddAreasShown(areas);
    return areas;
}

}  // namespace

bool MayBeDrawn(const HeadBarInView& bar, float nearClip, float farClip) {
    const float reach = bar.width + bar.height;
    return bar.centre.z + reach > nearClip && bar.centre.z - reach < farClip;
}

bool CoversAny(std::span<const Rect> bar, std::span<const Rect> hud) {
    return std::ranges::any_of(bar, [&](const Rect& part) {
        return std::ranges::any_of(hud, [&](const Rect& area) { return part.Overlaps(area); });
    });
}

float ScaleWithinPixels(float natural, float least, float most) {
    return natural > 0.0f ? std::clamp(natural, least, std::max(least, most)) / natural : 1.0f;
}

std::vector<float> LiftsThatSeparate(const std::vector<HeadBarInView>& bars,
                                     const std::vector<HeadBarInView>& keptClear) {
    std::vector<float> lifts(bars.size(), 0.0f);
    std::vector<std::size_t> nearestFirst;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        if (bars[index].centre.z > NearestHeadBarDepth) {
            nearestFirst.push_back(index);
        }
    }
    std::stable_sort(nearestFirst.begin(), nearestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return bars[a].centre.z < bars[b].centre.z; });

    std::vector<BarOnScreen> placed;
    for (const HeadBarInView& box : keptClear) {
        if (box.centre.z > NearestHeadBarDepth) {
            placed.push_back(ProjectHeadBar(box, 0.0f));
        }
    }
    for (const std::size_t index : nearestFirst) {
        const HeadBarInView& bar = bars[index];
        // Each climb clears one bar and can only meet bars higher up, so the climbing ends.
        for (bool climbed = true; climbed;) {
            climbed = false;
            for (const BarOnScreen& below : placed) {
                if (ProjectHeadBar(bar, lifts[index]).Covers(below)) {
                    const float gap = bar.height * HeadBarGapOfHeights / bar.centre.z;
                    lifts[index] = (below.top + gap) * bar.centre.z + bar.height * 0.5f - bar.centre.y;
                    climbed = true;
                }
            }
        }
        placed.push_back(ProjectHeadBar(bar, lifts[index]));
    }
    return lifts;
}

void HeadBarSpacing::Describe(TypeBuilder<HeadBarSpacing>& type) {
    // After the camera and the fighters have moved for the frame, and the markers have found their places.
    type.Priority(Priority::Late + 3);
    type.Field("SmallestWidth", &HeadBarSpacing::SmallestWidth);
    type.Field("LargestWidth", &HeadBarSpacing::LargestWidth);
}
REGISTER_CLASS(HeadBarSpacing);

void HeadBarSpacing::OnEnable() {
    if (!std::exchange(knowsRestingPlace, true)) {
        restingLocalPosition = GetTransform().LocalPosition();
        restingLocalScale = GetTransform().LocalScale();
    }
    LiveHeadBars().push_back(this);
}

void HeadBarSpacing::OnDisable() {
    LiveHeadBars().Remove(this);
    if (const Ref<WidgetGroup> group = Find<WidgetGroup>()) {
        group->SetAlpha(1.0f);
    }
    GetTransform().SetLocalPosition(restingLocalPosition);
    GetTransform().SetLocalScale(restingLocalScale);
}

void HeadBarSpacing::OnAfterFrame() {
    if (std::exchange(headBarsSpacedFrame, Time::FrameCount()) != Time::FrameCount()) {
        SpaceAllShown();
    }
}

void HeadBarSpacing::SpaceAllShown() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Transform& eye = camera->GetTransform();
    std::vector<HeadBarSpacing*> shown;
    std::vector<HeadBarInView> inView;
    for (HeadBarSpacing* bar : LiveHeadBars()) {
        bar->GetTransform().SetLocalPosition(bar->restingLocalPosition);
        if (bar->IsShown()) {
            bar->FitToScreen(*camera);
            shown.push_back(bar);
            inView.push_back(bar->InViewOf(eye));
        }
    }
    const std::vector<float> lifts = LiftsThatSeparate(inView, MarkersInView(*camera));
    // A lift runs along the camera's up, so it leaves a bar as far ahead of the eye as it was. A bar behind the camera,
    // such as one over a brawl down the street behind the hero, shows nowhere and so lies on nothing of the HUD.
    std::vector<std::size_t> drawn;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (lifts[index] > 0.0f) {
            shown[index]->GetTransform().Move(eye.Up() * lifts[index]);
        }
        if (MayBeDrawn(inView[index], camera->NearClip, camera->FarClip)) {
            drawn.push_back(index);
        }
    }
    for (HeadBarSpacing* bar : LiveHeadBars()) {
        bar->ShowWhole();
    }
    if (drawn.empty()) {
        return;
    }
    // The nearest fighter's bar chooses first; each bar that steps off the HUD must also keep off the bars already
    // settled, or two foes beside a button would have theirs stacked on one another, their figures unreadable.
    std::ranges::stable_sort(drawn,
                             [&](std::size_t a, std::size_t b) { return inView[a].centre.z < inView[b].centre.z; });
    List<Rect> keptClear = HudOnScreen();
    for (const std::size_t index : drawn) {
        shown[index]->GiveWayTo(keptClear);
        shown[index]->AddDrawnAreas(keptClear);
    }
}

void HeadBarSpacing::ShowWhole() {
    if (const Ref<WidgetGroup> group = Find<WidgetGroup>()) {
        group->SetAlpha(1.0f);
    }
}

void HeadBarSpacing::AddDrawnAreas(List<Rect>& areas) const {
    const Ref<WidgetGroup> group = Find<WidgetGroup>();
    if (!group || group->Alpha() > 0.0f) {
        GlobalComponent::CollectShownAreas(GetObject(), areas);
    }
}

void HeadBarSpacing::GiveWayTo(std::span<const Rect> keptClear) {
    const Ref<WidgetGroup> group = Find<WidgetGroup>();
    if (!group) {
        return;
    }
    List<Rect> drawn;
    GlobalComponent::CollectShownAreas(GetObject(), drawn);
    if (drawn.empty()) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const Rect screen{0.0f, 0.0f, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    // A fighter at the screen's edge keeps his whole bar on the screen, over the part of him that shows, rather than
    // have its figures cut off there.
    if (GlobalComponent::Enclosing(drawn).Overlaps(screen)) {
        const Vector2 inside = GlobalComponent::ShiftInside(GlobalComponent::Enclosing(drawn), screen);
        if (inside != Vector2::Zero) {
            MoveOnScreen(*camera, inside);
            drawn.clear();
            GlobalComponent::CollectShownAreas(GetObject(), drawn);
        }
    }
    if (!CoversAny(drawn, keptClear)) {
        return;
    }
    // Beside a fighter who stands under a button, his bar moves the least way off it, so that it still tells the
    // player that he is there and how hurt; only where no way off is found does it hide.
    MoveOnScreen(*camera, GlobalComponent::ShiftClearOf(GlobalComponent::Enclosing(drawn), keptClear, screen));
    drawn.clear();
    GlobalComponent::CollectShownAreas(GetObject(), drawn);
    group->SetAlpha(CoversAny(drawn, keptClear) ? 0.0f : 1.0f);
}

void HeadBarSpacing::MoveOnScreen(const Camera& camera, Vector2 shift) {
    const Vector3 onScreen = camera.WorldToScreenPoint(GetTransform().Position());
    GetTransform().SetPosition(camera.ScreenToWorldPoint({onScreen.x + shift.x, onScreen.y + shift.y, onScreen.z}));
}

bool HeadBarSpacing::IsShown() const {
    const Ref<WorldStatBar> bar = Find<WorldStatBar>();
    return !bar || bar->IsStatBarActive();
}

void HeadBarSpacing::FitToScreen(const Camera& camera) {
    GetTransform().SetLocalScale(restingLocalScale);
    const HeadBarInView bar = InViewOf(camera.GetTransform());
    if (bar.centre.z <= NearestHeadBarDepth) {
        return;
    }
    const float screenHeight = static_cast<float>(camera.PixelHeight());
    const float pixelsToAMetreAway = screenHeight / 2.0f / std::tan(camera.FieldOfView / 2.0f * Math::DegreesToRadians);
    const float natural = bar.width / bar.centre.z * pixelsToAMetreAway;
    const float factor = ScaleWithinPixels(natural, SmallestWidth * screenHeight, LargestWidth * screenHeight);
    GetTransform().SetLocalScale(restingLocalScale * factor);
}

HeadBarInView HeadBarSpacing::InViewOf(const Transform& camera) const {
    const Vector2 size = Widget::Of(GetObject()).Size();
    const Vector3 scale = GetTransform().WorldScale();
    return {camera.InverseTransformPoint(GetTransform().Position()), size.x * scale.x, size.y * scale.y};
}

}  // namespace Game
