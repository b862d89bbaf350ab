#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class WidgetGroup;
}  // namespace Engine

namespace Game {

/// The address of the game's own page in the store.
std::string StorePageAddress();

/// Asks once for a rating in the store, a day after the first game.
class RateGamePanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RateGamePanel>& type);

    static constexpr const char* StringKey = "RateGamePanelShown";
    static constexpr const char* AndroidRatingURLPrefix = "market://details?id=";
    /// Placeholders: the game is in no other store yet.
    static constexpr const char* iOSRatingURLPrefix = "https://example.com/apps/";
    static constexpr const char* PCRatingURLPrefix = "https://example.com/games/";

    int hoursAfterWhichShowPanel = 24;
    Engine::Ref<Engine::WidgetGroup> canvasGroup;

    void ShowPanel(bool isShown);
    void OpenLink();
    void HidePanel();
    bool IsNotYetShown() const;
    bool IsItRightTime() const;
    void RememberThatPanelIsShown();

protected:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;

private:
    Engine::Routine ShowOnceThePopupsAreClosed();

    std::string link;
};

}  // namespace Game
