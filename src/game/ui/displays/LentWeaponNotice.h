#pragma once

#include <string>

#include "game/ui/displays/SituationNotice.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game::UI {

/// Tells the player, beside the button that shows his weapons, that the gun in the hero's hand is lent for a job and is
/// the only one he can hold till it is done: as it comes into his hand, which is otherwise silent, and again whenever
/// he has looked in his weapons for another, whose buttons then change nothing.
class LentWeaponNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<LentWeaponNotice>& type);

    Engine::Ref<Engine::Label> Text;
    Engine::Ref<Engine::SceneObject> Panel;  ///< the weapons
    float ShowSeconds = 6.0f;                ///< seconds of play on screen each time it is told
    std::string Wording = "<icon=lock> {}: lent for the job, and your only weapon till it is done";  ///< {} the gun

    static bool IsLent();
    bool Holds() const override { return secondsLeft > 0.0f; }

protected:
    void OnFrame() override;

private:
    bool wasLent = false;
    bool wasPanelOpen = false;
    float secondsLeft = 0.0f;
};

}  // namespace Game::UI
