#include "game/app/Manager.h"

#include "engine/scene/Essentials.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

void Manager::Describe(TypeBuilder<Manager>& type) {
    type.State("isShowDailyRewardOneTime", &Manager::isShowDailyRewardOneTime);
    type.Method("ChangeTimeScale", &Manager::ChangeTimeScale);
}
REGISTER_CLASS(Manager);

void Manager::ChangeTimeScale(bool isPause) {
    Time::SetScale(isPause ? 0.0f : 1.0f);
}

void Manager::OnPause(bool isPaused) {
    if (!isPaused && IsInstance()) {
        DataManager::Instance()->GameInfoPrefs().CountTimeOpenApp();
    }
}

}  // namespace Game
