/*
 * Keeps what quests remember between games as values in the player's profile, under keys that are
 * the names of the enumerators. Nothing is cached here: a getter reads the stored value or a
 * default, and a change to a map reads the whole of it, alters the copy and stores that back. The
 * maps serve as sets, in which a name's presence counts and its bool is not looked at. The
 * settings toggle writes its flag through the same class and then has a running quest manager
 * refresh the arrow.
 */
#include "game/quest/QwestProfile.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/quest/GameEventManager.h"

using namespace Engine;

namespace Game::Quests {

// The constant is there for its initializer, which registers the link during static
// initialization. Resetting the progress of quests then reaches the keys in the enum without the
// core having to know them.
static const bool isQuestResetLinked = CoreLinks::Register([](CoreLinks& links) {
    links.ResetProgress[ProgressOwner::Quests] = &BaseProfile::ClearValuesNamedBy<QwestProfileList>;
});

void QwestProfile::Describe(TypeBuilder<QwestProfile>& type) {
    type.Property("QwestArrow", &QwestProfile::QwestArrow);
    type.Method("IsCompleted", &QwestProfile::IsCompleted);
    type.Method("RecordCompleted", &QwestProfile::RecordCompleted);
}
REGISTER_CLASS(QwestProfile);

QwestProfile::Status QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestStatus), Status());
}

void QwestProfile::SetQwestStatus(const Status& status) {
    BaseProfile::StoreValue(status, EnumName(QwestProfileList::QwestStatus));
}

// A quest completed a second time is in the map already and causes no write.
void QwestProfile::RecordCompleted(const std::string& name) {
    Status status = QwestStatus();
    if (!status.Contains(name)) {
        status[name] = true;
        SetQwestStatus(status);
    }
}

std::string QwestProfile::SpontaneousQwest() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::SpontaneousQwest), std::string());
}

int QwestProfile::SpontaneousQwestReward() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::SpontaneousQwestReward), 0);
}

void QwestProfile::SetSpontaneousQwest(const std::string& name, int rewardItemId) {
    BaseProfile::StoreValue(name, EnumName(QwestProfileList::SpontaneousQwest));
    BaseProfile::StoreValue(rewardItemId, EnumName(QwestProfileList::SpontaneousQwestReward));
}

// Both keys go together, since the item belongs to the quest; the getters then give their defaults
// again.
void QwestProfile::ClearSpontaneousQwest() {
    BaseProfile::ClearValue(EnumName(QwestProfileList::SpontaneousQwest));
    BaseProfile::ClearValue(EnumName(QwestProfileList::SpontaneousQwestReward));
}

namespace {

// The slash closes the quest's name, so that names that begin alike stay apart: the prefix "Race/"
// matches "Race/2" but not "Race2/0".
std::string AdvancePrefix(const std::string& questName) {
    return questName + "/";
}

std::string AdvanceKey(const std::string& questName, int task) {
    return AdvancePrefix(questName) + std::to_string(task);
}

QwestProfile::Status PaidAdvances() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::PaidAdvances), QwestProfile::Status());
}

void SetPaidAdvances(const QwestProfile::Status& paid) {
    BaseProfile::StoreValue(paid, EnumName(QwestProfileList::PaidAdvances));
}

}  // namespace

bool QwestProfile::IsAdvancePaid(const std::string& questName, int task) {
    return PaidAdvances().Contains(AdvanceKey(questName, task));
}

void QwestProfile::RecordAdvancePaid(const std::string& questName, int task) {
    Status paid = PaidAdvances();
    paid[AdvanceKey(questName, task)] = true;
    SetPaidAdvances(paid);
}

// Removes the advances of all the quest's tasks at once by their shared prefix, and stores the map
// only if something was removed.
void QwestProfile::ForgetAdvancesOf(const std::string& questName) {
    Status paid = PaidAdvances();
    const std::string prefix = AdvancePrefix(questName);
    if (paid.RemoveIf([&](const auto& entry) { return entry.first.starts_with(prefix); }) > 0) {
        SetPaidAdvances(paid);
    }
}

// The names come in the map's own order, on which the order of the windows shown again depends.
List<std::string> QwestProfile::Unseen(QwestProfileList list) {
    List<std::string> names;
    for (const auto& [name, isUnseen] : BaseProfile::ResolveValue(EnumName(list), Status())) {
        names.push_back(name);
    }
    return names;
}

// A name already there keeps its place and is not doubled, so one `RecordSeen` is enough to remove
// it.
void QwestProfile::RecordUnseen(QwestProfileList list, const std::string& name) {
    Status unseen = BaseProfile::ResolveValue(EnumName(list), Status());
    if (!unseen.Contains(name)) {
        unseen[name] = true;
        BaseProfile::StoreValue(unseen, EnumName(list));
    }
}

void QwestProfile::RecordSeen(QwestProfileList list, const std::string& name) {
    Status unseen = BaseProfile::ResolveValue(EnumName(list), Status());
    if (unseen.RemoveIf([&](const auto& entry) { return entry.first == name; }) > 0) {
        BaseProfile::StoreValue(unseen, EnumName(list));
    }
}

bool QwestProfile::QwestArrow() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool isShown) {
    BaseProfile::StoreValue(isShown, EnumName(QwestProfileList::QwestArrow));
}

void QwestArrowToggle::Describe(TypeBuilder<QwestArrowToggle>& type) {
    type.Method("Toggle", &QwestArrowToggle::Toggle);
}
REGISTER_CLASS(QwestArrowToggle);

// The stored value is shown silently, because a change reported here would come back through
// `Toggle` and write what was just read.
void QwestArrowToggle::OnEnable() {
    Find<Engine::Toggle>()->SetOnSilently(QwestProfile::QwestArrow());
}

// The choice is stored before the refresh, so that the profile already holds it when the manager
// redraws. Without a manager, storing it is all there is to do.
void QwestArrowToggle::Toggle(bool isShown) {
    QwestProfile::SetQwestArrow(isShown);
    if (GameEventManager::HasInstance()) {
        GameEventManager::Instance()->RefreshQwestArrow();
    }
}

}  // namespace Game::Quests
