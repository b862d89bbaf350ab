#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/DataAsset.h"
#include "kit/actor/BaseComponent.h"
#include "kit/brain/States.h"

namespace Pellum::Framework {

/// A state, and the conditions under which to change to it.
struct Transition {
    static void Describe(Engine::TypeBuilder<Transition>& type);

    std::string _stateRef;  ///< a class's name, as is each condition
    std::string _animationName;
    float _speed = 1.0f;
    bool _loop = false;
    float _normalizedTime = 0.0f;
    Engine::List<std::string> _conditionsRef;

    std::shared_ptr<IState> _state;
    Engine::List<std::shared_ptr<IAIBase>> _conditions;

    /// Makes the state and the conditions anew. Throws for a name that is no class of the right kind.
    void Init();
    bool Fires() const;
};

class Brain final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Brain>& type);

    // The default state is made, but never used.
    std::string _stateDefaultRef = "StateDefault";
    std::string _animationName;
    float _speed = 1.0f;
    bool _loop = false;
    float _normalizedTime = 0.0f;
    bool _isTrigger = false;  ///< for every state
    Engine::List<Transition> _transitions;

    void Init();
    Engine::List<std::shared_ptr<IState>> GetListState();

private:
    std::shared_ptr<IState> _stateDefault;
};

/// Tries a brain's transitions in every frame; the last that fires decides. It is locked until the game unlocks it.
/// Each actor's creation renews a shared brain's states, so the earlier actors change state in every frame.
class BrainComponent final : public BaseComponent, public IBrainComponent {
public:
    static void Describe(Engine::TypeBuilder<BrainComponent>& type);

    Engine::Ref<Brain> _brain;

    bool IsLocked() const { return _isLocked; }
    void Lock(bool locked) { _isLocked = locked; }
    void AwakeComponent(IActor& owner) override;
    void ExcuteTransitionState();

protected:
    void OnStart() override { Events().OnBrainAddState.Emit(_brain->GetListState()); }
    void OnFrame() override;

private:
    bool _isLocked = true;
};

/// Keeps the first state of each class that it is given, and announces every change.
class StateComponent final : public BaseComponent, public IStateComponent, public IListener {
public:
    static void Describe(Engine::TypeBuilder<StateComponent>& type);

    using IStateComponent::ChangeState;
    using IStateComponent::IsCurrentState;

    bool IsLocked() const { return locked; }
    void Lock(bool value) override { locked = value; }
    void AddState(const std::shared_ptr<IState>& state) override;
    void ChangeState(const std::shared_ptr<IState>& state) override;
    bool IsCurrentState(const std::shared_ptr<IState>& state) const override { return state == currentState; }
    std::shared_ptr<IState> GetState(const std::string& className) const override;

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void OnBrainAddState(const Engine::List<std::shared_ptr<IState>>& states);
    void OnBrainChangeState(const std::shared_ptr<IState>& state);

    bool locked = false;
    Engine::OrderedMap<std::string, std::shared_ptr<IState>> _dicState;
    std::shared_ptr<IState> currentState;
};

}  // namespace Pellum::Framework
