#pragma once

namespace Game {

/// The settings that a new game keeps. A member's name is its key in the profile store.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

}  // namespace Game
