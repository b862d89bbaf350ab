#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/saved/DailyBonus.h"

namespace Engine {
class Picture;
class Sprite;
}  // namespace Engine

namespace Game {

class BlackWhiteAmimation;
class BonusInfoPrimitive;
class DailyBonusesManager;

/// One day's button on the older bonus screen.
class DailyBonusUIButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DailyBonusUIButton>& type);

    int BonusID = 0;
    Engine::Ref<Engine::Picture> m_Icon;
    Engine::Ref<Engine::Picture> m_BackGround;
    Engine::Ref<Engine::Picture> m_Border;
    Engine::Ref<Engine::SceneObject> m_Checkmark;
    Engine::Ref<Engine::SceneObject> m_Holder;
    Engine::Ref<BlackWhiteAmimation> m_GrayAnimation;
    Engine::Ref<DailyBonusesManager> m_Manager;

    /// A past day shows a check mark, the current one its icon, and a later one its icon in grey.
    void Show(Engine::Ref<Engine::Sprite> icon, int currentIndex);
    void SetSelected(bool isSelected, Engine::Color background);
    void OnClick();
};

/// The older daily bonus: a cycle of bonuses, one for each calendar day. It also opens `PopupDailyReward` on the day of
/// installation, which the menu does not.
class DailyBonusesManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DailyBonusesManager>& type);

    static constexpr const char* bonusReceivingTimeKey = "BonusReceiving";
    static constexpr const char* currentBonusIndexKey = "BonusIndex";

    Engine::List<DailyBonus> Bonuses;
    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    Engine::Ref<Engine::Transform> m_ButtonBonusContainer;
    Engine::Ref<DailyBonusUIButton> m_BonusButtonObject;  ///< a template, as are the three reward lines
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<Engine::Transform> m_InfoRewardContainer;
    Engine::Color m_UnSelectColor;
    Engine::Color m_SelectColor;

    bool SomeBonusAvailable() const;
    const DailyBonus& GetTodayBonus() const { return Bonuses[todayBonusIndex]; }
    void ShowBonusesPanel();
    void HideBonusesPanel();

    /// Pays today's bonus, unless that has been done, and hides the screen.
    void ProceedCurrentBonus();
    void SelectBonusUIButton(Engine::Ref<DailyBonusUIButton> button);
    void ShowBonusInfo(int index);

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(OpenPopupOnFirstDay()); }

private:
    Engine::Routine OpenPopupOnFirstDay();
    Engine::Routine Reveal(Engine::List<Engine::Ref<DailyBonusUIButton>> buttons);
    void PayTodayBonus();

    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    std::int64_t bonusReceivingTime = 0;  ///< the day of the last claim, as a file time
    Engine::Ref<DailyBonusUIButton> currentSelected;
    bool inited = false;  ///< the stored day and bonus are read
};

}  // namespace Game
