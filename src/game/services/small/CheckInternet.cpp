/*
 * Swaps two scene objects according to whether the device reports the internet as reachable. The
 * query is made afresh on each call to ConnectInternet and its result is not kept.
 */
#include "game/services/small/CheckInternet.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(CheckInternet);

void CheckInternet::Describe(TypeBuilder<CheckInternet>& type) {
    type.Field("Another", &CheckInternet::Another);
    type.Field("Propertys", &CheckInternet::Propertys);
    type.Field("InternetConnectionPanel", &CheckInternet::InternetConnectionPanel);
    type.Method("ConnectInternet", &CheckInternet::ConnectInternet);
}

bool CheckInternet::CheckInternetConnection() {
    return !Phone::Device().IsInternetReachable();
}

void CheckInternet::ConnectInternet() {
    const bool isOffline = CheckInternetConnection();
    Another->SetActive(isOffline);
    Propertys->SetActive(!isOffline);
    if (isOffline) {
        // The panel is only raised here; a later call that finds a connection leaves it as it is.
        InternetConnectionPanel->SetActive(true);
    }
}

}  // namespace Game
