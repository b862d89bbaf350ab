/*
 * Carries the hero from death back to play, and holds a debug tool that kills him on demand. A
 * death is accepted once, then handled by a coroutine that darkens the screen, clears enemies,
 * revives him, types a message, settles the price and fades back in. Where he wakes and what it
 * costs are worked out from his last damage and last attacker before revival, kept in one shared
 * record, and used up by the later steps. A flag shared between the entry point and the coroutine
 * turns away further deaths until payment has been raised; after that a new death may start its
 * own run while the old one finishes.
 */
#include "game/character/player/PlayerDieManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/character/QuestLinks.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/player/TunnelGuard.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/events/GameEvent.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/scenes/MenuPanelManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/factions/FactionsManager.h"
#include "game/input/Controls.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/services/help/HelpfulAds.h"
#include "game/services/help/HelpfullAdsManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

namespace {

// Looked up afresh at each use rather than kept across the coroutine's waits. The player manager
// must already have its hero, since the result is dereferenced unchecked.
Player& DyingHero() {
    return *PlayerManager::Instance()->Player;
}

// Collision counts as a fall, and a type without a case, such as Energy, gives None. A death in a
// car is not decided here: DeathSequence puts dieInCar before this mapping.
Quests::DethType CauseOfDeath(DamageType lastDamage) {
    switch (lastDamage) {
        case DamageType::Water:
            return Quests::DethType::Drowing;
        case DamageType::Explosion:
            return Quests::DethType::Explosion;
        case DamageType::Collision:
            return Quests::DethType::Falling;
        case DamageType::Bullet:
            return Quests::DethType::Shooting;
        default:
            return Quests::DethType::None;
    }
}

}  // namespace

REGISTER_CLASS(PlayerDieManager);
REGISTER_CLASS(PlayerKiller);

void PlayerDieManager::UILinks::Describe(TypeBuilder<UILinks>& type) {
    type.Field("MenuManager", &UILinks::MenuManager);
    type.Field("DeadPanel", &UILinks::DeadPanel);
    type.Field("BlackScreen", &UILinks::BlackScreen);
    type.Field("DeadMessageText", &UILinks::DeadMessageText);
}

void PlayerDieManager::RagdolChanger::Describe(TypeBuilder<RagdolChanger>& type) {
    type.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType);
    type.Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
}

