/*
 * Activates the app with the social network as soon as the singleton is created, or from the
 * initialisation callback if the network is not ready yet.
 */
#include "game/services/small/SocialNetworkManager.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(SocialNetworkManager);

void SocialNetworkManager::OnCreate() {
    SingletonDontDestroy::OnCreate();
    if (Phone::Social().IsInitialised()) {
        Phone::Social().ActivateApp();
        return;
    }
    Phone::Social().GameShown.Connect(this, [](bool isShown) { Time::SetScale(isShown ? 1.0f : 0.0f); });
    Phone::Social().Initialise(*this, [] {
        // The callback does not say whether initialisation worked, so the state is asked again.
        if (Phone::Social().IsInitialised()) {
            Phone::Social().ActivateApp();
        } else {
            Log::Info("Failed to initialise the social network");
        }
    });
}

}  // namespace Game
