/*
 * Switches the cape off when enabled, then counts frames down and switches it on again.
 */
#include "game/combat/aiming/CloakResetter.h"

#include "engine/effects/Cape.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Weapons {

void CloakResetter::Describe(TypeBuilder<CloakResetter>& type) {
    type.Field("Cloth", &CloakResetter::Cloth);
    type.Field("Frames", &CloakResetter::Frames);
    type.Field("DebugLog", &CloakResetter::DebugLog);
}
REGISTER_CLASS(CloakResetter);

void CloakResetter::OnEnable() {
    if (!Cloth) {
        Cloth = Find<Cape>();
    }
    Cloth->SetEnabled(false);
    // At least 1, because a count of 0 means that the wait is over and would leave the cape off.
    framesToWait = std::max(Frames, 1);
}

void CloakResetter::OnFrame() {
    // With 2 frames the first call leaves 1 and returns, and the second reaches 0 and goes on;
    // later calls stop at the 0.
    if (framesToWait == 0 || --framesToWait > 0) {
        return;
    }
    Cloth->SetEnabled(true);
    if (DebugLog) {
        Log::Info("Cloak reseted");
    }
}

}  // namespace Game::Weapons
