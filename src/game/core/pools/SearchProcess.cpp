/*
 * Init rejects a missing process before it sets isInit, so OnDestroy releases only a process that
 * Init accepted, even one whose Initialize threw.
 */
#include "game/core/pools/SearchProcess.h"

#include "engine/scene/Essentials.h"

namespace Game {

REGISTER_CLASS(SearchProcessing);

void SearchProcessing::Init() {
    constexpr float SearchSeconds = 0.3f;
    if (!process) {
        throw Engine::Error("a search needs a process");
    }
    isInit = true;
    process->Initialize();
    updateProcess = {[this] { process->Processing(); }, SearchSeconds};
}

void SearchProcessing::OnDestroy() {
    if (isInit) {
        process->Release();
    }
}

}  // namespace Game
