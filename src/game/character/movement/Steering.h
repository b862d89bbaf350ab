#pragma once

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Transform.h"
#include "game/input/InputFilter.h"

namespace Game::Character {

/// The level direction in which to walk along the agent's path, with its corners rounded by the filter.
inline Engine::Vector3 SteerAlongPath(Engine::NavigationAgent& agent, Inputs::InputFilter& filter) {
    filter.AddSample((agent.SteeringTarget() - agent.GetTransform().Position()).Normalized().XZ());
    return Engine::Vector3{filter.GetValue().x, 0.0f, filter.GetValue().y}.Normalized();
}

}  // namespace Game::Character
