/*
 * Holds developers' test components that erase the profile, post messages, move objects, hurt an
 * entity or copy transforms. Several are driven by flags that `OnFrame` polls, and the same work
 * can often be called directly through the methods registered in `Describe`. Flags that stand for
 * a single request are cleared as they are read. The transform copier walks two trees side by
 * side, pairing children by name.
 */
#include "kit/tools/Testers.h"

#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/profile/BaseProfile.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/services/help/HelpfullAdsManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Tools {

REGISTER_CLASS(PreferenceWiper);

// The profile is erased as soon as the component starts, with no further request: its presence in
// a running scene is enough.
void PreferenceWiper::OnStart() {
    BaseProfile::ClearProfile();
}

REGISTER_CLASS(ClearPrefsButton);

void ClearPrefsButton::Describe(TypeBuilder<ClearPrefsButton>& type) {
    type.Method("Click", &ClearPrefsButton::Click);
}

void ClearPrefsButton::Click() {
    BaseProfile::ClearProfile();
}

REGISTER_CLASS(TestUI);

void TestUI::Describe(TypeBuilder<TestUI>& type) {
    type.Field("UIObject", &TestUI::UIObject);
    type.Field("UIObjectOnCanvas", &TestUI::UIObjectOnCanvas);
    type.Field("work", &TestUI::work);
    type.Field("rotate", &TestUI::rotate);
    type.Field("rotateCanvas", &TestUI::rotateCanvas);
    type.Field("timer", &TestUI::timer);
    type.Method("Work", &TestUI::Work);
    type.Method("Rotate", &TestUI::Rotate);
    type.Method("RotateCanvas", &TestUI::RotateCanvas);
}

void TestUI::OnFrame() {
    // Both turns are applied once a frame and are not scaled by time, so the spinning speed
    // follows the frame rate.
    constexpr float ObjectTurn = 15.0f;
    constexpr float CanvasTurn = 10.0f;
    // The timer also runs down while `work` is off, so switching it on after a pause posts at
    // once. The posting frame subtracts nothing: with frames of 0.25 s, four bring the timer from
    // 1 to 0 and the fifth posts.
    if (timer <= 0.0f && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = 1.0f;
    } else {
        timer -= Time::Delta();
    }
    if (rotate) {
        UIObject->Rotate(Vector3::Forward * ObjectTurn);
    }
    if (rotateCanvas) {
        UIObjectOnCanvas->Rotate(Vector3::Forward * CanvasTurn);
    }
}

REGISTER_CLASS(PlayerTesting);

void PlayerTesting::Describe(TypeBuilder<PlayerTesting>& type) {
    type.Field("rb", &PlayerTesting::rb);
    type.Field("target", &PlayerTesting::target);
    type.Field("speed", &PlayerTesting::speed);
    type.Field("isRb", &PlayerTesting::isRb);
}

// The direction is normalized first, so the step's length does not depend on the distance: at
// speed 2 and a delta of 0.02 s it is 0.04.
Vector3 PlayerTesting::Stride() const {
    return (target->Position() - GetTransform().Position()).Normalized() * speed * Time::Delta();
}

// `isRb` is tested here and, the other way round, in `OnPhysicsStep`, so only one of the two
// callbacks moves anything.
void PlayerTesting::OnFrame() {
    if (!isRb) {
        GetTransform().Move(Stride());
    }
}

void PlayerTesting::OnPhysicsStep() {
    if (isRb) {
        // The body is shifted through its transform, not by a force or a velocity.
        rb->GetTransform().Move(Stride());
    }
}

REGISTER_CLASS(TestsHelper);

void TestsHelper::Describe(TypeBuilder<TestsHelper>& type) {
    type.Field("CurrentHitEntity", &TestsHelper::CurrentHitEntity);
    type.Field("dmg", &TestsHelper::dmg);
    type.Field("damage", &TestsHelper::damage);
    type.Field("CanWakeUp", &TestsHelper::CanWakeUp);
    type.Field("ragdoll", &TestsHelper::ragdoll);
    type.Field("adsReset", &TestsHelper::adsReset);
    type.Method("SetDamage", &TestsHelper::SetDamage);
    type.Method("ChangeOnRagdoll", &TestsHelper::ChangeOnRagdoll);
    type.Method("HelpfulAds", &TestsHelper::HelpfulAds);
}

