#pragma once

#include <string>

#include "game/ui/displays/SituationNotice.h"

namespace Engine {
class Label;
}

namespace Game::UI {

/// Tells the player what a gift put among his weapons, beside the button that shows them, until he has opened them:
/// a gift goes into a slot without being drawn, and a line in the feed is soon gone.
class GiftNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<GiftNotice>& type);

    Engine::Ref<Engine::Label> Text;
    Engine::Ref<Engine::SceneObject> Panel;  ///< the weapons; once it has been open, the gift is known

    /// Also before the notice's scene has started.
    static void Announce(std::string text) { announced = std::move(text); }
    static const std::string& Announced() { return announced; }

    bool Holds() const override { return !announced.empty(); }

protected:
    void OnFrame() override;

private:
    static inline std::string announced;
};

}  // namespace Game::UI
