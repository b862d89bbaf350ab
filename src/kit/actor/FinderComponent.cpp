/*
 * Finds the nearest tagged actor in a sphere and keeps it as the target. Requests come through the
 * actor's events or from a frame countdown, and both lead to the virtual `OnFindTarget`, where one
 * finder holds on to its target and the other searches afresh. A found target passes through
 * `SetTarget`, which follows its death and announces the change.
 */
#include "kit/actor/FinderComponent.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "kit/actor/Actor.h"

using namespace Engine;

namespace Pellum::Framework {

void TargetFinder::Describe(TypeBuilder<TargetFinder>& type) {
    type.Field("target", &TargetFinder::target);
    type.Field("removeTargetWhenKilled", &TargetFinder::removeTargetWhenKilled);
    type.Field("radius", &TargetFinder::radius);
    type.Field("layer", &TargetFinder::layer);
    type.Field("tag", &TargetFinder::tag);
    type.Field("autoFindTarget", &TargetFinder::autoFindTarget);
    type.Field("maxUpdateFindTarget", &TargetFinder::maxUpdateFindTarget);
    type.Method("OnFindTarget", &TargetFinder::OnFindTarget);
}

void TargetFinder::AwakeComponent(IActor& owner) {
    BaseComponent::AwakeComponent(owner);
    countUpdateFindTarget = maxUpdateFindTarget;
}

void TargetFinder::Listen() {
    Events().OnFindTarget.Connect(this, &TargetFinder::OnFindTarget);
    Events().OnSetTarget.Connect(this, &TargetFinder::OnSetTarget);
}

void TargetFinder::OnFindTarget(bool) {
    const Vector3 position = GetTransform().Position();
    List<Ref<Collider>> candidates = Physics::OverlapSphere(position, radius, layer);
    // Whatever survives this has the tag and an `Actor`, so the `Find` on the winner below gives a
    // target.
    candidates.RemoveIf([this](const Ref<Collider>& each) {
        return tag.empty() || !each->GetObject().HasTag(tag) || !each->Find<Framework::Actor>();
    });
    // Squared distances sort in the same order as real ones and spare a square root.
    const auto nearest = std::ranges::min_element(candidates, {}, [&](const Ref<Collider>& each) {
        return (each->GetTransform().Position() - position).LengthSquared();
    });
    if (nearest != candidates.end()) {
        SetTarget((*nearest)->Find<Framework::Actor>());
    }
}

void TargetFinder::SetTarget(Ref<Framework::Actor> newTarget) {
    target = newTarget;
    if (target) {
        // A former target is not disconnected when a new one replaces it, which is why `OnDie`
        // compares the dead actor with the current target.
        target->ActorAction().OnDie.ConnectOnce(this, &TargetFinder::OnDie);
    }
    Events().OnTargetChanged.Emit();
}

void TargetFinder::OnDie(Ref<IActor> dead) {
    if (removeTargetWhenKilled && dead == target) {
        target = nullptr;
    }
}

bool TargetFinder::CountDown() {
    // Tested before counting: from 2 the calls go 2, 1, 0 and answer false, and the fourth finds
    // -1 and answers true. It then stays at -1 until `SearchWhenDue` resets it.
    const bool hasRunOut = countUpdateFindTarget < 0;
    countUpdateFindTarget -= hasRunOut ? 0 : 1;
    return hasRunOut;
}

void TargetFinder::SearchWhenDue() {
    if (CountDown()) {
        OnFindTarget(false);
        countUpdateFindTarget = maxUpdateFindTarget;
    }
}

REGISTER_CLASS(FinderComponent);

void FinderComponent::Describe(TypeBuilder<FinderComponent>& type) {
    type.Inherits<TargetFinder>();
    type.Field("changeTargetWhenTooFar", &FinderComponent::changeTargetWhenTooFar);
}

void FinderComponent::AwakeComponent(IActor& owner) {
    TargetFinder::AwakeComponent(owner);
    // Must follow the base call, which stores the actor that `Events()` dereferences.
    Listen();
}

void FinderComponent::OnFindTarget(bool force) {
    if (force || !Target()) {
        TargetFinder::OnFindTarget(force);
    }
}

void FinderComponent::OnFrame() {
    if (!autoFindTarget) {
        return;
    }
    if (!Target()) {
        // While a target is held the countdown is not reset, so once it has run out the distance
        // is tested on each frame. Dropping the target leaves it run out, and the next frame
        // searches at once.
        SearchWhenDue();
    } else if (changeTargetWhenTooFar && CountDown() &&
               Vector3::Distance(Actor()->Trans().Position(), Target()->Trans().Position()) > radius) {
        SetTarget(nullptr);
    }
}

REGISTER_CLASS(FinderNearestComponent);

void FinderNearestComponent::Describe(TypeBuilder<FinderNearestComponent>& type) {
    type.Inherits<TargetFinder>();
    type.Field("findWhenTargetNull", &FinderNearestComponent::findWhenTargetNull);
}

void FinderNearestComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnFindTarget.DisconnectAll(this);
    owner.ActorAction().OnSetTarget.DisconnectAll(this);
}

void FinderNearestComponent::OnFrame() {
    // With `findWhenTargetNull` set, a held target also pauses the countdown, which resumes where
    // it stood.
    if (autoFindTarget && !(findWhenTargetNull && Target())) {
        SearchWhenDue();
    }
}

}  // namespace Pellum::Framework
