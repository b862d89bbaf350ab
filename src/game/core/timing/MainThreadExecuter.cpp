/*
 * Drains a locked queue of callbacks from the frame hook. The lock is held only while adding or
 * taking one, so a callback may itself call Run without deadlock.
 */
#include "game/core/timing/MainThreadExecuter.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void MainThreadExecuter::Describe(TypeBuilder<MainThreadExecuter>& type) {
    type.Priority(Priority::Managers);
    type.Field("RunsPerFrame", &MainThreadExecuter::RunsPerFrame);
}
REGISTER_CLASS(MainThreadExecuter);

void MainThreadExecuter::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAlive();
}

void MainThreadExecuter::Run(Runnable runnable) {
    const std::scoped_lock lock(queueLock);
    runnables.push_back(std::move(runnable));
}

void MainThreadExecuter::OnFrame() {
    Runnable runnable;
    // The limit is tested before taking, so no callback leaves the queue without being run. With
    // 12 waiting and a limit of 5, frames run 5, 5 and 2.
    for (int run = 0; run < RunsPerFrame && TakeOldest(runnable); ++run) {
        runnable();
    }
}

bool MainThreadExecuter::TakeOldest(Runnable& runnable) {
    const std::scoped_lock lock(queueLock);
    if (runnables.empty()) {
        return false;
    }
    runnable = std::move(runnables.front());
    runnables.pop_front();
    return true;
}

}  // namespace Game
