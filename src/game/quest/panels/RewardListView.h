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

/// The base of the panels that stop the game to show what has been won. They take turns: a window rises only while no
/// dialog plays and no other such window, asked for before it, is waiting or up. A quest finished by a purchase that
/// also completes an achievement has its closing lines, its reward and the achievement shown one after the other,
/// each whole, rather than laid over one another. A window waiting its turn holds the game stopped. A view asked again
/// while it is up or waiting keeps the later request for when the earlier one is closed: two achievements earned in
/// one moment are two windows, one after the other, in the order in which they were asked for.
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

    /// Closes the panel; the next window waiting its turn, this view's own next request first, rises on the next frame.
    void Confirm();

    /// Whether the window is up or waiting its turn.
    bool IsWanted() const { return turn > 0; }

protected:
    void OnFrame() override;

    void ClearEntries();
    BonusInfoPrimitive& AddEntry(const BonusInfoPrimitive& prefab, const std::string& label);
    void AddItemEntry(const Items::GameItem& item);

    /// Replaces the entries. Amounts include the VIP bonus.
    void ListRewards(const UniversalReward& reward);

    /// Stops the game and shows the window with its jingle, at once or when its turn comes. `fill` lays out the
    /// window's entries; it runs now, or once the request before it in this view has been closed.
    void Open(std::function<void()> fill);

private:
    /// Whether a dialog or a window asked for earlier stands in this one's way.
    bool IsKeptWaiting() const;
    /// Shows the window, or hides it again while a dialog that began after it plays.
    void TakeTurn();
    /// The jingle, the pause and the window together, so that the sound greets what it announces.
    void Rise();

    struct Request {
        int turn;
        std::function<void()> fill;
    };

    /// Fills the window for the request that now has the view and waits for its turn.
    void Begin(Request request);

    int turn = 0;                       ///< the order in which the windows were asked for; 0 while this one is not
    std::deque<Request> laterRequests;  ///< asked for while this view was already wanted, oldest first
    bool hasRisen = false;              ///< its jingle has been heard
};

}  // namespace Game::Quests
