#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/scene/DataAsset.h"

namespace Game::Mission::Boss {

class State;
class StateController;

/// Something that a boss does in every frame of a state.
class Action : public Engine::DataAsset {
public:
    virtual void Act(StateController& controller) const = 0;
};

/// A question that chooses his next state.
class Decision : public Engine::DataAsset {
public:
    virtual bool Decide(StateController& controller) const = 0;
};

/// Leads through one of two ports of its state. A port without a connection lets the next transition be tried.
struct Transition {
    static void Describe(Engine::TypeBuilder<Transition>& type);

    Engine::Ref<Decision> decision;
    std::string truePortName;
    std::string falsePortName;

    Engine::Ref<State> trueState;  ///< what the ports are connected to
    Engine::Ref<State> falseState;
};

class State final : public Engine::Object {
public:
    static void Describe(Engine::TypeBuilder<State>& type);

    std::string name;
    Engine::List<Engine::Ref<Action>> actions;
    Engine::List<Transition> transitions;

    /// None removes the connection.
    void Connect(const std::string& portName, Engine::Ref<State> target);

    /// Runs the actions. Answers where the first transition that leads anywhere leads, or none.
    Engine::Ref<State> Update(StateController& controller) const;
};

/// A boss's behaviour. As it loads, every port is connected to the state of the same name:
///
///     {"name": "Chase", "actions": ["#Chase"], "transitions": [{"decision": "#IsNear", "truePortName": "Smash"}]}
class AIGraph final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<AIGraph>& type);

    std::string m_StartState;
    Engine::List<std::shared_ptr<State>> nodes;

    /// Throws for an unknown name.
    State& StateNamed(const std::string& name) const;

protected:
    void OnEnable() override;
};

}  // namespace Game::Mission::Boss
