/*
 * Monsters hunt the player: on each frame one either strikes him when he is within reach or
 * follows a path towards him. The shared base picks an animation state, and the derived kinds turn
 * that state into an animation and a speed, which the base then uses to move. Death stops the
 * agent, frees the way and raises a counter on the screen, and a corpse is cleared away later if
 * too many have gathered. The rest of the code spawns monsters, draws the kill counters and draws
 * a health bar.
 */
#include "kit/camera/demo/Monsters.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/debug/DebugGui.h"
#include "game/character/damage/EntityManager.h"

using namespace Engine;

namespace Game::Character::Extras {

namespace {

constexpr float TurnRate = 10.0f;  ///< of the way to facing the hero, a second, while hitting him

}  // namespace

REGISTER_CLASS(EnemyAI);

void EnemyAI::Describe(TypeBuilder<EnemyAI>& type) {
    type.Inherits<HitEntity>();
    type.Field("AttackDistance", &EnemyAI::AttackDistance);
    type.Field("AttackTimeout", &EnemyAI::AttackTimeout);
    type.Field("Aggresive", &EnemyAI::Aggresive);
    type.State("animState", &EnemyAI::animState);
    type.State("agentSpeed", &EnemyAI::agentSpeed);
    type.State("corpseCounter", &EnemyAI::corpseCounter);
}

// Derived kinds must call this first in their own OnStart, because the agent, the player and the
// velocity filter used on later frames are set here.
void EnemyAI::OnStart() {
    // Each monster begins its life here, so that the hero's finder can pick it out.
    Initialization();
    agent = Find<NavigationAgent>();
    animState = AnimationState::Idle;
    player = EntityManager::Instance()->Player();
    velocityFilter = Inputs::MovingAverage<Vector2>(10, 1.0f);
}

void EnemyAI::OnFrame() {
    if (Dead) {
        LieDead();
        return;
    }
    if (!player || player->Dead) {
        animState = AnimationState::Idle;
    }
    // Runs before the distance is tested, so while the player lives it acts on the state chosen in
    // the previous frame. The agentSpeed that it works out is the one Chase moves with below.
    UpdateAnimState();
    if (!player) {
        return;
    }
    if ((player->GetTransform().Position() - GetTransform().Position()).LengthSquared() <
        AttackDistance * AttackDistance) {
        animState = AnimationState::Attack;
        agent->Stop();
        // The timer runs down only while the player is within reach. If he steps away it keeps
        // what is left, and the countdown goes on from there when he returns.
        attackTimer -= Time::Delta();
        if (attackTimer < 0.0f) {
            const Transform& self = GetTransform();
            // The blow is placed one unit in front of the monster and half a unit above its
            // origin, with no push.
            player->OnHit(DamageType::Bullet, this, Blow, self.Position() + self.Forward() + Vector3::Up * 0.5f,
                          Vector3::Zero, 0.0f);
            attackTimer = AttackTimeout;
        }
    } else {
        Chase();
    }
}

void EnemyAI::LieDead() {
    constexpr float CorpseSeconds = 5.0f;
    constexpr int CorpsesKept = 10;
    deadTimeout += Time::Delta();
    // Both conditions must hold: more than 5 seconds dead and a count above 10. At a count of 11
    // one removal brings it down to 10, and the corpses then stay.
    if (deadTimeout > CorpseSeconds && corpseCounter > CorpsesKept) {
        Destroy(GetObject());
        --corpseCounter;
    }
}

// The agent supplies the path, but the monster's transform is moved here by hand, at agentSpeed.
// Without a path it goes idle and stays where it is.
void EnemyAI::Chase() {
    agent->Resume();
    agent->SetDestination(player->GetTransform().Position());
    if (!agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    Transform& self = GetTransform();
    const Vector3 direction = (agent->SteeringTarget() - self.Position()).Normalized();
    // At an agentSpeed of 4 and a frame of 0.02 seconds this is a step of 0.08. The smoothed
    // direction has no height, so the step is level.
    self.SetPosition(self.Position() + SmoothVelocityVector(direction) * agentSpeed * Time::Delta());
    const Vector3 flat{direction.x, 0.0f, direction.z};
    // A look rotation needs a direction with some length, so the old facing is kept when the
    // steering target is straight above, below or at the monster.
    if (flat != Vector3::Zero) {
        self.SetRotation(Quaternion::LookRotation(flat));
    }
}

// Chase turns the monster at once, but it does not run during an attack, so the turn towards the
// player is made here, and gradually. At a delta of 0.02 each step covers 0.2 of the angle that
// remains.
void EnemyAI::OnPhysicsStep() {
    if (animState == AnimationState::Attack && player) {
        Transform& self = GetTransform();
        const Quaternion facing = Quaternion::LookRotation(player->GetTransform().Position() - self.Position());
        self.SetRotation(Quaternion::Slerp(self.Rotation(), facing, Time::Delta() * TurnRate));
    }
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPosition, Vector3 hitVector,
                    float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPosition, hitVector, defenceReduction);
    // From the first hit on, Chase picks Run instead of Walk; nothing here sets the flag back.
    Aggresive = true;
}

// Derived kinds extend this and call it first. The death clock starts at 0 here, and LieDead
// counts it up from the next frame on.
void EnemyAI::OnDie() {
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // OnFrame returns early for the dead and never reaches this call, so the death state has to be
    // applied here. It also comes before the agent is disabled below, since both kinds tell the
    // agent to stop.
    UpdateAnimState();
    if (const Ref<Collider> collider = Find<Collider>()) {
        // Without its collider the corpse no longer blocks movement or shots.
        collider->SetEnabled(false);
    }
    if (agent) {
        agent->SetEnabled(false);
    }
    ++corpseCounter;
    deadTimeout = 0.0f;
}

// Averages the ground direction over recent samples to soften sharp turns. Here x and z are stored
// as the x and y of a Vector2 and unpacked again afterwards. An average of differing directions is
// shorter than 1, so it is normalized again; otherwise the monster would slow down in bends.
Vector3 EnemyAI::SmoothVelocityVector(Vector3 velocity) {
    velocityFilter.AddSample({velocity.x, velocity.z});
    const Vector2 smooth = velocityFilter.GetValue();
    return Vector3{smooth.x, 0.0f, smooth.y}.Normalized();
}

REGISTER_CLASS(Zombie);

void Zombie::Describe(TypeBuilder<Zombie>& type) {
    type.Inherits<EnemyAI>();
    type.Field("animator", &Zombie::animator);
    type.State("injured", &Zombie::injured);
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    // Chase sets the position itself, so movement from the animation would be added on top of it.
    animator->ApplyRootMotion = false;
    // About half of the zombies get the injured animation, decided once for life.
    injured = Random::Value() > 0.5f;
}

void Zombie::UpdateAnimState() {
    constexpr float Smoothing = 5.0f;
    float target = 0.0f;
    switch (animState) {
        case AnimationState::Idle:
            agent->Stop();
            break;
        case AnimationState::Walk:
        case AnimationState::Attack:
            target = 0.5f;
            break;
        case AnimationState::Run:
            target = 1.0f;
            break;
        case AnimationState::Dead:
            // It falls from the pace that it had.
            target = targetSpeed;
            targetSpeed = 0.0f;
            agent->Stop();
            break;
    }
    targetSpeed = Math::Lerp(targetSpeed, target, Time::Delta() * Smoothing);
    const float pace = targetSpeed;
    constexpr float RunSpeed = 3.5f;
    // Converts the animator's pace into a walking speed by two straight lines: a pace of 0.25
    // gives 0.5, and a full run at 1.0 gives 4.0.
    agentSpeed = pace <= 0.5f ? 2.0f * pace : (pace - 0.5f) * 2.0f * RunSpeed + 0.5f;
    animator->SetFloat("Speed", pace);
    animator->SetBool("Injured", injured);
}

void Zombie::OnDie() {
    EnemyAI::OnDie();
    if (const Ref<Demo::ZombieHUD> hud = Demo::ZombieHUD::Instance()) {
        ++hud->zombies;
    }
    animator->SetBool("Die", true);
    deadTimeout = 0.0f;
}

REGISTER_CLASS(CaveWorm);

void CaveWorm::Describe(TypeBuilder<CaveWorm>& type) {
    type.Inherits<EnemyAI>();
    type.Field("ClipIdle", &CaveWorm::ClipIdle);
    type.Field("ClipMove", &CaveWorm::ClipMove);
    type.Field("ClipAttack", &CaveWorm::ClipAttack);
    type.Field("ClipDead", &CaveWorm::ClipDead);
}

void CaveWorm::OnCreate() {
    EnemyAI::OnCreate();
    animator = FindInChildren<Animator>();
}

// UpdateAnimState asks for a clip on each frame, so a clip that is already playing is left alone
// instead of being started over.
void CaveWorm::Play(const Ref<AnimationClip>& clip) {
    if (clip != playing) {
        playing = clip;
        animator->PlayClip(clip);
    }
}

void CaveWorm::UpdateAnimState() {
    constexpr float Smoothing = 5.0f;
    float target = targetSpeed;
    switch (animState) {
        case AnimationState::Idle:
            Play(ClipIdle);
            agent->Stop();
            target = 0.0f;
            break;
        case AnimationState::Walk:
            Play(ClipMove);
            target = 2.0f;
            break;
        case AnimationState::Attack:
            Play(ClipAttack);
            target = 0.5f;
            break;
        case AnimationState::Dead:
            Play(ClipDead);
            agent->Stop();
            target = 0.5f;
            break;
        case AnimationState::Run:
            break;
    }
    // Closes a part of the gap on each frame. At a frame of 0.02 seconds that part is 0.1, so on
    // the way from 0 to 2 the speed is 0.2 and then 0.38.
    targetSpeed = Math::Lerp(targetSpeed, target, Time::Delta() * Smoothing);
    agentSpeed = targetSpeed;
}

void CaveWorm::OnDie() {
    EnemyAI::OnDie();
    if (const Ref<Demo::ZombieHUD> hud = Demo::ZombieHUD::Instance()) {
        hud->WormKilled();
    }
}

REGISTER_CLASS(HealthBar);

void HealthBar::Describe(TypeBuilder<HealthBar>& type) {
    type.Field("PosX", &HealthBar::PosX);
    type.Field("PosY", &HealthBar::PosY);
    type.Field("HealthBarFull", &HealthBar::HealthBarFull);
    type.Field("HealthBarEmpty", &HealthBar::HealthBarEmpty);
    type.State("health", &HealthBar::health);
    type.Method("SetHealth", &HealthBar::SetHealth);
}

void HealthBar::OnAfterFrame() {
    constexpr float Width = 50.0f;
    constexpr float Height = 200.0f;
    constexpr float Sliver = 0.1f;
    constexpr float TopGap = 5.0f;  ///< pixels left empty at the top of a full bar, shrinking as it fills
    // PosX and PosY are shares of the screen, while the bar's size is fixed in pixels.
    const float x = PosX * static_cast<float>(Screen::Width());
    const float y = PosY * static_cast<float>(Screen::Height());
    const float share = health / 100.0f;
    DebugGui::Picture({x, y, Width, Height}, *HealthBarEmpty);
    const float gap = health > Sliver ? TopGap * Math::Clamp01(1.0f - share) : 0.0f;
    // The full picture covers the lower part of the empty one. At a health of 50 it starts 100
    // pixels down and is 97.5 tall; at 0 its height is 0, because the gap is left out there.
    DebugGui::Picture({x, y + Height * (1.0f - share), Width, Height * share - gap}, *HealthBarFull);
}

}  // namespace Game::Character::Extras

