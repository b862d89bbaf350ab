#pragma once

/// Landmarks for `TypeBuilder::Priority`. Lower goes first, in creation and in every hook; equals go in hierarchy
/// order.
namespace Engine::Priority {

constexpr int EngineParts = -1000;  ///< bodies, colliders, animators, widgets: ready before any game code runs
constexpr int Managers = -500;      ///< what other components ask for while they are created
constexpr int Early = -100;
constexpr int Default = 0;
constexpr int Late = 100;

}  // namespace Engine::Priority
