/*
 * Turns a boss's behaviour, loaded as states and port names, into linked states, and runs one of
 * them at a time. On enabling, the graph finds the state for each port name and stores it in the
 * transition, so that Update follows references and compares no names. Updating a state acts
 * first, then asks its decisions, and hands the next state back to the caller, which does the
 * switching.
 */
#include "game/mission/boss/mind/AIGraph.h"

#include "engine/base/Error.h"
#include "engine/reflection/Describe.h"

using namespace Engine;

namespace Game::Mission::Boss {

void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("decision", &Transition::decision);
    type.Field("truePortName", &Transition::truePortName);
    type.Field("falsePortName", &Transition::falsePortName);
}

void State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name);
    type.Field("actions", &State::actions);
    type.Field("transitions", &State::transitions);
}

// Goes through all the transitions without stopping at a match, since several may use the same
// port name, and one may use it for both answers.
void State::Connect(const std::string& portName, Ref<State> target) {
    for (Transition& transition : transitions) {
        if (transition.truePortName == portName) {
            transition.trueState = target;
        }
        if (transition.falsePortName == portName) {
            transition.falseState = target;
        }
    }
}

Ref<State> State::Update(StateController& controller) const {
    for (const Ref<Action>& action : actions) {
        action->Act(controller);
    }
    // The order counts: once a transition leads somewhere, the later decisions are not asked. One
    // that answers true with its true port unconnected passes on to the next, even if its false
    // port is connected.
    for (const Transition& transition : transitions) {
        if (const Ref<State> next =
                transition.decision->Decide(controller) ? transition.trueState : transition.falseState) {
            return next;
        }
    }
    return nullptr;
}

void AIGraph::Describe(TypeBuilder<AIGraph>& type) {
    type.Field("m_StartState", &AIGraph::m_StartState);
    type.Field("nodes", &AIGraph::nodes);
}
REGISTER_CLASS(AIGraph);

State& AIGraph::StateNamed(const std::string& name) const {
    const auto* found = nodes.FindIf([&](const std::shared_ptr<State>& state) { return state->name == name; });
    if (!found) {
        throw Error("the graph has no state \"{}\"", name);
    }
    return **found;
}

void AIGraph::OnEnable() {
    for (const std::shared_ptr<State>& state : nodes) {
        for (const Transition& transition : state->transitions) {
            for (const std::string& port : {transition.truePortName, transition.falsePortName}) {
                // An empty name marks a port left open on purpose; StateNamed would otherwise
                // search for it and throw.
                if (!port.empty()) {
                    state->Connect(port, StateNamed(port));
                }
            }
        }
    }
}

}  // namespace Game::Mission::Boss
