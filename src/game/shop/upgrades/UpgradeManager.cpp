/*
 * Turns the stat groups into tabs and the current group's stats into rows, and spends upgrade
 * points on them. Enabling runs Init, which builds the tabs and then opens group 0. SetGroup
 * rebuilds the rows with CreateView and fills in their changing parts with UpdateViews. m_Records
 * ties a row to its stat, so a refresh reuses the rows that are there. A press on a row's button
 * goes to RaiseStat, and a change of the upgrade points while the screen is enabled leads to the
 * same refresh.
 */
#include "game/shop/upgrades/UpgradeManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/character/player/Player.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/character/progress/StatsManager.h"
#include "game/character/progress/UpgradeList.h"
#include "game/core/utilities/Utils.h"
#include "game/shop/upgrades/StatIconList.h"
#include "game/shop/upgrades/StatValueLooks.h"
#include "game/shop/upgrades/UpgradeViews.h"
#include "game/shop/views/TabViewController.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(UpgradeManager);

void UpgradeManager::Describe(TypeBuilder<UpgradeManager>& type) {
    type.Field("m_ColorCanRaise", &UpgradeManager::m_ColorCanRaise);
    type.Field("m_ColorCanNotRaise", &UpgradeManager::m_ColorCanNotRaise);
    type.Field("m_StatGroups", &UpgradeManager::m_StatGroups);
    type.Field("m_StatDefenition", &UpgradeManager::m_StatDefenition);
    type.Field("m_StatList", &UpgradeManager::m_StatList);
    type.Field("m_TabController", &UpgradeManager::m_TabController);
    type.Field("m_StatGroupButtonObject", &UpgradeManager::m_StatGroupButtonObject);
    type.Field("m_TabButtonHolder", &UpgradeManager::m_TabButtonHolder);
    type.Field("m_ContentHolder", &UpgradeManager::m_ContentHolder);
    type.Field("m_StatItemViewObject", &UpgradeManager::m_StatItemViewObject);
    type.Field("m_StatValueLooks", &UpgradeManager::m_StatValueLooks);
    type.State("m_CurrentGroup", &UpgradeManager::m_CurrentGroup);
    type.Method("SetGroup", &UpgradeManager::SetGroup);
    type.Method("RaiseStat", &UpgradeManager::RaiseStat);
}

void UpgradeManager::OnEnable() {
    // The rows are built before the subscription, so a change of points reported later finds its
    // records in place.
    Init();
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this,
                                                          &UpgradeManager::OnSPvalueChange);
}

void UpgradeManager::OnDisable() {
    if (const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance()) {
        wallet->RemoveOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &UpgradeManager::OnSPvalueChange);
    }
}

void UpgradeManager::Init() {
    m_PlayerInteractionsManager = PlayerInteractionsManager::Instance();
    m_CurrentGroup = 0;
    // RaiseStat uses this reference without a check of its own, so rows must not be built while it
    // is none.
    if (m_PlayerInteractionsManager) {
        InitTabButtons();
        SetGroup(m_CurrentGroup);
    }
}

void UpgradeManager::InitTabButtons() {
    ExtensionMethods::DestroyChildrens(*m_TabButtonHolder);
    // The controller's entries refer to the buttons just destroyed. Clearing them also keeps entry
    // i equal to group i, which SetGroup relies on when it gives both the same index.
    m_TabController->Clear();
    for (int index = 0; index < m_StatGroups.Count(); ++index) {
        StatGroupButton& tab = Instantiate(*m_StatGroupButtonObject, m_TabButtonHolder);
        tab.GetObject().SetName(m_StatGroups[index]->AssetName());
        tab.SetIcon(m_StatGroups[index]->m_Icon);
        tab.m_Button->Clicked.Connect(this, [this, index] { SetGroup(index); });
        // No observed object is passed, so the controller can tell the open tab only by its index.
        m_TabController->AddTabObserver(tab.m_Background, tab.GetTransform());
    }
}

// The index must lie within m_StatGroups, because CreateView uses it unchecked. The rows have to
// be made before UpdateViews, which works from m_Records alone.
void UpgradeManager::SetGroup(int index) {
    m_CurrentGroup = index;
    m_TabController->m_CurrentTab = index;
    CreateView();
    UpdateViews();
}

void UpgradeManager::CreateView() {
    ExtensionMethods::DestroyChildrens(*m_ContentHolder);
    m_Records.clear();
    for (const StatsList stat : *m_StatGroups[m_CurrentGroup]) {
        // A stat that the upgrade list does not know gets no row, and this is what lets
        // UpdateViews dereference GetStatMas for each record.
        if (!m_StatList->GetStatMas(stat)) {
            continue;
        }
        const StatIcon definition = m_StatDefenition->GetDefinition(stat);
        StatItemView& row = Instantiate(*m_StatItemViewObject, m_ContentHolder);
        row.GetObject().SetName(EnumName(stat));
        row.SetIcon(definition.Icon());
        row.SetName(Text::ToUpper(definition.ShowedName()));
        row.m_RaiseButton->Clicked.Connect(this, [this, stat] { RaiseStat(stat); });
        m_Records.push_back({row, stat});
    }
}

void UpgradeManager::UpdateViews() {
    for (const auto& [row, stat] : m_Records) {
        const bool canRaise = CanRaiseStat(stat);
        const int level = StatsManager::GetStat(stat);
        // The range goes in before the value, so that the level is measured against this stat's
        // own last level.
        row->SetMaxProgress(LastLevelOf(stat));
        row->SetProgress(level);
        if (m_StatValueLooks) {
            row->SetValue(StatStepText(m_StatValueLooks->LookOf(stat), *m_StatList->GetStatMas(stat), level));
        }
        row->SetActivePlus(canRaise);
        row->m_RaiseButton->Interactable = canRaise;
        row->m_RaiseButton->Find<Picture>()->Color = canRaise ? m_ColorCanRaise : m_ColorCanNotRaise;
    }
}

int UpgradeManager::LastLevelOf(StatsList stat) const {
    const StatsMas* row = m_StatList->GetStatMas(stat);
    // With 0 for an unknown stat, CanRaiseStat refuses it at a stored level of 0 or more.
    return row ? row->LastLevel() : 0;
}

bool UpgradeManager::CanRaiseStat(StatsList stat) const {
    return PlayerInfoManager::UpgradePoints() > 0 && StatsManager::GetStat(stat) < LastLevelOf(stat);
}

void UpgradeManager::RaiseStat(StatsList stat) {
    // Checked here as well as on the button, since RaiseStat is also registered as a method and
    // can be called without a press.
    if (!CanRaiseStat(stat)) {
        return;
    }
    // The point spent and the stat it raised are one write.
    Preferences::Group([stat] {
        PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
        StatsManager::SaveStat(stat, StatsManager::GetStat(stat) + 1);
    });
    m_PlayerInteractionsManager->Player()->UpdateStats(true);
    // Runs after the save, because a refresh that came with the change of points could still have
    // read the stat's old level.
    UpdateViews();
}

}  // namespace Game::Character
