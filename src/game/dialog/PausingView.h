#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The base of a view that keeps the game paused while it is shown, whatever else resumes it meanwhile, and that
/// resumes only a game which it paused itself. A quest's reward opens while its closing dialog holds the pause, and
/// must go on holding the game once the dialog lets go.
class PausingView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PausingView>& type);

protected:
    void HoldPause();
    void ReleasePause();
    void OnFrame() override;

private:
    bool wantsPause = false;
    bool timeWasFreezed = false;  ///< the pause is this view's own
};

}  // namespace Game
