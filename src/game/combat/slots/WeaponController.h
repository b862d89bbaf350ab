#pragma once

#include "engine/scene/Component.h"
#include "game/combat/slots/WeaponSet.h"

namespace Engine {
class Label;
class Picture;
class SoundSource;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
class Player;
}  // namespace Game::Character

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::Shop {
class PlayerStoreProfile;
}

namespace Game::Weapons {

class RangedWeapon;

enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

/// An attack that has been asked for and waits for its animation.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = Weapons::AttackMethod::None;
    Engine::Ref<Character::HitEntity> Victim;
    Engine::Vector3 Direction;
};

/// The hero's weapons: it holds the slots, keeps one weapon in his hand, fires it when the animation says so, deals its
/// damage and shows it on the HUD.
class WeaponController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WeaponController>& type);

    bool DebugLog = false;
    Engine::Ref<Engine::SoundSource> AudioSource;  ///< for attacks and reloads
    Engine::Ref<Character::HitEntity> Owner;       ///< the entity beside it
    Engine::Ref<Engine::Label> AmmoText;
    Engine::Ref<Engine::Picture> WeaponImage;
    Engine::List<Engine::Ref<Weapon>> Weapons;  ///< for choosing by list instead of by slot
    Engine::Ref<Weapon> StartWeapon;
    Game::Weapons::WeaponSet WeaponSet;

    /// After the animation controller's and before the player's. It may be repeated.
    void Initialization();

    /// Puts the weapon's bullets back into the reserve, and so stores them.
    void Deinitialization();
    void OnExitToMenu();

    // Slots. An index outside them, or a locked set, changes nothing.

    /// None after an empty slot was chosen.
    Engine::Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    int CurrentSlotIndex() const { return currentSlotIndex; }

    void ActivateFists();
    void ChooseSlot(int slotIndex);

    /// The fists, for a move that needs the hero's hands (a climb, a rope flight, a swim). The weapon that they
    /// replace is remembered for `TakeUpAfterMove`.
    void PutAwayForMove();

    /// Once the move is over, the weapon put away for it comes back to the hand, unless the player has taken up
    /// another meanwhile or its slot has been emptied or refilled.
    void TakeUpAfterMove();

    /// Fills a slot without choosing it. Answers the ID of the item that it held, 0 for none, or -1 for a refusal.
    /// A temporary gun has endless ammunition, and the loadout is not stored.
    int EquipWeapon(Engine::Ref<Items::GameItemWeapon> weaponItem, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);

    /// Replaces the slot's copy with a new one of its template.
    void UpdateWeaponSlotPlaceholder(int slotIndex);

    static WeaponSlotTypes GetTargetSlot(Engine::Ref<Weapon> weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // Attacks. These three only take note; the request stays until another replaces it.

    void Attack();
    void Attack(Engine::Ref<Character::HitEntity> victim);
    void Attack(Engine::Vector3 direction);

    // For the animator's states.
    void AttackWithWeapon() { InvokedAttack(); }
    void InvokedAttack();
    void MeleeWeaponAttack(int attackState);

    // Moments at which the hero's weapons have nothing to do.
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}

    void HideWeapon();
    void ShowWeapon();

    /// Fills an empty gun at once.
    void CheckReloadOnWakeUp();
    bool CheckIsThisWeaponControllerWeapon(Engine::Ref<Weapon> weapon) const { return weapon == currentWeapon; }

    /// The slot of the melee weapon, the only one that later rises of the attack speed reach.
    static constexpr int MeleeSlotIndex = 1;

    /// Reads the hero's melee damage, and the attack speed for the weapon in the melee slot.
    void UpdatePlayerStats();

    void UpdateAmmoText();
    void UpdateAmmoText(Engine::Ref<RangedWeapon> rangedWeapon);

    // Choosing from `Weapons`.

    void SwitchWeapon(bool right);
    void InitWeapon(int index);

    /// Makes the weapon whose object has this name, or else the first, the current one, without drawing it.
    void GetWeapon(const std::string& name);

    /// Passes over guns without ammunition.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Engine::Ref<Weapon> weapon) { Weapons.AddUnique(weapon); }
    void RemoveWeaponFromList(Engine::Ref<Weapon> weapon);

private:
    bool MayChangeSlot(int slotIndex) const { return !WeaponSet.Locked && WeaponSet.Slots.HasIndex(slotIndex); }
    void Draw(Engine::Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Engine::Ref<Weapon> weapon);
    void ShowAmmoText(bool isShown);

    void OnAttackPerformed(Engine::Ref<Weapon> weapon);
    void OnDamageInflicted(Engine::Ref<Weapon> weapon, Engine::Ref<Character::HitEntity> owner,
                           Engine::Ref<Character::HitEntity> victim, Engine::Vector3 hitPosition,
                           Engine::Vector3 hitVector, float defenceReduction);
    void OnAmmoChanged(Engine::Ref<Weapon> weapon);
    void OnRechargeStarted(Engine::Ref<Weapon> weapon);

    Engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;           ///< the slot chosen last, also after the fists have taken over
    Engine::Ref<Weapon> putAwayWeapon;  ///< by a move, to be taken up when it ends
    int putAwaySlot = -1;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Engine::Ref<Shop::PlayerStoreProfile> playerProfile;
    Engine::Ref<Character::Player> player;
    float meleeWeaponDamageMultipler = 1.0f;
};

}  // namespace Game::Weapons
