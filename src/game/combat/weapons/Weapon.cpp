/*
 * Holds what all weapons share: default ranges and damage, the owner, the cooldown and the sounds.
 * OnStart fills in values left unset, and Init looks up the wielder when the weapon is drawn.
 * Derived classes stamp lastAttackTime, from which IsOnCooldown works out its answer on each call.
 */
#include "game/combat/weapons/Weapon.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/character/player/Player.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

// The static exists for its side effect: initialising it registers the weapons' part of a progress
// reset before anyone asks for one.
[[maybe_unused]] static const bool areWeaponsLinked = CoreLinks::Register([](CoreLinks& links) {
    links.ResetProgress[ProgressOwner::Weapons] = &BaseProfile::ClearValuesNamedBy<Shop::WeaponNameList>;
});

void Weapon::Describe(TypeBuilder<Weapon>& type) {
    type.Field("Name", &Weapon::Name);
    type.Field("WeaponNameInList", &Weapon::WeaponNameInList);
    type.Field("Archetype", &Weapon::Archetype);
    type.Field("Type", &Weapon::Type);
    type.Field("AmmoType", &Weapon::AmmoType);
    type.Field("Unique", &Weapon::Unique);
    type.Field("DebugLog", &Weapon::DebugLog);
    type.Field("AttackDistance", &Weapon::AttackDistance);
    type.Field("AttackDelay", &Weapon::AttackDelay);
    type.Field("Damage", &Weapon::Damage);
    type.Field("WeaponDamageType", &Weapon::WeaponDamageType);
    type.Field("DefenceIgnorence", &Weapon::DefenceIgnorence);
    type.Field("SoundAttack", &Weapon::SoundAttack);
    type.Field("SoundHit", &Weapon::SoundHit);
    type.Field("image", &Weapon::image);
    type.Field("WeaponObjects", &Weapon::WeaponObjects);
    type.Field("AimOffset", &Weapon::AimOffset);
    type.Property("WeaponOwner", &Weapon::WeaponOwner);
    type.Property("IsOnCooldown", &Weapon::IsOnCooldown);
    type.State("isCoolDown", &Weapon::isCoolDown);
}
REGISTER_CLASS(Weapon);

void Weapon::OnStart() {
    constexpr float BlowDistance = 1.0f;
    if (AttackDistance <= 0.0f) {
        // Negative values count as unset too. Anything but a melee weapon takes the main camera's
        // far clip, so that camera must exist by now.
        AttackDistance = Archetype == WeaponArchetype::Melee ? BlowDistance : Camera::Main()->FarClip;
    }
    if (Damage <= 0.0f) {
        Damage = 1.0f;
    }
}

void Weapon::Init() {
    // A hand may hang outside its body for a while, as the hero's does in a vehicle's seat: the wielder that was set
    // then stays, where a gun drawn there would otherwise fire for nobody and draw on nobody's rounds.
    if (const Ref<HitEntity> holder = BodyPartDamageReciever::WholeOf(FindInParents<HitEntity>())) {
        weaponOwner = holder;
    }
}

bool Weapon::IsOnCooldown() const {
    // A delay of whole physics steps must not take one step more for a rounding error.
    constexpr double Tolerance = 1e-4;
    // With a delay of 0.1, an elapsed 0.09995 already counts as ready, because the limit is
    // 0.0999. Before the first attack lastAttackTime is minus infinity, so a new weapon starts
    // ready.
    isCoolDown = Time::ExactNow() - lastAttackTime < AttackDelay - Tolerance;
    return isCoolDown;
}

bool Weapon::IsHeldByHero() const {
    return weaponOwner.Is<Player>();
}

void Weapon::PlaySound(Ref<SoundSource> source, Ref<SoundClip> clip) {
    if (source && clip) {
        source->PlayOneShot(clip);
    }
}

void Weapon::PlayAttackSound(Ref<SoundSource> source) const {
    // The exchange stores the present time and yields the previous one, so a second call in the
    // same instant finds them equal and stays silent. The time is stored even when there is no
    // source or clip to play.
    if (std::exchange(lastSoundTime, Time::ExactNow()) != Time::ExactNow()) {
        PlaySound(source, SoundAttack);
    }
}

// Unlike the attack sound, this is not limited to once an instant: each shotgun ray that hits an
// enemy plays it.
void Weapon::PlayHitSound(Vector3 position) const {
    if (SoundHit) {
        PointSoundManager::Instance()->Play3DSoundOnPoint(position, SoundHit);
    }
}

}  // namespace Game::Weapons
