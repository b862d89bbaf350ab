#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Button;
class Label;
class Picture;
}  // namespace Engine

namespace Game::Items {
class GameItemProperty;
}

namespace Game::MiniMap2 {
class MarkForProperty;
}

namespace Game::Shop {
class ShopInfoRequirementPanel;
}

namespace Game {

class DataMaster;
class DateMaster;

/// The panel of a property: buying it, collecting its income once a period, and teleporting there. Periods run on the
/// server's clock, and income does not pile up.
class InteractivePanelContainer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InteractivePanelContainer>& type);

    static constexpr const char* OpenParameter = "OpenPanelState";
    static constexpr const char* CloseParameter = "ClosePanelState";

    /// A teleport waits for its fade; see `BlackScreenShow`.
    static inline bool TeleportState = false;

    Engine::Ref<Engine::Label> Income;
    Engine::Ref<Engine::Label> Price;
    Engine::Ref<Engine::Label> Period;
    Engine::Ref<Engine::Label> Description;
    Engine::Ref<Engine::Label> NameProperty;
    Engine::Ref<Engine::Label> Remaining;                    ///< the countdown
    Engine::Ref<MiniMap2::MarkForProperty> CurrentProperty;  ///< none while it is closed
    Engine::Ref<Engine::SceneObject> PricePanel;             ///< shown until it is bought
    Engine::Ref<Engine::SceneObject> CheckedButton;          ///< collects
    Engine::Ref<Engine::Button> TeleportButton;
    Engine::Ref<Engine::Animator> InteractivePanelAnimator;
    Engine::Ref<Engine::SceneObject> WaitingPanel;  ///< shown until the server has told the time
    Engine::Ref<Engine::Picture> ImageOfProperty;
    Engine::Ref<Shop::ShopInfoRequirementPanel> RequirementPanel;
    Engine::Ref<Engine::Picture> PriceIcon;
    Engine::Ref<Engine::SceneObject> DontHaveMoneyPanel;

    void SetValues(Engine::Ref<Items::GameItemProperty> item, Engine::Ref<Engine::SceneObject> markObject);

    /// Brings the countdown and the buttons up to date.
    void CheckedTimeStatus();

    // The buttons. Without a connection, buying and collecting only close the panel.
    void Buy();
    void SetMoney();
    void Teleport();
    void SetDefaultValue();

    /// Closes the panel if it is open.
    void CheckSetTrigger();

    /// Closes the panel and answers true when there is no connection.
    bool CheckInternet();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowTexts(const Items::GameItemProperty& item);
    void BeginPeriod();
    /// Shows or hides the line of the countdown, the label and what frames it.
    void ShowCountdown(bool isShown);
    /// Stores the server's time now as the start of a period, or asks for it when it is not known yet.
    void StampPeriod();

    bool _collectStatus = false;  ///< collected in this showing
    bool isStampMissing = false;  ///< owned, and no stamp has been seen or asked for since the panel opened
    bool isTimeAsked = false;     ///< the server's time has been asked for, and no showing has begun since
    Engine::Ref<DataMaster> _dataMaster;
    Engine::Ref<DateMaster> _dateMaster;
};

}  // namespace Game
