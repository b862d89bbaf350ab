#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Game::GlobalComponent {

class Cutscene;

/// Steps that start together.
struct Frame {
    static void Describe(Engine::TypeBuilder<Frame>& type);

    std::string Name;
    Engine::List<Engine::Ref<Cutscene>> Scenes;  ///< in the order in which they start
    float Time = 10.0f;                          ///< seconds after which the whole cutscene is given up
    bool EndMainAction = false;                  ///< it ends with its main step, rather than with the last
};

/// Plays one scripted moment, frame after frame, with the cutscene panel in place of the HUD.
class CutsceneManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CutsceneManager>& type);

    using Callback = std::function<void()>;

    Engine::List<Frame> Scenes;

    /// Plays from the first frame. `forced` is called in place of `ended` when time runs out or the hero dies.
    void Init(Callback ended, Callback forced);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }

    /// Gives up. The forced callback is called even when nothing is playing.
    void StopAllFrame();

    /// A step has ended by itself.
    void CheckFrame(Engine::Ref<Cutscene> step);

protected:
    void OnFrame() override;

private:
    void StartFrame();
    void StopFrame();
    void StopScene();

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    float timer = 0.0f;
};

}  // namespace Game::GlobalComponent
