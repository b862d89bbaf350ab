#include "game/ui/displays/HitDirectionIndicator.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"
#include "game/character/damage/HitEffects.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/utilities/GameplayUtils.h"
#include "game/ui/marks/MarkerClearance.h"

using namespace Engine;

namespace Game::UI {

using Character::HitEntity;

void HitDirectionIndicator::Describe(TypeBuilder<HitDirectionIndicator>& type) {
    type.Field("Arcs", &HitDirectionIndicator::Arcs);
    type.Field("ShowSeconds", &HitDirectionIndicator::ShowSeconds);
    type.Field("MaxAlpha", &HitDirectionIndicator::MaxAlpha);
    type.Field("NearGap", &HitDirectionIndicator::NearGap);
    type.Field("ChestHeight", &HitDirectionIndicator::ChestHeight);
    type.Field("Hud", &HitDirectionIndicator::Hud);
    type.Method("ShowHitFrom", &HitDirectionIndicator::ShowHitFrom);
}
REGISTER_CLASS(HitDirectionIndicator);

float HitDirectionIndicator::AngleOnScreen(const Transform& view, Vector3 from, Vector3 to) {
    // Flattened onto the ground as the view sees it, so that a shot from a roof ahead still shows ahead, however far
    // the view looks down.
    const Vector3 way = (to - from).WithY(0.0f);
    const Vector3 ahead = view.Forward().WithY(0.0f).Normalized();
    const Vector3 right = view.Right().WithY(0.0f).Normalized();
    const float across = Vector3::Dot(way, right);
    const float along = Vector3::Dot(way, ahead);
    if (across == 0.0f && along == 0.0f) {
        return 0.0f;
    }
    return std::atan2(across, along) * Math::RadiansToDegrees;
}

float HitDirectionIndicator::AngleBetweenPixels(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    return way == Vector2::Zero ? 0.0f : std::atan2(way.x, way.y) * Math::RadiansToDegrees;
}

void HitDirectionIndicator::AddAreasShown(List<Rect>& areas) {
    if (!instance) {
        return;
    }
    for (const Ref<Graphic>& arc : instance->Arcs) {
        GlobalComponent::CollectShownAreas(arc->GetObject(), areas);
    }
}

void HitDirectionIndicator::OnCreate() {
    instance = this;
    shown.resize(Arcs.size(), {.Since = ShowSeconds});
    for (const Ref<Graphic>& arc : Arcs) {
        arc->GetObject().SetActive(false);
        wideRadius = Widget::Of(arc->GetObject()).Position().y;
    }
}

void HitDirectionIndicator::OnDisable() {
    if (watched) {
        watched->DamageEvent.DisconnectAll(this);
        watched = nullptr;
    }
}

void HitDirectionIndicator::OnFrame() {
    FollowTheHero();
    for (int slot = 0; slot < std::ssize(shown); ++slot) {
        Draw(slot);
    }
}

/// While he drives, or lies as a ragdoll, something else takes his hits.
void HitDirectionIndicator::FollowTheHero() {
    const Ref<Character::PlayerManager> players = Character::PlayerManager::Instance();
    const Ref<HitEntity> hero = players ? players->PlayerAsTarget() : nullptr;
    if (hero == watched) {
        return;
    }
    if (watched) {
        watched->DamageEvent.DisconnectAll(this);
    }
    watched = hero;
    if (watched) {
        watched->DamageEvent.Connect(this, &HitDirectionIndicator::OnHeroDamaged);
    }
}

void HitDirectionIndicator::OnHeroDamaged(float damage, Ref<HitEntity> attacker) {
    if (damage <= 0.0f) {
        return;
    }
    // The edges of the screen flash at every hit, so that one from behind, or in the heat of a brawl, is felt at once
    // even before the arc is read.
    if (const Ref<Character::BloodScreenSplash> splash = Character::BloodScreenSplash::Instance()) {
        splash->Hit();
    }
    ShowHitFrom(attacker);
}

void HitDirectionIndicator::ShowHitFrom(Ref<HitEntity> attacker) {
    // A fall, a blast of his own or the sea has no side to point to.
    if (!attacker || attacker == watched || shown.empty()) {
        return;
    }
    const int slot = SlotFor(*attacker);
    shown[slot] = {attacker, attacker->GetTransform().Position(), MiddleOf(*attacker), 0.0f};
}

/// The attacker's own arc, else a free one, else the oldest.
int HitDirectionIndicator::SlotFor(const HitEntity& attacker) const {
    int oldest = 0;
    for (int slot = 0; slot < std::ssize(shown); ++slot) {
        if (shown[slot].Attacker == &attacker) {
            return slot;
        }
        if (shown[slot].Since > shown[oldest].Since) {
            oldest = slot;
        }
    }
    return oldest;
}

void HitDirectionIndicator::Draw(int slot) {
    Shown& hit = shown[slot];
    Graphic& arc = *Arcs[slot];
    const Ref<Camera> view = Camera::Main();
    // A window that stops the game, an achievement's or a reward's, stands over the fight: the arc is not laid over it.
    const bool isShown =
        hit.Since < ShowSeconds && view && watched && (!Hud || Hud->IsActive()) && !GameplayUtils::OnPause();
    arc.GetObject().SetActive(isShown);
    if (!isShown) {
        // A hit that came while a screen hid the view is over by the time the view is back: after a knock-out he
        // stands somewhere else, whole.
        hit = {.Since = ShowSeconds};
        return;
    }
    if (hit.Attacker && hit.Attacker->IsRunning()) {
        hit.LastSeenAt = hit.Attacker->GetTransform().Position();
        hit.LastMiddleAt = MiddleOf(*hit.Attacker);
    }
    if (!PlaceNearTheHero(arc, *view, hit.LastSeenAt, hit.LastMiddleAt)) {
        PlaceOnTheWideRing(arc, *view, hit.LastSeenAt);
    }
    // Full at first, then gone by the end.
    arc.Color.a = MaxAlpha * Math::Clamp01((1.0f - hit.Since / ShowSeconds) * 2.0f);
    hit.Since += Time::Delta();
}

Vector3 HitDirectionIndicator::MiddleOf(const HitEntity& body) const {
    return body.MainCollider ? body.MainCollider->WorldBounds().Center
                             : body.GetTransform().Position() + Vector3::Up * ChestHeight;
}

bool HitDirectionIndicator::PlaceNearTheHero(Graphic& arc, const Camera& view, Vector3 attackerAt,
                                             Vector3 attackerMiddle) const {
    const Vector3 chestUp = Vector3::Up * ChestHeight;
    const Vector3 hero = view.WorldToViewportPoint(watched->GetTransform().Position() + chestUp);
    const auto isInView = [&](Vector3 point) {
        return point.z > view.NearClip && point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
    };
    // Toward the middle of the attacker's body: a giant's chest stands high over the hero's, and from a view that looks
    // up at a boss the point at a man's chest height in him shows below the hero's, which would set the arc on the
    // hero's waist.
    const Vector3 attackerPoint = view.WorldToViewportPoint(attackerMiddle);
    const std::optional<Rect> heroArea = HeroOnScreen(view);
    if (!isInView(attackerPoint) || !isInView(hero) || !heroArea) {
        return false;
    }
    const Vector2 heroPixel = view.ViewportToScreenPoint(hero).XY();
    const Vector2 attackerPixel = view.ViewportToScreenPoint(attackerPoint).XY();
    // One whom the hero hides, right behind him, has no side on the screen: the way to him on the ground, as the view
    // sees it, tells it.
    const float angle = heroArea->Contains(attackerPixel)
                            ? AngleOnScreen(view.GetTransform(), watched->GetTransform().Position(), attackerAt)
                            : AngleBetweenPixels(heroPixel, attackerPixel);
    const Vector2 way{std::sin(angle * Math::DegreesToRadians), std::cos(angle * Math::DegreesToRadians)};
    // The arc stands just outside the hero's own picture on that side, so that it covers none of him, and a blow at
    // arm's length still reads as coming from the one who dealt it.
    const auto toEdge = [](float from, float low, float high, float step) {
        return step > 0.0f   ? (high - from) / step
               : step < 0.0f ? (low - from) / step
                             : std::numeric_limits<float>::max();
    };
    const float reach = std::max(std::min(toEdge(heroPixel.x, heroArea->Min().x, heroArea->Max().x, way.x),
                                          toEdge(heroPixel.y, heroArea->Min().y, heroArea->Max().y, way.y)),
                                 0.0f);
    Transform& holder = *arc.GetTransform().Parent();
    const std::optional<Vector2> edge = Widget::Of(holder.Parent()->GetObject()).ScreenToLocal(heroPixel + way * reach);
    if (!edge) {
        return false;
    }
    Widget::Of(holder.GetObject()).SetPosition(*edge);
    Widget::Of(arc.GetObject()).SetPosition({0.0f, Widget::Of(arc.GetObject()).Size().y / 2.0f + NearGap});
    holder.SetLocalEulerAngles({0.0f, 0.0f, -angle});
    return true;
}

std::optional<Rect> HitDirectionIndicator::HeroOnScreen(const Camera& view) const {
    // His body's box, or, without a collider, a man's height over his feet.
    constexpr float ManHeight = 1.9f;  // metres
    constexpr float ManRadius = 0.35f;
    const Vector3 feet = watched->GetTransform().Position();
    const Bounds body = watched->MainCollider ? watched->MainCollider->WorldBounds()
                                              : Bounds::FromCorners(feet - Vector3{ManRadius, 0.0f, ManRadius},
                                                                    feet + Vector3{ManRadius, ManHeight, ManRadius});
    std::optional<Rect> area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? body.Max().x : body.Min().x, corner & 2 ? body.Max().y : body.Min().y,
                            corner & 4 ? body.Max().z : body.Min().z};
        const Vector3 pixel = view.WorldToScreenPoint(point);
        if (pixel.z <= view.NearClip) {
            return std::nullopt;
        }
        area = area ? Rect::FromCorners(Vector2::Min(area->Min(), pixel.XY()), Vector2::Max(area->Max(), pixel.XY()))
                    : Rect::FromCorners(pixel.XY(), pixel.XY());
    }
    return area;
}

void HitDirectionIndicator::PlaceOnTheWideRing(Graphic& arc, const Camera& view, Vector3 attackerAt) const {
    Transform& holder = *arc.GetTransform().Parent();
    Widget::Of(holder.GetObject()).SetPosition(Vector2::Zero);
    Widget::Of(arc.GetObject()).SetPosition({0.0f, wideRadius});
    const float angle = AngleOnScreen(view.GetTransform(), watched->GetTransform().Position(), attackerAt);
    holder.SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

}  // namespace Game::UI