void PlayerDieManager::Describe(TypeBuilder<PlayerDieManager>& type) {
    type.Field("Links", &PlayerDieManager::Links);
    type.Field("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel);
    type.Field("FadeSpeed", &PlayerDieManager::FadeSpeed);
    type.Field("DeadMessage", &PlayerDieManager::DeadMessage);
    type.Field("TextTypingDelay", &PlayerDieManager::TextTypingDelay);
    type.Field("WaitingTime", &PlayerDieManager::WaitingTime);
    type.Field("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead);
    type.Field("HospitalRessurectCost", &PlayerDieManager::HospitalRessurectCost);
    type.Field("HospitalRessurectPoint", &PlayerDieManager::HospitalRessurectPoint);
    type.Field("PoliceRessurectCost", &PlayerDieManager::PoliceRessurectCost);
    type.Field("PoliceRessurectPoint", &PlayerDieManager::PoliceRessurectPoint);
    type.Field("Ports", &PlayerDieManager::Ports);
    type.Field("RagdolChangers", &PlayerDieManager::RagdolChangers);
    type.Field("OnPlayerDieEvent", &PlayerDieManager::OnPlayerDieEvent);
    type.State("deadEventTriggered", &PlayerDieManager::deadEventTriggered);
}

// The search runs only while nothing is cached, so a scene without a manager is searched again at
// each call.
Ref<PlayerDieManager> PlayerDieManager::Instance() {
    if (!instance) {
        instance = FindInScene<PlayerDieManager>();
    }
    return instance;
}

Ref<SceneObject> PlayerDieManager::GetSpecificRagdoll(DamageType damageType) const {
    const RagdolChanger* changer =
        RagdolChangers.FindIf([damageType](const RagdolChanger& each) { return each.LastHitDamageType == damageType; });
    return changer ? changer->ChangedRagdoll : nullptr;
}

void PlayerDieManager::OnPlayerDie() {
    // The exchange tests and sets the flag in one step, so repeated reports of the same death
    // neither emit the event again nor start a second sequence. DeathSequence clears it.
    if (std::exchange(deadEventTriggered, true)) {
        return;
    }
    ResetPanel();
    PlayerDiedEvent.Emit(Time::Now());
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    const Ref<Factions::FactionsManager> factions = Factions::FactionsManager::Instance();
    factions->ChangePlayerRelations(Factions::Faction::Police, Factions::Relations::Neutral);
    factions->ChangeFriendlyFactionsRelation(Factions::Faction::Police, Factions::Relations::Neutral);
    StartRoutine(DeathSequence());
}

// The opacity must return to zero because DeathSequence darkens from whatever value it finds. A
// death during the previous fade back would otherwise start half black.
void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Color = {0.0f, 0.0f, 0.0f, 0.0f};
    Links.DeadMessageText->SetText("");
}

Routine PlayerDieManager::DeathSequence() {
    constexpr float ClearAroundRadius = 160.0f;
    constexpr float DeadEventDelay = 2.0f;
    // Taken now: he is revived, and can be knocked about, before the death is reported.
    const Quests::DethType cause =
        std::exchange(dieInCar, false) ? Quests::DethType::CarAccident : CauseOfDeath(DyingHero().LastDamageType);
    // A death during the fade back finds the dead panel still open. Storing that one would make
    // the sequence return to the dead panel, so the earlier panel is kept.
    if (Links.MenuManager->GetCurrentPanel() != Links.DeadPanel) {
        panelBefore = Links.MenuManager->GetCurrentPanel();
    }
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    // The step is taken per frame, not per second: with the defaults 0.1 and 1.0 it takes about
    // ten frames, however long those last. FadeSpeed must be above zero for the loop to end.
    while (Links.BlackScreen->Color.a < BlackScreenLevel) {
        Links.BlackScreen->Color.a += FadeSpeed;
        co_await EndOfFrame();
    }

    // This has to come before the revival, which moves him: the circle is meant for the place
    // where he died.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(DyingHero().GetTransform().Position(),
                                                                 ClearAroundRadius);
    SectorManager::Instance()->PlayerDieEvent();
    // The order matters: the choice reads his position, last damage and last attacker as death
    // left them, and RessurectPlayer then uses the point chosen.
    ChangeRessurectInfo();
    RessurectPlayer();
    co_await TypeMessage();
    // The death's advertisement break may have brought the offer to remove advertisements; the question of paying for
    // the revival waits until it has gone, rather than being asked behind it.
    while (PopupManager::Instance() && PopupManager::Instance()->IsShown("PopupNoAds")) {
        co_await EndOfFrame();
    }
    AskForPayment();
    // From here OnPlayerDie accepts a new death, which is what the loop below watches for.
    deadEventTriggered = false;

    // A new death takes over the screen.
    while (Links.BlackScreen->Color.a > 0.0f && !deadEventTriggered) {
        Links.BlackScreen->Color.a -= 2.0f * FadeSpeed;
        co_await EndOfFrame();
    }
    // When a new death has taken over, its own sequence restores the panel and controls, so this
    // one leaves them alone.
    if (!deadEventTriggered) {
        Links.MenuManager->OpenPanel(panelBefore);
        Inputs::Controls::SetControlsSubPanel(ControlsType::Character, 0);
    }

    // He has died again behind the black screen.
    if (DyingHero().Dead) {
        // OnPlayerDie turned that death away while the flag was set, so it is started here. If a
        // newer sequence already runs, the flag is set again and this call does nothing.
        OnPlayerDie();
    }
    co_await Seconds(DeadEventDelay);
    if (OnPlayerDieEvent) {
        OnPlayerDieEvent->Raise();
    }
    QuestLinks::HeroDied(cause);
}

// With the default delays, a message of ten letters takes 2 seconds to type, stays for 1 and takes
// 1 to erase, 4 in all. The last erasing step sets an empty text. An empty message leaves just the
// wait.
Routine PlayerDieManager::TypeMessage() {
    for (std::size_t length = 1; length <= DeadMessage.size(); ++length) {
        Links.DeadMessageText->SetText(DeadMessage.substr(0, length));
        co_await RealSeconds(TextTypingDelay);
    }
    co_await RealSeconds(WaitingTime);
    for (std::size_t length = DeadMessage.size(); length > 0; --length) {
        Links.DeadMessageText->SetText(DeadMessage.substr(0, length - 1));
        co_await RealSeconds(TextTypingDelay / 2.0f);
    }
}

