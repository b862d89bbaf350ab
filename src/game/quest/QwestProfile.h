#pragma once

#include "engine/base/List.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Game::Quests {

/// The keys under which quests keep something in the profile.
enum class QwestProfileList {
    QwestStatus,
    QwestArrow,
    SpontaneousQwest,
    SpontaneousQwestReward,
    PaidAdvances,
    UnseenRewards,
    UnseenAchievements
};

class QwestProfile {
public:
    static void Describe(Engine::TypeBuilder<QwestProfile>& type);

    using Status = Engine::OrderedMap<std::string, bool>;

    /// The names of the completed quests.
    static Status QwestStatus();
    static void SetQwestStatus(const Status& status);
    static bool IsCompleted(const std::string& name) { return QwestStatus().Contains(name); }
    static void RecordCompleted(const std::string& name);

    /// The spontaneous quest that has begun and is not yet completed, so that the next visit to the city offers it
    /// again; empty when there is none. With it, the ID of the item that it lends and offers.
    static std::string SpontaneousQwest();
    static int SpontaneousQwestReward();
    static void SetSpontaneousQwest(const std::string& name, int rewardItemId);
    static void ClearSpontaneousQwest();

    /// The money that buying tasks hand over before the purchase, in quests that have not been finished since: a quest
    /// begun again, after it failed or was cancelled or after the game was left, must not pay it twice. A task is named
    /// by its quest and its place in it.
    static bool IsAdvancePaid(const std::string& questName, int task);
    static void RecordAdvancePaid(const std::string& questName, int task);
    static void ForgetAdvancesOf(const std::string& questName);

    /// What has paid its reward while the reward's window has not yet been closed, by name, in the order in which it
    /// was done: a game that ends first shows those windows again at the next start, so that the player sees what he
    /// was paid. `list` is `UnseenRewards` for quests or `UnseenAchievements`.
    static Engine::List<std::string> Unseen(QwestProfileList list);
    static void RecordUnseen(QwestProfileList list, const std::string& name);
    static void RecordSeen(QwestProfileList list, const std::string& name);

    /// Whether the player wants the on-screen quest mark; at first he does.
    static bool QwestArrow();
    static void SetQwestArrow(bool isShown);
};

/// The setting for the on-screen quest mark. A `Toggle` on the same object shows it; bind its change to `Toggle`.
class QwestArrowToggle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestArrowToggle>& type);

    void Toggle(bool isShown);

protected:
    void OnEnable() override;
};

}  // namespace Game::Quests
