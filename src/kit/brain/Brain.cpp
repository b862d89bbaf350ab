/*
 * Turns the class names in a brain asset into state and condition objects, and uses them to choose
 * an actor's current state. Awakening the brain component makes the objects, its start sends the
 * states out, and while it is unlocked its frames emit the state of a transition that fires. The
 * state component hears both events, files states by class name and announces the changes it
 * accepts. The two meet only through the actor's events, so neither needs a reference to the
 * other.
 */
#include "kit/brain/Brain.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

template <class Contract>
std::shared_ptr<Contract> MakeByName(const std::string& className) {
    std::shared_ptr<Contract> made;
    // The registry yields an untyped value, which the pointer type's own descriptor writes into
    // `made`. The contract passed to the lookup is what ties the name to the right kind of class.
    TypeOf<std::shared_ptr<Contract>>().Store(&made, Value::New(ClassRegistry::Get(className, &TypeOf<Contract>())));
    return made;
}

/// A brain and a transition describe their state with the same fields.
template <class Source>
std::shared_ptr<IState> MakeState(const std::string& className, const Source& source) {
    std::shared_ptr<IState> state = MakeByName<IState>(className);
    state->AnimationName = source._animationName;
    state->Speed = source._speed;
    state->Loop = source._loop;
    state->NormalizedTime = source._normalizedTime;
    return state;
}

// `typeid` on a reference to a polymorphic object gives the object's real class, so an `IdleState`
// seen as an `IState` is still named as `IdleState`.
std::string ClassNameOf(const IState& state) {
    return ShortTypeName(typeid(state));
}

}  // namespace

// The made objects, `_state` and `_conditions`, are not described, since `Init` derives them from
// the names.
void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("_stateRef", &Transition::_stateRef);
    type.Field("_animationName", &Transition::_animationName);
    type.Field("_speed", &Transition::_speed);
    type.Field("_loop", &Transition::_loop);
    type.Field("_normalizedTime", &Transition::_normalizedTime);
    type.Field("_conditionsRef", &Transition::_conditionsRef);
}

void Transition::Init() {
    _state = MakeState(_stateRef, *this);
    // Without this, a second `Init` would append the same conditions again.
    _conditions.clear();
    for (const std::string& className : _conditionsRef) {
        _conditions.push_back(MakeByName<IAIBase>(className));
    }
}

// Stops at the first condition that is false. An empty list counts as true, so a transition
// without conditions fires whenever it is tried.
bool Transition::Fires() const {
    return std::ranges::all_of(_conditions, &IAIBase::IsCondition);
}

REGISTER_CLASS(Brain);

void Brain::Describe(TypeBuilder<Brain>& type) {
    type.Field("_stateDefaultRef", &Brain::_stateDefaultRef);
    type.Field("_animationName", &Brain::_animationName);
    type.Field("_speed", &Brain::_speed);
    type.Field("_loop", &Brain::_loop);
    type.Field("_normalizedTime", &Brain::_normalizedTime);
    type.Field("_isTrigger", &Brain::_isTrigger);
    type.Field("_transitions", &Brain::_transitions);
}

void Brain::Init() {
    _stateDefault = MakeState(_stateDefaultRef, *this);
    _stateDefault->IsTrigger = _isTrigger;
    std::ranges::for_each(_transitions, &Transition::Init);
}

// Needs `Init` first, because it writes the trigger flag through each transition's state. Two
// transitions that name the same class hold separate state objects.
List<std::shared_ptr<IState>> Brain::GetListState() {
    List<std::shared_ptr<IState>> states;
    for (const Transition& transition : _transitions) {
        transition._state->IsTrigger = _isTrigger;
        states.AddUnique(transition._state);
    }
    return states;
}

REGISTER_CLASS(BrainComponent);

void BrainComponent::Describe(TypeBuilder<BrainComponent>& type) {
    type.Field("_brain", &BrainComponent::_brain);
    type.Field("_isLocked", &BrainComponent::_isLocked);
    type.Method("Lock", &BrainComponent::Lock);
}

// Making the states here has them ready when `OnStart` sends out the list.
void BrainComponent::AwakeComponent(IActor& owner) {
    BaseComponent::AwakeComponent(owner);
    _brain->Init();
}

void BrainComponent::OnFrame() {
    if (!_isLocked) {
        ExcuteTransitionState();
    }
}

// Does not stop at the first match. If the first and third transitions fire, both states are
// emitted in that order, and the third has the last word. The lock is checked by `OnFrame`, not
// here.
void BrainComponent::ExcuteTransitionState() {
    for (const Transition& transition : _brain->_transitions) {
        // A listener may create an actor, which renews the state; the copy keeps this one alive.
        if (const std::shared_ptr<IState> state = transition._state; transition.Fires()) {
            Events().OnBrainChangeState.Emit(state);
        }
    }
}

REGISTER_CLASS(StateComponent);

void StateComponent::Describe(TypeBuilder<StateComponent>& type) {
    type.Field("locked", &StateComponent::locked);
    // Shows the class name, or an empty text before the first change.
    type.Property("currentState",
                  [](const StateComponent& self) { return self.currentState ? ClassNameOf(*self.currentState) : ""; });
}

void StateComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnBrainAddState.Connect(this, &StateComponent::OnBrainAddState);
    owner.ActorAction().OnBrainChangeState.Connect(this, &StateComponent::OnBrainChangeState);
}

void StateComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnBrainAddState.DisconnectAll(this);
    owner.ActorAction().OnBrainChangeState.DisconnectAll(this);
}

void StateComponent::OnBrainAddState(const List<std::shared_ptr<IState>>& states) {
    for (const std::shared_ptr<IState>& state : states) {
        AddState(state);
    }
    // Sent once after the whole list, even when nothing new was added.
    Events().OnBrainAddStateComplete.Emit();
}

// Compares objects, not classes. This keeps a transition that goes on firing with the current
// state from announcing it again in each frame.
void StateComponent::OnBrainChangeState(const std::shared_ptr<IState>& state) {
    if (!IsCurrentState(state)) {
        ChangeState(state);
    }
}

// Ignores null, and leaves an already stored state of the same class in place.
void StateComponent::AddState(const std::shared_ptr<IState>& state) {
    if (state && !_dicState.Contains(ClassNameOf(*state))) {
        _dicState[ClassNameOf(*state)] = state;
    }
}

// The class name selects the stored object, which becomes current even if another object of that
// class was passed. Null, a lock or an unknown class changes nothing and emits nothing.
void StateComponent::ChangeState(const std::shared_ptr<IState>& state) {
    if (const std::shared_ptr<IState> stored = state && !locked ? GetState(ClassNameOf(*state)) : nullptr) {
        // Set before the event, so that a listener that reads the current state sees the new one.
        currentState = stored;
        Events().OnStateChanged.Emit(stored);
    }
}

std::shared_ptr<IState> StateComponent::GetState(const std::string& className) const {
    return _dicState.Contains(className) ? _dicState.At(className) : nullptr;
}

}  // namespace Pellum::Framework
