#include "game/quest/QwestProfile.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/quest/GameEventManager.h"

using namespace Engine;

namespace Game::Quests {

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

void QwestProfile::RecordCompleted(const std::string& name) {
    Status status = QwestStatus();
    if (!status.Contains(name)) {
        status[name] = true;
        SetQwestStatus(status);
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

void QwestArrowToggle::OnEnable() {
    Find<Engine::Toggle>()->SetOnSilently(QwestProfile::QwestArrow());
}

void QwestArrowToggle::Toggle(bool isShown) {
    QwestProfile::SetQwestArrow(isShown);
    if (GameEventManager::HasInstance()) {
        GameEventManager::Instance()->RefreshQwestArrow();
    }
}

}  // namespace Game::Quests
