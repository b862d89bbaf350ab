#pragma once

#include "game/dialog/PausingView.h"

#include <deque>
#include <functional>

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game {
class BonusInfoPrimitive;
}  // namespace Game

namespace Game::Quests {

struct UniversalReward;

/// The base of the panels that stop the game to show what has been won. A window rises, with its jingle, the moment it
/// is asked for. A talk stands over it, so that the talk's box and key stay the talk's: while one plays, the window's
/// card keeps out of sight under it, and comes up once the talk is over. A view asked again while it is up keeps the
/// later request for when the earlier one is closed, rather than write over a window that may not yet have been seen:
/// two achievements earned in one moment are two windows, one after the other, in the order in which they were asked
/// for, the game stopped between them. A window earned by a purchase in the shop waits while the shop asks where the
/// item goes, so that nothing bought is left without its slot by a window over the question.
class RewardListView : public PausingView {
public:
    static void Describe(Engine::TypeBuilder<RewardListView>& type);

    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    Engine::Ref<Engine::SceneObject> m_Card;         ///< the window inside the panel, kept out of sight under a talk
    Engine::Ref<Engine::Transform> m_RewardContent;  ///< the entries' parent

    // The templates of the entries.
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;

    /// Closes the panel; this view's next request, if any, rises in its place.
    void Confirm();

protected:
    void OnFrame() override;

    /// Called as a window is closed, before the next request rises.
    virtual void OnWindowClosed() {}

    void ClearEntries();
    BonusInfoPrimitive& AddEntry(const BonusInfoPrimitive& prefab, const std::string& label);
    void AddItemEntry(const Items::GameItem& item);

    /// Replaces the entries. Amounts include the VIP bonus.
    void ListRewards(const UniversalReward& reward);

    /// Stops the game and shows the window with its jingle. `fill` lays out the window's entries; it runs now, or
    /// once the request before it in this view has been closed.
    void Open(std::function<void()> fill);

private:
    /// Lays out the window for a request, stops the game and shows it with its jingle.
    void Rise(const std::function<void()>& fill);
    void RiseNextRequest();
    /// False while the shop asks for an item's slot.
    static bool MayRise();
    void PlaceCard();

    bool isUp = false;
    std::deque<std::function<void()>> laterRequests;  ///< asked for while the window was up, oldest first
};

}  // namespace Game::Quests