void TestsHelper::OnCreate() {
    // A scene without a hero leaves it unset, and each request then says what is missing.
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    // An entity chosen beforehand is kept. The hero fills only an empty field, and only at
    // creation.
    if (!CurrentHitEntity && interactions) {
        CurrentHitEntity = interactions->Player();
    }
}

// The flag is cleared before the work begins, so a request that throws is not repeated in the next
// frame. A throw also leaves the flags below it ticked, as they have not been read yet.
void TestsHelper::OnFrame() {
    // Each flag is a button: it does its work once and springs back.
    if (std::exchange(damage, false)) {
        SetDamage();
    }
    if (std::exchange(ragdoll, false)) {
        ChangeOnRagdoll();
    }
    if (std::exchange(adsReset, false)) {
        HelpfulAds();
    }
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) {
        throw Error("Don't have hit entity for set damage");
    }
    // Only the amount comes from a field; the damage type is a default one and both vectors are
    // zero.
    CurrentHitEntity->OnHit(Character::DamageType{}, nullptr, dmg, Vector3::Zero, Vector3::Zero);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) {
        throw Error("Don't have hit entity for change on ragdoll");
    }
    // The field accepts any hit entity, but the ragdoll call belongs to `Human`, so the cast
    // decides whether the request can be met.
    const Ref<Character::Human> human = CurrentHitEntity.As<Character::Human>();
    if (!human) {
        throw Error("Can't change on ragdoll");
    }
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    // The manager's own setting is overwritten, and nothing here puts the former length back.
    HelpfullAdsManager::Instance()->HelpTimerLength = 0.0f;
}

REGISTER_CLASS(TransformTweaker);

void TransformTweaker::Describe(TypeBuilder<TransformTweaker>& type) {
    type.Field("TargetTransform", &TransformTweaker::TargetTransform);
    type.Field("ChangeableTransform", &TransformTweaker::ChangeableTransform);
    type.Field("recursive", &TransformTweaker::recursive);
    type.Field("copyLocalValue", &TransformTweaker::copyLocalValue);
    type.Field("howDeep", &TransformTweaker::howDeep);
    type.Field("copyPosition", &TransformTweaker::copyPosition);
    type.Field("copyRotation", &TransformTweaker::copyRotation);
    type.Field("copyScale", &TransformTweaker::copyScale);
    type.Field("tweak", &TransformTweaker::tweak);
    type.Method("Tweak", &TransformTweaker::Tweak);
}

void TransformTweaker::OnFrame() {
    if (std::exchange(tweak, false)) {
        Tweak();
    }
}

// A missing transform or an empty choice is logged and changes nothing. The walk starts at depth
// 0, which stands for the two roots.
void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Error("Not set target transform or changable transform");
    } else if (!copyPosition && !copyRotation && !copyScale) {
        Log::Error("At least one option should be selected in 'what to copy'");
    } else {
        TweakingTransform(*TargetTransform, *ChangeableTransform, 0);
    }
}

void TransformTweaker::TweakingTransform(const Transform& source, Transform& target, int counterDepth) const {
    // The parent is copied before its children. In world space the order matters: moving the
    // parent afterwards would carry the children away from the places just set.
    CopyValues(source, target);
    // The depth is checked after the copy, so level `howDeep + 1` is still copied. With `howDeep`
    // 0 these are the roots and their direct children; with -1, the roots alone.
    if (!recursive || counterDepth > howDeep) {
        return;
    }
    for (const Ref<Transform>& child : source.Children()) {
        // A child without a namesake is skipped together with everything below it.
        if (const Ref<Transform> namesake = target.FindChild(child->GetObject().Name())) {
            TweakingTransform(*child, *namesake, counterDepth + 1);
        }
    }
}

void TransformTweaker::CopyValues(const Transform& source, Transform& target) const {
    if (copyPosition) {
        copyLocalValue ? target.SetLocalPosition(source.LocalPosition()) : target.SetPosition(source.Position());
    }
    if (copyRotation) {
        copyLocalValue ? target.SetLocalRotation(source.LocalRotation()) : target.SetRotation(source.Rotation());
    }
    // Scale is copied as a local value, whatever `copyLocalValue` says.
    if (copyScale) {
        target.SetLocalScale(source.LocalScale());
    }
}

}  // namespace Game::Tools
