#pragma once

#include "engine/scene/Component.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class Animator;
class Label;
class Picture;
}  // namespace Engine

namespace Game {
class MenuPanelManager;
}

namespace Game::Events {
class GameEvent;
}

namespace Game::Character {

/// What follows the hero's death: the screen goes black, he is revived where the cause of death sends him, a message
/// is typed, and he pays.
class PlayerDieManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerDieManager>& type);

    struct UILinks {
        static void Describe(Engine::TypeBuilder<UILinks>& type);

        Engine::Ref<MenuPanelManager> MenuManager;
        Engine::Ref<Engine::Animator> DeadPanel;
        Engine::Ref<Engine::Picture> BlackScreen;
        Engine::Ref<Engine::Label> DeadMessageText;
    };

    /// The corpse that one kind of damage leaves.
    struct RagdolChanger {
        static void Describe(Engine::TypeBuilder<RagdolChanger>& type);

        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::SceneObject> ChangedRagdoll;
    };

    /// None in a scene without one.
    static Engine::Ref<PlayerDieManager> Instance();

    UILinks Links;
    float BlackScreenLevel = 1.0f;  ///< the opacity at which he is revived
    float FadeSpeed = 0.1f;         ///< opacity a frame; twice as much on the way back
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< real seconds a letter; half as many to erase one
    float WaitingTime = 1.0f;      ///< real seconds for which the whole message stays
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;  ///< at a port too
    Engine::Ref<Engine::SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Engine::Ref<Engine::SceneObject> PoliceRessurectPoint;
    Engine::List<Engine::Ref<Engine::SceneObject>> Ports;  ///< where the drowned are fished out
    Engine::List<RagdolChanger> RagdolChangers;
    Engine::Ref<Events::GameEvent> OnPlayerDieEvent;  ///< raised when all is over

    // With the game time.
    Engine::Signal<float> PlayerDiedEvent;
    Engine::Signal<float> PlayerResurrectEvent;

    bool dieInCar = false;  ///< set it before `OnPlayerDie`

    void OnPlayerDie();

    /// None for the usual ragdoll.
    Engine::Ref<Engine::SceneObject> GetSpecificRagdoll(DamageType damageType) const;

private:
    struct RessurectInfo {
        Engine::Ref<Engine::SceneObject> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    Engine::Routine DeathSequence();
    Engine::Routine TypeMessage();
    void ResetPanel();
    void ChangeRessurectInfo();
    Engine::Ref<Engine::SceneObject> NearestPort(Engine::Vector3 position) const;
    void RessurectPlayer();
    void AskForPayment();
    void PayRessurectCost(bool isWaived);

    static inline Engine::Ref<PlayerDieManager> instance;

    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
    Engine::Ref<Engine::Animator> panelBefore;
};

/// Kills the hero at the press of a key or a button. For debug builds.
class PlayerKiller final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerKiller>& type);

    Engine::Ref<Engine::SceneObject> KillButton;  ///< shown in a debug build only
    std::string KillKey = "Keypad -";

    void KillPlayer();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Game::Character
