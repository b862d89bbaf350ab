#pragma once

#include "game/dialog/PausingView.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game {
class BonusInfoPrimitive;
}  // namespace Game

namespace Game::Quests {

struct UniversalReward;

/// The base of the panels that stop the game to show what has been won.
class RewardListView : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<RewardListView>& type);

    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    Engine::Ref<Engine::Transform> m_RewardContent;  ///< the entries' parent

    // The templates of the entries.
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;

    /// Closes the panel.
    void Confirm();

protected:
    void ClearEntries();
    BonusInfoPrimitive& AddEntry(const BonusInfoPrimitive& prefab, const std::string& label);
    void AddItemEntry(const Items::GameItem& item);

    /// Replaces the entries. Amounts include the VIP bonus.
    void ListRewards(const UniversalReward& reward);

    /// Plays the jingle, stops the game and shows the window.
    void Open();

    /// At once; a view that must wait for something stops the game now and rises later.
    virtual void ShowWindow();

    /// The jingle, the pause and the window together, so that the sound greets what it announces.
    void Rise();
};

}  // namespace Game::Quests
