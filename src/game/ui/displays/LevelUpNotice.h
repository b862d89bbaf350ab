#pragma once

#include <optional>
#include <string>

#include "engine/base/Time.h"
#include "game/ui/displays/SituationNotice.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game::UI {

/// Tells the player of the level he has reached, in the middle of the HUD, until it has been on screen for a few
/// seconds of play. A level reached in a talk or behind a reward's window waits for them to go: the effect round the
/// hero and the jingle come at the moment itself, which a talk or a window may take from the player's eyes.
class LevelUpNotice final : public SituationNotice {
public:
    static void Describe(Engine::TypeBuilder<LevelUpNotice>& type);

    Engine::Ref<Engine::Label> Title;  ///< "LEVEL 2"
    Engine::Ref<Engine::Label> Line;   ///< how many upgrade points the levels told have brought
    float ReadSeconds = 4.0f;          ///< seconds of play on screen after which it has been seen

    /// The line under the title, for so many levels gained since the player last read the notice.
    static std::string PointsLine(int levelsGained);

    /// Shown only while the game runs: a window over it (a reward's, a pause) stops the game, and the card would stand
    /// behind the window.
    bool Holds() const override { return announcedLevel.has_value() && Engine::Time::Scale() > 0.0f; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnLevelChanged(int level);

    int knownLevel = 0;
    std::optional<int> announcedLevel;
    int levelsUnread = 0;       ///< levels gained since the notice was last read, each with its upgrade point
    float shownSeconds = 0.0f;  ///< of play, since the level now told first showed
};

}  // namespace Game::UI
