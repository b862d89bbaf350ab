#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class Label;
class Layout;
class Picture;
class Widget;
}  // namespace Engine

namespace Game::Items {
class GameItemPowerUp;
}

namespace Game::Shop {

/// The HUD's icon of one power-up, with its countdown.
class PowerUpTimeStatusItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PowerUpTimeStatusItem>& type);

    static constexpr float MaxTimeDiff = 4.0f;            ///< seconds by which the smooth count may be off
    static constexpr float DescriptionShowedTime = 3.0f;  ///< seconds

    Engine::Ref<Items::GameItemPowerUp> CurrentPowerUp;
    Engine::Ref<Engine::Picture> ShowedImage;
    Engine::Ref<Engine::Picture> Filler;  ///< fills up as the time is used
    Engine::Ref<Engine::Label> TimerText;
    bool ShowDescriptionOnClick = false;

    void Init(Engine::Ref<Items::GameItemPowerUp> powerUp);
    void ShowDescription() const;

protected:
    void OnFrame() override;

private:
    int WholeSecondsLeft() const;

    Engine::Ref<Engine::Widget> myRectTransform;  ///< where the description points
    float remainingTime = 0.0f;                   ///< counted smoothly
    int lastRemMin = -1;                          ///< the minutes shown, or -1 while seconds are
    int lastRemSec = -1;                          ///< the seconds shown, or -1 while minutes are
};

/// The HUD's row of the power-ups that are switched on. It is unseen while there are none.
class PowerUpTimeStatusPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PowerUpTimeStatusPanel>& type);

    static constexpr float CheckActualPowerUpPeriod = 2.0f;  ///< seconds

    Engine::Ref<Engine::Transform> ContentContainer;
    Engine::Ref<PowerUpTimeStatusItem> StatusItemPrefab;  ///< a template, which is pooled
    Engine::Ref<Engine::Widget> RatioFitter;              ///< gets one height of width for each icon
    Engine::Ref<Engine::Layout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;  ///< heights of width beyond the icons'
    int MaxShowedItemsCount = 0;         ///< 0 for no limit
    int MinRemainingDurationToShow = 0;  ///< seconds left from which a power-up is shown; 0 for always

protected:
    void OnCreate() override;
    void OnEnable() override { CheckActualPowerUp(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void CheckActualPowerUp();
    void FillContent();
    void FitToIcons();
    float AspectRatio() const;

    Engine::OrderedMap<Engine::Ref<Items::GameItemPowerUp>, Engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdateProc{[this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod};
    Engine::Ref<Engine::Picture> image;  ///< the row's own background
    float lastAspectRatio = 0.0f;        ///< the fitter's width in heights, as last set
};

}  // namespace Game::Shop
