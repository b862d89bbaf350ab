#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class GameplayUtils {
public:
    static void Describe(Engine::TypeBuilder<GameplayUtils>& type);

    /// Whether time stands still, for whatever reason.
    static bool OnPause();

    /// Stops time and mutes the world's sounds; music and the interface go on. Pauses do not nest.
    static void PauseGame();

    /// Goes back to the time scale from before the pause.
    static void ResumeGame();

    /// Saves the screen, enlarged by a whole factor, as a PNG in the data folder.
    static void PerformScreenshot(int superSize = 0);

private:
    static inline float _currentTimeScale = 1.0f;
};

}  // namespace Game
