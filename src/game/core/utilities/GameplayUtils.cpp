/*
 * Pauses and resumes the game through the engine's global time scale, and saves screenshots. Being
 * paused is not a flag but a time scale of 0, so a stop made elsewhere counts too. The one piece
 * of state kept here is the scale that ResumeGame puts back.
 */
#include "game/core/utilities/GameplayUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataFolder.h"
#include "game/core/sound/SoundManager.h"

using namespace Engine;

namespace Game {

void GameplayUtils::Describe(TypeBuilder<GameplayUtils>& type) {
    type.Property("OnPause", &OnPause);
    type.Method("PauseGame", &PauseGame);
    type.Method("ResumeGame", &ResumeGame);
    type.Method("PerformScreenshot", &PerformScreenshot);
}
REGISTER_CLASS(GameplayUtils);

bool GameplayUtils::OnPause() {
    return Time::Scale() == 0.0f;
}

void GameplayUtils::PauseGame() {
    // A second pause would otherwise store 0 as the scale to return to, and ResumeGame would leave
    // time standing.
    if (!OnPause()) {
        _currentTimeScale = Time::Scale();
    }
    Time::SetScale(0.0f);
    SoundManager::instance()->SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::instance()->SetGameSoundMuted(false);
    Time::SetScale(_currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize) {
    const std::string name =
        fmt::format("screen-{}x{}-{}.png", Screen::Width(), Screen::Height(), WallClock::Now().Format("yyMMdd-hhmmss"));
    const std::filesystem::path file = DataFolder::Path() / name;
    // Factors below 1 count as 1, so the default of 0 saves the screen at its own size.
    SystemOf<Graphics>().Screenshot(std::max(superSize, 1)).SavePng(file);
    Log::Info("Screenshot saved to location: {}", file.string());
}

}  // namespace Game
