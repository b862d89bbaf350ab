#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/character/progress/StatsList.h"

namespace Game::Shop {
class TabViewController;
}

namespace Game::Character {

class PlayerInteractionsManager;
class StatGroupButton;
class StatIconList;
class StatItemView;
class StatValueLookList;
class UpgradeGroup;
class UpgradeList;

/// The screen on which upgrade points are spent on stats, group by group. It stays empty in a scene without a hero.
class UpgradeManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpgradeManager>& type);

    Engine::Color m_ColorCanRaise = Engine::Color::White;  ///< of a row's button
    Engine::Color m_ColorCanNotRaise = Engine::Color::White;
    Engine::List<Engine::Ref<UpgradeGroup>> m_StatGroups;  ///< the tabs
    Engine::Ref<StatIconList> m_StatDefenition;
    Engine::Ref<UpgradeList> m_StatList;
    Engine::Ref<Shop::TabViewController> m_TabController;  ///< with `m_AutoControlTabs` off
    Engine::Ref<StatGroupButton> m_StatGroupButtonObject;  ///< a template
    Engine::Ref<Engine::Transform> m_TabButtonHolder;
    Engine::Ref<Engine::Transform> m_ContentHolder;
    Engine::Ref<StatItemView> m_StatItemViewObject;   ///< a template
    Engine::Ref<StatValueLookList> m_StatValueLooks;  ///< how each row reads its values

    void Init();
    void InitTabButtons();
    void SetGroup(int index);
    void CreateView();
    void UpdateViews();
    bool CanRaiseStat(StatsList stat) const;
    void RaiseStat(StatsList stat);
    void OnSPvalueChange() { UpdateViews(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct StatViewStruct {
        Engine::Ref<StatItemView> view;
        StatsList stat = StatsList::none;
    };

    int LastLevelOf(StatsList stat) const;

    Engine::Ref<PlayerInteractionsManager> m_PlayerInteractionsManager;  ///< the way to the hero
    Engine::List<StatViewStruct> m_Records;
    int m_CurrentGroup = 0;
};

}  // namespace Game::Character
