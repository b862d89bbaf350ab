#pragma once

#include "engine/scene/Layers.h"
#include "kit/actor/BaseComponent.h"

namespace Pellum::Framework {

/// What both finders share: the search for the nearest actor with a tag, and following that target's death.
/// The target's collider and its `Actor` must be on one object.
class TargetFinder : public BaseComponent, public IFinderComponent {
public:
    static void Describe(Engine::TypeBuilder<TargetFinder>& type);

    bool removeTargetWhenKilled = false;
    float radius = 0.0f;  ///< metres
    Engine::LayerMask layer = Engine::LayerMask::Everything;
    std::string tag;  ///< empty matches nothing
    bool autoFindTarget = false;
    int maxUpdateFindTarget = 0;  ///< frames between searches

    Engine::Ref<Framework::Actor> Target() const override { return target; }
    void StoreTarget(Engine::Ref<Framework::Actor> newTarget) override { target = newTarget; }
    float Radius() const override { return radius; }
    void SetRadius(float value) override { radius = value; }
    bool AutoFindTarget() const override { return autoFindTarget; }
    void SetAutoFindTarget(bool value) override { autoFindTarget = value; }

    void AwakeComponent(IActor& owner) override;

    /// When nobody qualifies, the target stays.
    virtual void OnFindTarget(bool force);
    void OnSetTarget(Engine::Ref<Framework::Actor> newTarget) { SetTarget(newTarget); }
    void SetTarget(Engine::Ref<Framework::Actor> newTarget);

protected:
    void Listen();

    /// Counts one frame, and answers whether the countdown had run out before it.
    bool CountDown();
    void SearchWhenDue();

private:
    void OnDie(Engine::Ref<IActor> dead);

    Engine::Ref<Framework::Actor> target;
    int countUpdateFindTarget = 0;
};

/// Keeps its target until that dies or, if wanted, leaves the radius.
class FinderComponent final : public TargetFinder {
public:
    static void Describe(Engine::TypeBuilder<FinderComponent>& type);

    bool changeTargetWhenTooFar = false;

    Engine::LayerMask LayerMask() const { return layer; }
    void SetLayerMask(Engine::LayerMask mask) { layer = mask; }
    void AwakeComponent(IActor& owner) override;
    void OnFindTarget(bool force) override;

protected:
    void OnFrame() override;
};

/// Changes to whoever is nearest at each search.
class FinderNearestComponent final : public TargetFinder, public IListener {
public:
    static void Describe(Engine::TypeBuilder<FinderNearestComponent>& type);

    bool findWhenTargetNull = false;  ///< search by itself only while there is no target

    void OnAddListener(IActor&) override { Listen(); }
    void OnRemoveListener(IActor& owner) override;

protected:
    void OnFrame() override;
};

}  // namespace Pellum::Framework