namespace Game::Character::Demo {

REGISTER_CLASS(ZombieSpawner);

void ZombieSpawner::Describe(TypeBuilder<ZombieSpawner>& type) {
    type.Field("ZombiePrefab", &ZombieSpawner::ZombiePrefab);
    type.Field("WormPrefab", &ZombieSpawner::WormPrefab);
    type.State("spawnHell", &ZombieSpawner::spawnHell);
    type.Method("SpawnZombieAt", &ZombieSpawner::SpawnZombieAt);
    type.Method("SpawnWormAt", &ZombieSpawner::SpawnWormAt);
    type.Method("SpawnZombie", &ZombieSpawner::SpawnZombie);
    type.Method("SpawnWorm", &ZombieSpawner::SpawnWorm);
    type.Method("SpawnHell", &ZombieSpawner::SpawnHell);
    type.Method("SpawnHellOnce", &ZombieSpawner::SpawnHellOnce);
}

void ZombieSpawner::SpawnZombieAt(Vector3 position) {
    Instantiate(*ZombiePrefab, position, Quaternion::Identity);
}

void ZombieSpawner::SpawnWormAt(Vector3 position) {
    Instantiate(*WormPrefab, position, Quaternion::Identity);
}

// Makes twenty monsters, ten of each kind, on every call. It neither reads nor sets spawnHell, so
// it can be repeated.
void ZombieSpawner::SpawnHell() {
    constexpr int Pairs = 10;
    for (int pair = 0; pair < Pairs; ++pair) {
        SpawnZombie();
        SpawnWorm();
    }
}

void ZombieSpawner::SpawnHellOnce() {
    // The exchange sets the flag and returns its old value in one step, so the second and later
    // calls do nothing.
    if (!std::exchange(spawnHell, true)) {
        SpawnHell();
    }
}

REGISTER_CLASS(ZombieHUD);

void ZombieHUD::Describe(TypeBuilder<ZombieHUD>& type) {
    type.Field("HUD", &ZombieHUD::HUD);
    type.Field("Position", &ZombieHUD::Position);
    type.Field("Size", &ZombieHUD::Size);
    type.Field("Pos2", &ZombieHUD::Pos2);
    type.Field("Size2", &ZombieHUD::Size2);
    type.Field("Text", &ZombieHUD::Text);
    type.State("zombies", &ZombieHUD::zombies);
    type.State("worms", &ZombieHUD::worms);
    type.Method("ZombieKilled", &ZombieHUD::ZombieKilled);
    type.Method("WormKilled", &ZombieHUD::WormKilled);
}

void ZombieHUD::OnCreate() {
    instance = this;
    // A label assigned in the scene is kept; the one on this object is just the fallback.
    if (!Text) {
        Text = Find<Label>();
    }
}

void ZombieHUD::OnAfterFrame() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // Position and Size are shares of the screen, so the area follows a change of resolution.
    const Rect area{Position.x * width, Position.y * height, Size.x * width, Size.y * height};
    // Scaled to fit: the whole picture shows, centred in the area.
    const float scale =
        std::min(area.width / static_cast<float>(HUD->Width()), area.height / static_cast<float>(HUD->Height()));
    // The smaller of the two ratios is used for both sides, which keeps the picture's proportions.
    // A 100 by 100 picture in an area of 200 by 100 has a scale of 1 and is moved 50 pixels to the
    // right.
    const Vector2 fitted{static_cast<float>(HUD->Width()) * scale, static_cast<float>(HUD->Height()) * scale};
    DebugGui::Picture(
        {area.x + (area.width - fitted.x) / 2.0f, area.y + (area.height - fitted.y) / 2.0f, fitted.x, fitted.y}, *HUD);
    // The text size is a share of the screen's height in whole pixels: 0.05 at a height of 1080
    // gives 54.
    Text->SetSize(std::floor(Size2 * height));
    Text->SetText(fmt::format("{}\n\n{}", worms, zombies));
}

}  // namespace Game::Character::Demo
