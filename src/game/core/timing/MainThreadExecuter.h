#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/Component.h"

namespace Game {

/// A queue through which outside services hand work to the game. It survives scene changes.
class MainThreadExecuter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MainThreadExecuter>& type);

    using Runnable = std::function<void()>;

    /// None until a scene has brought one.
    static Engine::Ref<MainThreadExecuter> Instance() { return instance; }

    int RunsPerFrame = 5;  ///< the most callbacks run in one frame

    /// Queues a callback for a later frame; any thread may call it. Callbacks run in the order of posting.
    void Run(Runnable runnable);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool TakeOldest(Runnable& runnable);

    static inline Engine::Ref<MainThreadExecuter> instance;

    std::mutex queueLock;
    std::deque<Runnable> runnables;
};

}  // namespace Game
