#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The base of a view that keeps the game paused while it is shown, whatever else resumes it meanwhile, and that
/// resumes only a game which it paused itself. A quest's reward opens while its closing dialog holds the pause, and
/// must go on holding the game once the dialog lets go. A view that lets go of its own pause while another still
/// holds the game hands the pause over, rather than let play run for a frame between them: a dialog that opens over
/// the map hides the map, and the map comes back as the dialog ends.
class PausingView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PausingView>& type);

protected:
    void HoldPause();
    void ReleasePause();
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Another view, live and active, that wants the game paused; none when there is none.
    Engine::Ref<PausingView> OtherHolder() const;

    bool wantsPause = false;
    bool timeWasFreezed = false;  ///< the pause is this view's own
};

}  // namespace Game
