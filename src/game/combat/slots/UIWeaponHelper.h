#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Weapons {

struct WeaponSlot;

/// One slot's button on the weapon panel.
class UIWeaponHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIWeaponHelper>& type);

    int RelatedSlotIndex = 0;
    Engine::Ref<Engine::Button> Button;       ///< when unset, the one beside it
    Engine::Ref<Engine::Picture> ButtonIcon;  ///< likewise
    Engine::Ref<Engine::Picture> WeaponIcon;
    Engine::Ref<Engine::Picture> bgWeapon;
    Engine::Ref<Engine::Label> WeaponName;  ///< also the price of a locked slot
    Engine::Ref<Engine::Label> Rounds;      ///< how many rounds the player owns for a gun
    Engine::Ref<Engine::Sprite> EmptySlotIcon;
    Engine::Ref<Engine::SceneObject> objLocked;  ///< shown while the slot is locked
    Engine::Ref<Engine::SceneObject> objAdd;     ///< shown while it is open and empty
    Engine::Ref<Engine::SceneObject> objChosen;  ///< shown while its weapon is drawn

    /// Of the present hero.
    WeaponSlot& RelatedSlot() const;
    bool SlotIsLocked() const;

    void UpdateImage();

    /// Draws the weapon and closes the panel. A locked slot is bought after an advertisement.
    void OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }

private:
    void Unlock();
};

}  // namespace Game::Weapons
