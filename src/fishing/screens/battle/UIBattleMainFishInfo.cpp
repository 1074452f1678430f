/*
 * Shows one lure card of the battle screen and opens the upgrade popup for it. SetInfo and
 * OnLevelUpLure both go through SetLure, which stores the lure's values, refreshes the upgrade
 * mark and redraws the card. The first takes its values from the battle's record, the second from
 * EquipManager after a level-up.
 */
#include "fishing/screens/battle/UIBattleMainFishInfo.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"
#include "fishing/GameController.h"
#include "messages/BattleMessages.h"
#include "refdata/tables/FishRows.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLureUpgrade.h"
#include "views/PlaceTint.h"
#include "views/lures/UILureInfoSlot.h"

void UIBattleMainFishInfo::Bind(Binder& bind) {
    bind(FIELD(m_UILureInfoSlot), FIELD(goUpgrade), FIELD(BtnUpgrade), FIELD(m_BattleBack1), FIELD(m_BattleBack2));
}

void UIBattleMainFishInfo::OnWake() { BtnUpgrade->OnClick(this, &UIBattleMainFishInfo::OnClickUpgrade); }

void UIBattleMainFishInfo::SetInfo(const CBattleLureInfo* lure, int nIndex) {
    m_Index = nIndex;
    // Cleared so that a price worked out for an earlier lure is not kept.
    m_NeedUgradeCoin = 0;
    if (lure) {
        SetLure(lure->ID, lure->Level, lure->Count, lure->LinkedEquipID);
    } else {
        goUpgrade->SetActive(false);
    }
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    PlaceTint::FromPlace(*m_BattleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_BattleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
}

void UIBattleMainFishInfo::SetLure(int FishID, uint8_t Level, int Count, int64_t LinkedEquipID) {
    m_FishCount = Count;
    m_FishLinkedEquipID = LinkedEquipID;
    m_FishID = FishID;
    m_FishLevel = Level;
    // Reads m_FishID, so it has to follow the assignments above.
    UpdateUpgradeMark();
    m_UILureInfoSlot->SetInfo(FishID, Count, Level);
    m_UILureInfoSlot->SetEquipSlot(FishID, LinkedEquipID);
}

void UIBattleMainFishInfo::UpdateUpgradeMark() {
    const EquipManager& equip = EquipManager::Instance();
    // Enough cards are the first condition; without them the price is not even asked for.
    if (!equip.CanUpgradeMyLureCardAmount(m_FishID)) return goUpgrade->SetActive(false);
    m_NeedUgradeCoin = equip.GetMyLureUpgradeCoinAmount(m_FishID);
    // A price of 0 counts as no upgrade: 200 coins show the mark, 0 hides it.
    goUpgrade->SetActive(m_NeedUgradeCoin > 0);
}

void UIBattleMainFishInfo::OnClickUpgrade(SceneObject&) {
    // The button can be tapped while the mark is hidden, so the mark's state decides whether the
    // popup opens.
    if (!goUpgrade->ActiveSelf()) return;
    const Ref<PanelPopupLureUpgrade> popup = PanelRegistry::Instance().Get<PanelPopupLureUpgrade>();
    popup->SetInfo(m_FishID, {this, &UIBattleMainFishInfo::OnLevelUpLure});
    UIPopupPanelManager::PlayPopup(popup);
}

void UIBattleMainFishInfo::OnLevelUpLure(int FishID) {
    // The card may have been given another lure by the time the popup reports, and that one must
    // not be overwritten.
    if (FishID != m_FishID) return;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(FishID);
    // A lure that EquipManager does not know loses its mark, while the card keeps what it showed.
    if (!lure) return goUpgrade->SetActive(false);
    // Going through SetLure tests the mark again, so it stays visible if the cards already allow a
    // further level.
    SetLure(lure->ID, lure->Level, lure->Count, lure->LinkedEquipID);
}
