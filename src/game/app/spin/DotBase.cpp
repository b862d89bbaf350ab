/*
 * Switches a dot object on or off when the hub sends a key. The base class listens while it is
 * enabled and leaves the verdict to Check; DotSpin answers for its own key, from the saved
 * free-spin flag.
 */
#include "game/app/spin/DotBase.h"

#include "engine/scene/Essentials.h"
#include "game/core/events/HubEvents.h"
#include "game/core/saved/DataManager.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(DotBase);

void DotBase::Describe(TypeBuilder<DotBase>& type) {
    type.Field("objDot", &DotBase::objDot);
}

void DotBase::OnEnable() {
    Server::Get<Game::OnShowDotNotifi>().AddListener(this, &DotBase::OnShowDotNotifi);
}

void DotBase::OnDisable() {
    Server::Get<Game::OnShowDotNotifi>().RemoveListener(this, &DotBase::OnShowDotNotifi);
}

void DotBase::OnShowDotNotifi(const std::string& key) {
    if (const int verdict = Check(key); verdict == ShowDot || verdict == HideDot) {
        objDot->SetActive(verdict == ShowDot);
    }
}

REGISTER_CLASS(DotSpin);

void DotSpin::OnEnable() {
    DotBase::OnEnable();
    // A key sent while this was disabled went unheard, so ask once now.
    OnShowDotNotifi(Name);
}

int DotSpin::Check(const std::string& name) const {
    if (name != Name) {
        return Leave;
    }
    return DataManager::Instance()->GameInfoPrefs().isFreeSpin ? ShowDot : HideDot;
}

}  // namespace Game
