/*
 * Marks the performance check as done and confirmed and sets high quality, unless the profile says
 * that performance was already detected.
 */
#include "tools/drive/FirstRun.h"

#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/QualityManager.h"

namespace Drive {

void MarkFirstRunDone() {
    if (Game::BaseProfile::PerformanceDetected()) {
        return;
    }
    Game::BaseProfile::SetPerformanceDetected(true);
    Game::BaseProfile::StoreValue(true, "PPConfirmed");
    Game::QualityManager::ChangeQuality(Game::QualityLvls::High, false);
}

}  // namespace Drive
