/*
 * Coroutines that wait and then call an action; they take it by value, so that it lives in the
 * routine until the wait ends.
 */
#include "game/core/utilities/Utilss.h"

using namespace Engine;

namespace Game::Utilss {

Routine delayCoroutine(Action action, float delay) {
    co_await Seconds(delay);
    action();
}

Routine delayCoroutineRealtime(Action action, float delay) {
    co_await RealSeconds(delay);
    action();
}

Routine delayCoroutineOneSecond(Action action) {
    return delayCoroutine(std::move(action), 1.0f);
}

Routine endFrameCoroutine(Action action) {
    co_await EndOfFrame();
    action();
}

}  // namespace Game::Utilss
