/*
 * Keeps at most one pooled controller in charge of a person's body. Init puts the quiet controller
 * in charge, ChangeController swaps it for one of another kind, and DeInit hands it back to the
 * pool. Respawn points and alarms go through the same swap. Meanwhile a slow check on the physics
 * step returns the body itself to its pool once its sector is inactive or the player is in the
 * metro.
 */
#include "game/npc/BaseNPC.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/sectors/SectorManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/brain/SmartHumanoidAnimationController.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

constexpr float SectorCheckPeriod = 1.0f;

/// Somebody from a respawn point stays at his place, at ease or on guard.
void TakePost(ObjectRespawner& point, SceneObject& copy) {
    using enum BaseNPC::NPCControllerType;
    const Ref<BaseNPC> npc = copy.Find<BaseNPC>();
    if (!npc) {
        return;
    }
    // Set for a guard too: he starts out with the Smart controller, while his quiet type is
    // Simple.
    npc->QuietControllerType = Simple;
    npc->ChangeController(point.SpawnGuardNpc ? Smart : Simple);
    if (const Ref<SmartHumanoidController> brain = npc->CurrentBrain()) {
        if (!point.SpawnGuardNpc) {
            brain->InitBackToDummyLogic();
        }
        // A guard counts as a maniac whatever SpawnManiacNpc says: with SpawnGuardNpc true and
        // SpawnManiacNpc false this is still true, and the return to the dummy logic above is
        // skipped.
        brain->IsManiac = point.SpawnManiacNpc || point.SpawnGuardNpc;
    }
}

// The constant exists for its initialiser, which registers the hook-up during static
// initialisation.
const bool arePostsLinked = CoreLinks::Register([](CoreLinks& links) { links.EntitySpawned.Connect(&TakePost); });

}  // namespace

REGISTER_CLASS(BaseNPC);

void BaseNPC::NPCControllerLink::Describe(TypeBuilder<NPCControllerLink>& type) {
    type.Field("ControllerType", &NPCControllerLink::ControllerType);
    type.Field("Controller", &NPCControllerLink::Controller);
}

void BaseNPC::Describe(TypeBuilder<BaseNPC>& type) {
    type.Field("Controllers", &BaseNPC::Controllers);
    type.Field("QuietControllerType", &BaseNPC::QuietControllerType);
    type.Field("NPCRigidbody", &BaseNPC::NPCRigidbody);
    type.Field("NPCAnimator", &BaseNPC::NPCAnimator);
    type.Field("RootModel", &BaseNPC::RootModel);
    type.Field("SpecificNpcLinks", &BaseNPC::SpecificNpcLinks);
    type.Field("StatusNpc", &BaseNPC::StatusNpc);
    type.Field("NPCPhrases", &BaseNPC::NPCPhrases);
    type.Field("WaterSensor", &BaseNPC::WaterSensor);
    type.Property("CurrentControllerType", &BaseNPC::CurrentControllerType);
    type.Property("CurrentBrain", &BaseNPC::CurrentBrain);
    type.Method("ChangeController", &BaseNPC::ChangeController);
    type.Method("OnAlarm", &BaseNPC::OnAlarm);
}

void BaseNPC::OnCreate() {
    if (!WaterSensor) {
        WaterSensor = FindInChildren<Character::WaterSensor>();
    }
    slowUpdateProc = {[this] { CheckSector(); }, SectorCheckPeriod};
}

void BaseNPC::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    // The body is reused, so each Init grants the delay afresh. CheckSector spends it first: if
    // its DeltaTime is 1 s, the first run takes the timer from 1 to 0 and returns, and the second
    // is the first to look at the sector.
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() {
    DeInitCurrentController();
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType type) {
    // Asking for the kind already in charge changes nothing, so a repeated alarm does not send a
    // working brain through the pool again.
    if (type == currentControllerType) {
        return currentNpcController;
    }
    // The old controller goes before the new one is looked up, so when the lookup fails the
    // exception leaves the person with no controller.
    DeInitCurrentController();
    const NPCControllerLink* link =
        Controllers.FindIf([&](const NPCControllerLink& candidate) { return candidate.ControllerType == type; });
    if (!link || !link->Controller) {
        throw Error("Controller type '{}' for NPC '{}' not assigned!", EnumName(type), GetObject().Name());
    }
    InitController(link->Controller);
    // Written last, so while the new controller's Init runs, CurrentControllerType does not name
    // the new kind yet.
    currentControllerType = type;
    return currentNpcController;
}

void BaseNPC::InitController(Ref<BaseControllerNPC> prefab) {
    Transform& body = GetTransform();
    currentNpcController = PoolManager::Instance()->GetFromPool(prefab, body.Position(), body.Rotation());
    currentNpcController->GetTransform().SetParent(body);
    // A robot switches its controller off while it unfolds, and may have been destroyed meanwhile.
    currentNpcController->SetEnabled(true);
    // Init comes last, when the controller is already placed, parented to the body and enabled.
    currentNpcController->Init(this);
}

void BaseNPC::DeInitCurrentController() {
    if (!currentNpcController) {
        return;
    }
    currentNpcController->DeInit();
    // The exchange empties the field before the pool gets the controller, so nothing that runs
    // during the return finds it still in charge, and a second call ends at the check above.
    PoolManager::Instance()->ReturnToPool(std::exchange(currentNpcController, nullptr));
    currentControllerType = NPCControllerType::None;
}

Ref<SmartHumanoidController> BaseNPC::BecomeSmart() {
    return ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>();
}

Ref<SmartHumanoidController> BaseNPC::CurrentBrain() const {
    return currentNpcController.As<SmartHumanoidController>();
}

void BaseNPC::OnAlarm(Ref<Character::HitEntity> disturber) {
    using namespace Factions;
    // The disturber is dereferenced at once, so callers must pass one that exists.
    if (FactionsManager::Instance()->GetRelations(disturber->Faction, StatusNpc->Faction) == Relations::Friendly) {
        return;
    }
    if (const Ref<SmartHumanoidController> brain = BecomeSmart()) {
        brain->AddPersonalTarget(disturber);
        brain->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (NPCPhrases) {
        NPCPhrases->TalkPhraseOfType(type);
    }
}

void BaseNPC::CheckSector() {
    if (toCheckSectorTimer > 0.0f) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    // Either condition is enough: in the metro the body goes back even from an active sector.
    if (!SectorManager::Instance()->IsInActiveSector(GetTransform().Position()) ||
        Character::PlayerInteractionsManager::Instance()->IsPlayerInMetro()) {
        PoolManager::Instance()->ReturnToPool(this);
    }
}

REGISTER_CLASS(HumanoidNPC);

void HumanoidNPC::Describe(TypeBuilder<HumanoidNPC>& type) {
    type.Inherits<BaseNPC>();
    type.Method("Smash", &HumanoidNPC::Smash);
}

void HumanoidNPC::Smash() {
    if (const Ref<SmartHumanoidController> brain = CurrentBrain()) {
        // The person's status is passed as the initiator of the blow, and his own object as the
        // one to ignore.
        brain->AnimationController->Smash(StatusNpc, {GetObject()});
    }
}

}  // namespace Game::Enemy
