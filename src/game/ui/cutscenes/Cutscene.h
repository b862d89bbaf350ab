#pragma once

#include "engine/scene/Component.h"

namespace Game::GlobalComponent {

class CutsceneManager;

/// The base of a cutscene's steps: a camera shot, a walk, a fade.
class Cutscene : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Cutscene>& type);

    std::string Name;
    bool IsMainAction = false;  ///< its end also ends a frame that has `EndMainAction`
    bool IsPlaying = false;

    virtual void Init(Engine::Ref<CutsceneManager> manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }

    /// A step that ends by itself passes true, which tells the manager.
    virtual void EndScene(bool isCheck);

protected:
    Engine::Ref<CutsceneManager> mainManager;
};

}  // namespace Game::GlobalComponent
