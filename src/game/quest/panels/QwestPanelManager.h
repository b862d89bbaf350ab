#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Picture;
class Widget;
class WidgetGroup;
}  // namespace Engine

namespace Game::Quests {

class Qwest;

/// The parts of one row in the list of quests.
class QwestUIRecord final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestUIRecord>& type);

    Engine::Ref<Engine::Label> m_Title;
    Engine::Ref<Engine::Label> m_Info;            ///< its object is shown while the row is unfolded
    Engine::Ref<Engine::Widget> m_LayoutElement;  ///< grows for the marked quest
    Engine::Ref<Engine::WidgetGroup> m_CanvasGroup;
    Engine::Ref<Engine::Picture> m_TitleImage;
    Engine::Ref<Engine::Button> m_CancelButton;
    Engine::Ref<Engine::Button> m_SelectButton;
    Engine::Ref<Engine::Button> m_ShowFullInfoButton;
    Engine::Ref<Engine::Transform> m_FullInfoArrow;
};

/// The pause menu's list of the active quests, in which the player marks one or gives one up.
class QwestPanelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestPanelManager>& type);

    float m_AnimationSpeed = 10.0f;  ///< share of the way a second

    // The looks of the marked quest's row ("active") and of the others.
    Engine::Color m_NormalTextColor = Engine::Color::White;
    Engine::Color m_ActiveTextColor = Engine::Color::White;
    Engine::Color m_NormalColor = Engine::Color::White;
    Engine::Color m_ActiveColor = Engine::Color::White;
    float m_NormalSize = 88.0f;  ///< units of height
    float m_ActiveSize = 104.0f;
    float m_NormalAlpha = 0.85f;

    Engine::Ref<Engine::SceneObject> m_NoDataMessage;  ///< its label, if any, also names the next job when there is one
    Engine::Ref<Engine::Transform> m_ContentHolder;
    Engine::Ref<QwestUIRecord> m_QwestViewObject;  ///< the template of a row

    /// Builds the rows anew, as enabling it does.
    void Init();

protected:
    void OnEnable() override { Init(); }
    void OnFrame() override;

private:
    struct Record {
        Engine::Ref<Qwest> Quest;
        Engine::Ref<QwestUIRecord> Row;
    };

    void AddRow(Engine::Ref<Qwest> quest);
    void EaseRow(const Record& record, float share) const;
    void Cancel(Engine::Ref<Qwest> quest);
    void ShowNoDataMessage();

    Engine::List<Record> m_Records;
    std::string noDataText;  ///< the message as the layout words it, for when there is no next job either
};

}  // namespace Game::Quests
