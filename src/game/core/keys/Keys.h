#pragma once

// The names by which code finds content.

namespace Game::SceneKeys {
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Game = "Game";
inline constexpr const char* FirstLoading = "FirstLoading";
}  // namespace Game::SceneKeys

namespace Game::TagKeys {
inline constexpr const char* Building = "Building";
inline constexpr const char* Tree = "Tree";
inline constexpr const char* Terrain = "Terrain";
}  // namespace Game::TagKeys

namespace Game::LayerKeys {
inline constexpr const char* Building = "Building";
inline constexpr const char* Terrain = "Terrain";
inline constexpr const char* SimpleStaticObject = "SimpleStaticObject";
}  // namespace Game::LayerKeys

/// Animator parameters of the silk line.
namespace Game::AnimationParameterKeys {
inline constexpr const char* isSilking = "isSilking";
inline constexpr const char* isSilkDone = "isSilkDone";
}  // namespace Game::AnimationParameterKeys

/// Channels of the red-dot markers, carried by OnShowDotNotifi.
namespace Game::DotKeys {
inline constexpr const char* all = "all";
inline constexpr const char* quest = "quest";
inline constexpr const char* achievement = "achievement";
inline constexpr const char* spin = "spin";
inline constexpr const char* ranking = "ranking";
inline constexpr const char* shop = "shop";
}  // namespace Game::DotKeys

/// The engine's spawn pools for short effects. They are not pools of PoolManager.
namespace Game::PoolKeys {
inline constexpr const char* hit = "hit";
inline constexpr const char* FireEffect = "FireEffect";
}  // namespace Game::PoolKeys
