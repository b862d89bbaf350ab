#include "game/ui/displays/HitDirectionIndicator.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Graphic.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/PlayerManager.h"

using namespace Engine;

namespace Game::UI {

using Character::HitEntity;

void HitDirectionIndicator::Describe(TypeBuilder<HitDirectionIndicator>& type) {
    type.Field("Arcs", &HitDirectionIndicator::Arcs);
    type.Field("ShowSeconds", &HitDirectionIndicator::ShowSeconds);
    type.Field("MaxAlpha", &HitDirectionIndicator::MaxAlpha);
    type.Field("Hud", &HitDirectionIndicator::Hud);
    type.Method("ShowHitFrom", &HitDirectionIndicator::ShowHitFrom);
}
REGISTER_CLASS(HitDirectionIndicator);

float HitDirectionIndicator::AngleOnScreen(const Transform& view, Vector3 from, Vector3 to) {
    // Flattened onto the ground as the view sees it, so that a shot from a roof ahead still shows ahead.
    const Vector3 way = view.InverseTransformDirection(to - from);
    if (way.x == 0.0f && way.z == 0.0f) {
        return 0.0f;
    }
    return std::atan2(way.x, way.z) * Math::RadiansToDegrees;
}

void HitDirectionIndicator::OnCreate() {
    shown.resize(Arcs.size(), {.Since = ShowSeconds});
    for (const Ref<Graphic>& arc : Arcs) {
        arc->GetObject().SetActive(false);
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
    if (damage > 0.0f) {
        ShowHitFrom(attacker);
    }
}

void HitDirectionIndicator::ShowHitFrom(Ref<HitEntity> attacker) {
    // A fall, a blast of his own or the sea has no side to point to.
    if (!attacker || attacker == watched || shown.empty()) {
        return;
    }
    const int slot = SlotFor(*attacker);
    shown[slot] = {attacker, attacker->GetTransform().Position(), 0.0f};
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
    const bool isShown = hit.Since < ShowSeconds && view && watched && (!Hud || Hud->IsActive());
    arc.GetObject().SetActive(isShown);
    if (!isShown) {
        // A hit that came while a screen hid the view is over by the time the view is back: after a knock-out he
        // stands somewhere else, whole.
        hit = {.Since = ShowSeconds};
        return;
    }
    if (hit.Attacker && hit.Attacker->IsRunning()) {
        hit.LastSeenAt = hit.Attacker->GetTransform().Position();
    }
    const float angle = AngleOnScreen(view->GetTransform(), watched->GetTransform().Position(), hit.LastSeenAt);
    arc.GetTransform().Parent()->SetLocalEulerAngles({0.0f, 0.0f, -angle});
    // Full at first, then gone by the end.
    arc.Color.a = MaxAlpha * Math::Clamp01((1.0f - hit.Since / ShowSeconds) * 2.0f);
    hit.Since += Time::Delta();
}

}  // namespace Game::UI
