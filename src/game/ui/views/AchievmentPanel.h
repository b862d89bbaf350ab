#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace Engine

namespace Game::Quests {
class Achievement;
}

namespace Game::GameAchievements {

/// One row of the list of achievements.
class AchievementPanelItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AchievementPanelItem>& type);

    Engine::Ref<Engine::Picture> m_IconAchieve;
    Engine::Ref<Engine::Picture> m_IconReward;
    Engine::Ref<Engine::Slider> m_SliderProgress;
    Engine::Ref<Engine::Label> m_Title;
    Engine::Ref<Engine::Label> m_Info;
    Engine::Ref<Engine::Label> m_LabelProgress;
    Engine::Ref<Engine::Label> m_LabelReward;
    Engine::Ref<Engine::SceneObject> m_CompliteIcon;
    Engine::Ref<Engine::Picture> m_BackgroundReward;
    Engine::Ref<Engine::Picture> m_SliderFill;

    /// Both are shown in upper case.
    void SetTitle(const std::string& text);
    void SetInfo(const std::string& text);
    void SetAchieveIcon(Engine::Ref<Engine::Sprite> icon, Engine::Color color);

    /// The bar, its label and the info text.
    void SetActivateProgressBar(bool isShown);
    void SetProgress(int current, int target, const std::string& unit);
    void SetReward(Engine::Ref<Engine::Sprite> icon, Engine::Color iconColor, int amount, Engine::Color labelColor);

    /// Of the reward's background and the bar.
    void SetViewColor(Engine::Color color);
    void SetActivateCompliteIcon(bool isShown);
};

/// The list of achievements, made anew whenever it is shown.
class AchievmentPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AchievmentPanel>& type);

    Engine::Ref<Engine::Sprite> m_IconGem;
    Engine::Color m_ColorGem = Engine::Color::Red;
    Engine::Ref<Engine::Sprite> m_IconMoney;
    Engine::Color m_ColorMoney = Engine::Color::Yellow;
    Engine::Color m_ColorAchieveIconLock = Engine::Color::White;
    Engine::Color m_ColorAchieveIconUnlock = Engine::Color::White;
    Engine::Color m_ColorViewLock{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color m_ColorViewUnlock = Engine::Color::White;
    Engine::Ref<Engine::SceneObject> m_NoDataMessage;
    Engine::Ref<Engine::Transform> m_ContentHolder;
    Engine::Ref<AchievementPanelItem> m_AchievementViewObject;  ///< the template of a row

protected:
    void OnEnable() override;

private:
    void Fill(AchievementPanelItem& row, const Quests::Achievement& achievement) const;
};

}  // namespace Game::GameAchievements
