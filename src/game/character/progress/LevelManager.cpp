#include "game/character/progress/LevelManager.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/character/QuestLinks.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(LevelManager);

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    // After the wallet, and before the hero.
    type.Priority(Priority::Managers + 1);
    type.Field("ExpForFirstLevel", &LevelManager::ExpForFirstLevel);
    type.Field("PercenOfExpForNextLevel", &LevelManager::PercenOfExpForNextLevel);
    type.Field("OnLevelUpAction", &LevelManager::OnLevelUpAction);
    type.State("ExpForNextLevel", &LevelManager::ExpForNextLevel);
    type.Method("AddExperience", &LevelManager::AddExperience);
}

void LevelManager::OnCreate() {
    instance = this;
    UpdateThreshold();
}

void LevelManager::AddExperience(int amount, bool useVipBonus) {
    // Grouped, so that the wallet writes it at once: a kill pays far less than the save step, and what is left over
    // after a level-up is a fall, which the save step never writes.
    Preferences::Group([&] {
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Experience, amount, useVipBonus);
        while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
            // The experience is settled first, because those who hear of the level-up may add more.
            const int excess = PlayerInfoManager::Experience() - ExpForNextLevel;
            const int nextLevel = std::min(PlayerInfoManager::Level() + 1, PlayerInfoManager::LevelMaxValue);
            ExpForNextLevel = CalculateExpForLvl(nextLevel, ExpForFirstLevel);
            PlayerInfoManager::SetExperience(excess);
            LevelUp();
        }
    });
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    QuestLinks::LevelReached(PlayerInfoManager::Level());
    OnLevelUpAction.Emit();
    if (Managers::GameManager::ShowDebugs) {
        Log::Info("new lvl: {}", PlayerInfoManager::Level());
    }
}

int LevelManager::CalculateExpForLvl(int level, int base) const {
    int threshold = base;
    for (int step = 0; step < level; ++step) {
        const auto previous = static_cast<float>(threshold);
        threshold = Math::TruncateToInt(previous + PercenOfExpForNextLevel * previous);
    }
    return threshold;
}

void LevelManager::UpdateThreshold() {
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

}  // namespace Game::Character
