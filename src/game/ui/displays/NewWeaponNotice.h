#pragma once

#include <optional>
#include <string>

#include "game/ui/displays/SituationNotice.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Game::UI {

/// Tells the player, beside the button that shows his weapons, of a weapon that went into a slot without being drawn
/// (bought, won or a gift), until he has opened his weapons, holds it or has had time to read it: a line in the feed is
/// soon gone, and one that stayed would cover the game for as long as he leaves the weapon where it is.
class NewWeaponNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<NewWeaponNotice>& type);

    Engine::Ref<Engine::Label> Text;
    Engine::Ref<Engine::SceneObject> Panel;  ///< the weapons; once it has been open, the weapon is known
    Engine::Ref<Engine::Widget> Above;       ///< a notice in the same place, which this one steps below while it shows
    float Spacing = 8.0f;                    ///< pixels between the two
    float ReadSeconds = 10.0f;               ///< seconds of play on screen after which it has been read

    static const std::string& Announced();
    /// Not while a lent gun is the only weapon that the hero may hold: the news waits till it has gone back.
    bool Holds() const override;

protected:
    void OnFrame() override;

private:
    static bool IsInTheHand(int weaponItemId);
    bool IsRead();
    void StepBelowAbove();

    std::optional<Engine::Vector2> ownPosition;  ///< where it stands alone
    std::string countedFor;                      ///< the news that is being read
    float shownSeconds = 0.0f;                   ///< of play, since it first showed
};

}  // namespace Game::UI
