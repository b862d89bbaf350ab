/*
 * Lists the active quests as rows and lets the player mark, unfold or cancel each. Init builds
 * rows and records together from the manager's active quests, both on enabling and after a cancel.
 * The buttons change only state, such as the marked quest or whether a row's text is switched on;
 * the frame callback reads that state and eases each row toward the look it calls for. With no
 * rows, a message takes their place.
 */
#include "game/quest/panels/QwestPanelManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/utilities/Utils.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/panels/QuestStatusLine.h"

using namespace Engine;

namespace Game::Quests {

namespace {

// Does nothing while the manager does not allow a choice of task. The arrow is refreshed after the
// mark is set, so that it can follow the new quest.
void MarkQuest(Ref<Qwest> quest) {
    GameEventManager& manager = *GameEventManager::Instance();
    if (manager.TaskSelectionAvailable()) {
        manager.MarkedQwest = quest;
        manager.RefreshQwestArrow();
    }
}

}  // namespace

void QwestUIRecord::Describe(TypeBuilder<QwestUIRecord>& type) {
    type.Field("m_Title", &QwestUIRecord::m_Title);
    type.Field("m_Info", &QwestUIRecord::m_Info);
    type.Field("m_LayoutElement", &QwestUIRecord::m_LayoutElement);
    type.Field("m_CanvasGroup", &QwestUIRecord::m_CanvasGroup);
    type.Field("m_TitleImage", &QwestUIRecord::m_TitleImage);
    type.Field("m_CancelButton", &QwestUIRecord::m_CancelButton);
    type.Field("m_SelectButton", &QwestUIRecord::m_SelectButton);
    type.Field("m_ShowFullInfoButton", &QwestUIRecord::m_ShowFullInfoButton);
    type.Field("m_FullInfoArrow", &QwestUIRecord::m_FullInfoArrow);
}
REGISTER_CLASS(QwestUIRecord);

void QwestPanelManager::Describe(TypeBuilder<QwestPanelManager>& type) {
    type.Field("m_AnimationSpeed", &QwestPanelManager::m_AnimationSpeed);
    type.Field("m_NormalTextColor", &QwestPanelManager::m_NormalTextColor);
    type.Field("m_ActiveTextColor", &QwestPanelManager::m_ActiveTextColor);
    type.Field("m_NormalColor", &QwestPanelManager::m_NormalColor);
    type.Field("m_ActiveColor", &QwestPanelManager::m_ActiveColor);
    type.Field("m_NormalSize", &QwestPanelManager::m_NormalSize);
    type.Field("m_ActiveSize", &QwestPanelManager::m_ActiveSize);
    type.Field("m_NormalAlpha", &QwestPanelManager::m_NormalAlpha);
    type.Field("m_NoDataMessage", &QwestPanelManager::m_NoDataMessage);
    type.Field("m_ContentHolder", &QwestPanelManager::m_ContentHolder);
    type.Field("m_QwestViewObject", &QwestPanelManager::m_QwestViewObject);
    type.Method("Init", &QwestPanelManager::Init);
}
REGISTER_CLASS(QwestPanelManager);

// Rows and records must go together: a record left behind would have OnFrame ease a row that is no
// longer in the list.
void QwestPanelManager::Init() {
    ExtensionMethods::DestroyChildrens(*m_ContentHolder);
    m_Records.clear();
    if (GameEventManager::HasInstance()) {
        for (const Ref<Qwest>& quest : GameEventManager::Instance()->ActiveQwests) {
            AddRow(quest);
        }
    }
    m_NoDataMessage->SetActive(m_Records.empty());
    if (m_Records.empty()) {
        ShowNoDataMessage();
    }
}

void QwestPanelManager::ShowNoDataMessage() {
    const Ref<Label> message = m_NoDataMessage->Find<Label>();
    if (!message) {
        return;
    }
    // The layout's wording is kept before the first SetText replaces it; read later, the label
    // could give back a line about some earlier job.
    if (noDataText.empty()) {
        noDataText = message->Text();
    }
    // This draws on the same remembered start as the status line, so both keep to one job. The
    // metres run to the edge of the start's ring and are rounded up: 20.2 m from the centre of a
    // ring that opens at 8 m leaves 12.2, shown as 13.
    const NextJob next = GameEventManager::HasInstance() ? FindNextJob(*GameEventManager::Instance()) : NextJob{};
    message->SetText(next.Quest
                         ? fmt::format("No job under way.\n<color=text>{}</color> waits {} m away, at its amber mark"
                                       " on the map.\nWalk into the mark to start it.",
                                       next.Quest->QwestTitle, next.Metres)
                         : noDataText);
}

void QwestPanelManager::AddRow(Ref<Qwest> quest) {
    QwestUIRecord& row = Instantiate(*m_QwestViewObject, m_ContentHolder);
    row.GetObject().SetName(quest->Name);
    row.m_Title->SetText(Text::ToUpper(quest->QwestTitle));
    row.m_Info->SetText(Text::ToUpper(quest->GetQwestStatus()));
    row.m_CancelButton->Clicked.Connect(this, [this, quest] { Cancel(quest); });
    row.m_SelectButton->Clicked.Connect(this, [quest] { MarkQuest(quest); });
    // The handler only switches the text on or off; EaseRow sees the change and turns the arrow.
    row.m_ShowFullInfoButton->Clicked.Connect(
        this, [info = row.m_Info] { info->GetObject().SetActive(!info->GetObject().IsSwitchedOn()); });
    m_Records.push_back({quest, row});
    // A share of 1 puts the new row in its final look at once, so that a rebuilt list does not
    // ease in from the template's look.
    EaseRow(m_Records.back(), 1.0f);
}

// Abandon comes first because Init reads the active quests again. The quest is taken by value, so
// that this reference does not hang on the handler of a row that Init removes.
void QwestPanelManager::Cancel(Ref<Qwest> quest) {
    quest->Abandon();
    Init();
}

void QwestPanelManager::OnFrame() {
    for (const Record& record : m_Records) {
        // Unscaled time keeps the rows moving while the game's time is stopped. Each frame covers
        // a share of what is left: at speed 10 and 0.02 seconds the share is 0.2, so a height of
        // 88 bound for 104 goes to 91.2, then 93.76.
        EaseRow(record, m_AnimationSpeed * Time::UnscaledDelta());
    }
}

void QwestPanelManager::EaseRow(const Record& record, float share) const {
    constexpr float UnfoldedDegrees = 180.0f;
    const QwestUIRecord& row = *record.Row;
    // Compared afresh on each call, so when the mark moves, the old row and the new one both
    // change course without being told.
    const bool isMarked = record.Quest == GameEventManager::Instance()->MarkedQwest;
    row.m_TitleImage->Color = Color::Lerp(row.m_TitleImage->Color, isMarked ? m_ActiveColor : m_NormalColor, share);
    row.m_Title->Color = Color::Lerp(row.m_Title->Color, isMarked ? m_ActiveTextColor : m_NormalTextColor, share);
    row.m_CanvasGroup->SetAlpha(Math::Lerp(row.m_CanvasGroup->Alpha(), isMarked ? 1.0f : m_NormalAlpha, share));

    const Vector2 size = row.m_LayoutElement->ExtraSize();
    // Only the height eases; the width is handed back as it was.
    row.m_LayoutElement->SetExtraSize({size.x, Math::Lerp(size.y, isMarked ? m_ActiveSize : m_NormalSize, share)});

    const bool isUnfolded = row.m_Info->GetObject().IsSwitchedOn();
    const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, isUnfolded ? UnfoldedDegrees : 0.0f);
    row.m_FullInfoArrow->SetLocalRotation(Quaternion::Slerp(row.m_FullInfoArrow->LocalRotation(), turn, share));
}

}  // namespace Game::Quests