// Water is tested first, so a drowned hero goes to a port at the hospital's price even if an
// officer hit him last. The last branch never marks the weapon as lost, whatever
// LostWeaponAfterDead says.
void PlayerDieManager::ChangeRessurectInfo() {
    const Player& hero = DyingHero();
    if (hero.LastDamageType == DamageType::Water) {
        currentRessurectInfo = {NearestPort(hero.GetTransform().Position()), HospitalRessurectCost,
                                LostWeaponAfterDead};
    } else if (hero.LastHitOwner && hero.LastHitOwner->Faction == Factions::Faction::Police) {
        currentRessurectInfo = {PoliceRessurectPoint, PoliceRessurectCost, LostWeaponAfterDead};
    } else {
        currentRessurectInfo = {HospitalRessurectPoint, HospitalRessurectCost, false};
    }
}

Ref<SceneObject> PlayerDieManager::NearestPort(Vector3 position) const {
    const auto distanceTo = [position](Ref<SceneObject> port) {
        return Vector3::Distance(port->GetTransform().Position(), position);
    };
    // The empty check is required, as std::ranges::min needs at least one element. Of equally near
    // ports the first in the list wins.
    return Ports.empty() ? HospitalRessurectPoint : std::ranges::min(Ports, {}, distanceTo);
}

void PlayerDieManager::RessurectPlayer() {
    // Taking the point out of the record makes it serve one revival only. The price stays there
    // for AskForPayment.
    Ref<SceneObject> point = std::exchange(currentRessurectInfo.RessurectTransform, nullptr);
    if (!point) {
        Log::Error("Variable RessurectTransform is not assigned.");
        point = HospitalRessurectPoint;
    }

    // He is put there first, so that the camera that revival resets starts behind him.
    Player& hero = DyingHero();
    hero.GetTransform().SetPositionAndRotation(point->GetTransform().Position(), point->GetTransform().Rotation());
    hero.Resurrect();
    hero.Find<TunnelGuard>()->SetPrevPostion();
    if (std::exchange(currentRessurectInfo.WeaponLost, false)) {
        hero.LostCurrentWeapon();
    }
    // Emitted last, so listeners find him already moved and revived.
    PlayerResurrectEvent.Emit(Time::Now());
}

void PlayerDieManager::AskForPayment() {
    const int cost = currentRessurectInfo.RessurectCost;
    // He is asked only if he holds at least half the price. For 500, a hero with 249 is charged
    // without a question, while one with 250 gets the offer. A price of zero passes straight
    // through and costs nothing.
    if (cost <= 0 || PlayerInfoManager::Money() < cost / 2) {
        PayRessurectCost(false);
        return;
    }
    // The question names this revival's own price: the police's, when an officer struck the last blow.
    if (const auto revival = HelpfullAdsManager::Instance()
                                 ->GetAdsByType(HelpfullAdsType::Ressurect)
                                 .As<GlobalComponent::HelpfulAdverts::RessurectAds>()) {
        revival->Price = cost;
    }
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Ressurect,
                                                    [self = Ref<PlayerDieManager>(this)](bool wasHelped) {
                                                        // An answer that finds the manager gone is dropped.
                                                        // Accepted help waives the price; a refusal charges
                                                        // it.
                                                        if (self) {
                                                            self->PayRessurectCost(wasHelped);
                                                        }
                                                    });
}

void PlayerDieManager::PayRessurectCost(bool isWaived) {
    // Zeroing the price as it is read means that a second answer for the same revival charges
    // nothing. This happens even when the price is waived.
    const int cost = std::exchange(currentRessurectInfo.RessurectCost, 0);
    if (isWaived || cost == 0) {
        return;
    }
    // A fall is not written by the wallet's own rule, which would make a revival free after a killed process.
    Preferences::Group([cost] { PlayerInfoManager::AddMoney(-cost); });
    // The feed names the price; the wallet keeps to its own limits.
    if (InGameLogManager::HasInstance()) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::NegativeMoney, std::to_string(-cost));
    }
}

void PlayerKiller::Describe(TypeBuilder<PlayerKiller>& type) {
    type.Field("KillButton", &PlayerKiller::KillButton);
    type.Field("KillKey", &PlayerKiller::KillKey);
    type.Method("KillPlayer", &PlayerKiller::KillPlayer);
}

void PlayerKiller::OnCreate() {
    if (KillButton) {
        // A button is optional; where one is set, it is hidden outside debug builds.
        KillButton->SetActive(IsDebugBuild);
    }
}

void PlayerKiller::OnFrame() {
    if (IsDebugBuild && Input::KeyDown(KillKey)) {
        KillPlayer();
    }
}

// The build is checked in OnCreate and OnFrame, not here, so a new caller must make that check
// itself.
void PlayerKiller::KillPlayer() {
    PlayerManager::Instance()->PlayerAsTarget()->Die();
}

}  // namespace Game::Character
