/*
 * Draws the licence of the current map and handles the taps on it. Opening the tab, a map tap, a
 * licence notification and a language change end in UpdateLicenseInfo, which records the map,
 * fetches the licence and either fills the level, the rows and the effects or shows the map lock.
 * The rows are first laid out empty by SetLevelRows and then filled by UpdateAddOnInfoSlotList.
 * Change mode lies on top: it marks one slot as selected, hands that slot's add-on to a popup, and
 * is left again on every redraw.
 */
#include "tackle/screens/licence/UILicenseTabSlot.h"

#include <cmath>

#include "core/effects/FollowTarget.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/platform/PlatformManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"
#include "tackle/screens/licence/PanelPopupLicenseProperty.h"
#include "tackle/screens/licence/PanelPopupLicenseUpgrade.h"
#include "tackle/screens/licence/UILicenseAddOnGroupSlot.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "views/items/ItemInfoPanels.h"

namespace {

constexpr float kTooltipSeconds = 5;
constexpr const char* kRowName = "{0:03}";
/// The normal slot of the first level, which change mode starts on.
constexpr size_t kFirstRow = 0;

}  // namespace

void UILicenseTabSlot::Bind(Binder& bind) {
    // InvokeAddOnTooltip is bound with the fields, and its name has to stay equal to
    // strInvokeAddOnTooltip, with which the tap handler cancels the pending call.
    bind(FIELD(m_FollowTarget), FIELD(goLockBack), FIELD(goMapLock), FIELD(goLicenseGroup), FIELD(goLicenseInfoGroup),
         FIELD(m_UIMapGrid), FIELD(m_UIGrid), FIELD(m_UIScrollView), FIELD(goPremiumGroup), FIELD(goFreeGroup),
         FIELD(goChangepropertyGroup), FIELD(goLicenseUpgradeGroup), FIELD(goLicensePremiumGroup), FIELD(goPremiumLock),
         FIELD(lbAddOnTooltip), FIELD(goAddOnTooltip), FIELD(BtnAddOnTooltip), FIELD(BtnPremiumAddOnTooltip),
         FIELD(BtnAddOffTooltip), FIELD(BtnSelectproperty), FIELD(BtnCancelChangeproperty), FIELD(BtnChangeproperty1),
         FIELD(BtnChangeproperty2), FIELD(BtnLicenseUpgrade), FIELD(BtnPremiumBenefit), FIELD(ProgressBarFree),
         FIELD(ProgressBarPremium), FIELD(lbLockMapName), FIELD(lbMapName), FIELD(lbPremiumMapName), FIELD(lbUserName),
         FIELD(lbPremiumUserName), FIELD(txtProfileImage), FIELD(txtPremiumProfileImage), FIELD(spLevelProgress),
         FIELD(lbLevelPoint), FIELD(spPremiumLevelProgress), FIELD(lbPremiumLevelPoint), FIELD(lbCurLevel),
         FIELD(lbNextLevel), FIELD(lbCurPremiumLevel), FIELD(lbNextPremiumLevel), FIELD(m_UIPremiumLureproperty),
         FIELD(m_UILureproperty), FIELD(goOrgMapSlot), FIELD(goOrgLurepropertySlot), METHOD(InvokeAddOnTooltip));
}

void UILicenseTabSlot::OnWake() {
    BtnChangeproperty1->OnClick(this, &UILicenseTabSlot::OnClickChangeproperty);
    BtnChangeproperty2->OnClick(this, &UILicenseTabSlot::OnClickChangeproperty);
    BtnCancelChangeproperty->OnClick(this, &UILicenseTabSlot::OnClickCancelChangeproperty);
    BtnSelectproperty->OnClick(this, &UILicenseTabSlot::OnClickSelectproperty);
    BtnLicenseUpgrade->OnClick(this, &UILicenseTabSlot::OnClickLicenseUpgrade);
    BtnPremiumBenefit->OnClick(this, &UILicenseTabSlot::OnClickPremiumBenefit);
    for (const Ref<SceneObject>& button : {BtnAddOnTooltip, BtnPremiumAddOnTooltip, BtnAddOffTooltip})
        button->OnClick(this, &UILicenseTabSlot::OnClickAddOnTooltip);
    m_MapTabs.SetTemplate(goOrgMapSlot, m_UIMapGrid);
    m_rows.SetTemplate(goOrgLurepropertySlot, m_UIGrid);
    goOrgMapSlot->SetActive(false);
    goOrgLurepropertySlot->SetActive(false);
}

void UILicenseTabSlot::OnIn(bool) {
    // The manager holds this callback by plain assignment, so the tab replaces whatever was set
    // before, and OnOut clears it again.
    LicenseManager::Instance().CallbackNotifyLicenseInfo = {this, &UILicenseTabSlot::CallbackNotifyLicenseInfo};
    Localization::Instance().Changed.Add(this, &UILicenseTabSlot::Retranslate);
}

void UILicenseTabSlot::OnOut() {
    LicenseManager::Instance().CallbackNotifyLicenseInfo = nullptr;
    Localization::Instance().Changed.Remove(this, &UILicenseTabSlot::Retranslate);
}

void UILicenseTabSlot::CallbackNotifyLicenseInfo() { UpdateLicenseInfo(m_CurMapID); }

// Names are stored in the labels as already translated text, so both the map tabs and the licence
// have to be written anew.
void UILicenseTabSlot::Retranslate() {
    m_MapTabs.Refresh({this, &UILicenseTabSlot::OnClickMap});
    UpdateLicenseInfo(m_CurMapID);
}

void UILicenseTabSlot::OnTab(bool on) {
    SetActive(on);
    if (!on) return;
    if (m_MapTabs.Tabs().Cells().empty()) {
        m_MapTabs.Fill(-1, {this, &UILicenseTabSlot::OnClickMap});
    } else {
        m_MapTabs.Refresh({this, &UILicenseTabSlot::OnClickMap});
    }
    // A quest map above 0 wins over the map the player has selected, so a quest opens the tab on
    // its own map.
    const int questMap = QuestManager::Instance().QuestMapID;
    UpdateLicenseInfo(static_cast<uint8_t>(questMap > 0 ? questMap : EquipManager::Instance().GetMySelectMap()));
}

void UILicenseTabSlot::OnClickMap(int, uint8_t mapID) { UpdateLicenseInfo(mapID); }

void UILicenseTabSlot::UpdateLicenseInfo(uint8_t mapID) {
    // Stored first, because SetLevel, SetEffects and SetLevelRows look up their data by this field
    // and not by a parameter.
    m_CurMapID = mapID;
    for (const Ref<UILureMapPropery>& tab : m_MapTabs.Tabs().Cells()) tab->SetSelect(tab->MapID() == mapID);

    LicenseManager& licences = LicenseManager::Instance();
    m_pCPlayerLicenseInfo = licences.GetMyLicenseInfo(mapID);
    const CRefMap* map = DataManager::Instance().GetMapInfo(mapID);
    if (m_pCPlayerLicenseInfo) {
        const bool premium = licences.IsPremiumLicense(mapID);
        goLicenseGroup->SetActive(true);
        goLicenseInfoGroup->SetActive(true);
        goMapLock->SetActive(false);
        // The type has to be known before SetChangeMode at the end, which picks the upgrade or the
        // premium group by it.
        m_eLicenseType = m_pCPlayerLicenseInfo->Type;
        m_LicenseID = m_pCPlayerLicenseInfo->LicenseID;
        SetLevel(m_pCPlayerLicenseInfo->Level, premium);
        if (map) (premium ? lbPremiumMapName : lbMapName)->SetText(Localize(map->Name));
        (premium ? lbPremiumUserName : lbUserName)->SetText(PlatformManager::Instance().ProfileName());
        PlatformManager::Instance().GetMyProfileImage(
            {this, [this](bool, std::shared_ptr<Texture> texture, const std::string&) {
                 if (!texture) return;
                 txtProfileImage->SetTexture(texture);
                 txtPremiumProfileImage->SetTexture(std::move(texture));
             }});
        SetLevelRows(premium);
        UpdateAddOnInfoSlotList(premium);
        SetEffects(m_pCPlayerLicenseInfo->Level, m_pCPlayerLicenseInfo->Point, premium);
    } else {
        if (map) lbLockMapName->SetText(Localize(map->Name));
        goMapLock->SetActive(true);
        goLicenseGroup->SetActive(false);
        goLicenseInfoGroup->SetActive(false);
    }
    // A redraw in the middle of a choice drops it, since the rows may now hold other add-ons or
    // another map's.
    SetChangeMode(false);
}

void UILicenseTabSlot::SetLevel(uint8_t level, bool isPremium) {
    // At the top level the next level repeats the current one: with a maximum of 10, level 9 shows
    // 9 and 10, level 10 shows 10 twice.
    const int next = level < DataManager::Instance().GetLicenseMaxLevel(m_CurMapID) ? level + 1 : level;
    (isPremium ? lbCurPremiumLevel : lbCurLevel)->SetText(std::to_string(level));
    (isPremium ? lbNextPremiumLevel : lbNextLevel)->SetText(std::to_string(next));
}

void UILicenseTabSlot::SetEffects(uint8_t level, int32_t point, bool isPremium) {
    goPremiumGroup->SetActive(isPremium);
    goFreeGroup->SetActive(!isPremium);
    if (const auto effect = LicenseManager::Instance().GetLicenseLevelEffect(m_CurMapID, level)) {
        const Refs<UILureProperty>& rows = isPremium ? m_UIPremiumLureproperty : m_UILureproperty;
        // The place in this array is the effect number less one: AddRightFishPercent goes out as
        // 1, AddDamage as 2 and AtackSpeedBonus as 3. The loop stops at the shorter of rows and
        // values.
        const float values[] = {effect->AddRightFishPercent, effect->AddDamage, effect->AtackSpeedBonus};
        for (size_t i = 0; i < rows.size() && i < std::size(values); ++i) {
            UIUtility::SetLureProperty(rows[i], UILureProperty::EPropertySlotType::LicenseEffect,
                                       static_cast<uint8_t>(i + 1), values[i]);
        }
    }
    const CRefLicenseLevelUpGroup* next = DataManager::Instance().GetLicenseLevelUpGroup(m_CurMapID, level + 1);
    if (!next) return;
    // A premium licence needs that many percent fewer points, rounded up, on the single-precision figures.
    const float total = static_cast<float>(next->RequireTotalPoint);
    const float reduce =
        static_cast<float>(DataManager::Instance().GetLicenseConfig<int>("Premium_Reduce_RequiredPoint"));
    // With a reduction of 25, a total of 1001 becomes 1001 - 250.25 = 750.75 and so 751 points. A
    // need of 0 or less counts as a full bar below, which also avoids a division by zero.
    const int need = static_cast<int>(std::ceil(isPremium ? total + (reduce / -100.f) * total : total));
    (isPremium ? spPremiumLevelProgress : spLevelProgress)
        ->SetValue(need > 0 ? static_cast<float>(point) / static_cast<float>(need) : 1.f);
    (isPremium ? lbPremiumLevelPoint : lbLevelPoint)->SetText(Utility::SafeStringFormat("{0}/{1}", point, need));
}

void UILicenseTabSlot::SetLevelRows(bool isPremium) {
    const auto* rows = CReferenceManager::Instance().FindRefLicenseLevelUpGroup(m_CurMapID);
    if (!rows) return;
    // InitSlot empties both slots of the row, so add-ons of the map shown before do not linger.
    // Row 0 gets the numbers 1 and 2, row 3 the numbers 7 and 8.
    m_rows.Fill(rows->size(), kRowName, 0, [&](UILicenseAddOnGroupSlot& row, size_t i) {
        row.InitSlot(this, static_cast<uint8_t>(i), isPremium);
    });
    goOrgLurepropertySlot->SetActive(false);
}

void UILicenseTabSlot::UpdateAddOnInfoSlotList(bool isPremium) {
    const int total = static_cast<int>(
        std::count_if(m_rows.Cells().begin(), m_rows.Cells().end(), [](const auto& row) { return row->ActiveSelf(); }));
    goPremiumLock->SetActive(!isPremium);
    goLockBack->SetActive(false);
    int last = -1;
    for (const auto& addOn : m_pCPlayerLicenseInfo->AddOnInfos) {
        // Slots 1 and 2 fall into row 0, 3 and 4 into row 1. Slot 0 needs its own test, because in
        // signed arithmetic (0 - 1) / 2 truncates to 0 and would pass for the first row. Numbers
        // past the last row are skipped.
        const int row = (addOn->Slot - 1) / 2;
        if (addOn->Slot == 0 || row >= total) continue;
        UILicenseAddOnGroupSlot& group = *m_rows.At(row);
        group.SetSlot(addOn, isPremium);
        group.SetLockOnOff(isPremium, false);
        group.ShowLockBack(false);
        last = std::max(last, row);
    }
    if (last >= 0) {
        // The bar reaches to the end of the highest filled row, gaps below it included: with rows
        // 0 and 3 filled out of 10, it stands at 4 / 10 = 0.4.
        const float reach = static_cast<float>(last + 1) / static_cast<float>(std::max(total, 1));
        ProgressBarFree->SetValue(reach);
        ProgressBarPremium->SetValue(reach);
        ProgressBarFree->SetActive(!isPremium);
        ProgressBarPremium->SetActive(isPremium);
        // The loop above took the lock mark off each filled row; of these, the highest one alone
        // gets it back, and only when further rows follow.
        if (last < total - 1) m_rows.At(last)->SetLockOnOff(isPremium, true);
    }
    // The backdrop starts at the highest filled row itself, not after it: with last = 3 of 10
    // rows, 3 to 9 get it. With nothing filled it starts at row 0.
    for (int row = std::max(last, 0); row < total; ++row) m_rows.At(row)->ShowLockBack(true);
    if (total == 0) return;
    // The last row's own backdrop gives way to the tab's, which reaches down past the end of the list.
    const Ref<UILicenseAddOnGroupSlot> lastRow = m_rows.At(total - 1);
    lastRow->ShowLockBack(false);
    goLockBack->SetActive(true);
    m_FollowTarget->tfTarget = lastRow->LockBack();
    m_UIGrid->Reposition();
    m_UIScrollView->ResetPosition();
}

// Whether change mode is on is read elsewhere from goChangepropertyGroup being active, so that
// group must be switched here and stay in step with the selection.
void UILicenseTabSlot::SetChangeMode(bool on) {
    if (on) {
        goChangepropertyGroup->SetActive(true);
        goLicenseUpgradeGroup->SetActive(false);
        goLicensePremiumGroup->SetActive(false);
        const Ref<UILicenseAddOnGroupSlot> first = m_rows.At(kFirstRow);
        if (!first) return;
        // The old mark goes first, because the new slot may be the same one.
        m_UISelectedpropertySlot->OnSelectSlot(false);
        m_UISelectedpropertySlot = first->GetNomarlSlot();
        m_SelectedSlotNum = m_UISelectedpropertySlot->Slot();
        m_UISelectedpropertySlot->OnSelectSlot(true);
        return;
    }
    goChangepropertyGroup->SetActive(false);
    goLicenseUpgradeGroup->SetActive(m_eLicenseType != ELicense::PREMIUM);
    goLicensePremiumGroup->SetActive(m_eLicenseType == ELicense::PREMIUM);
    // Slot numbers start at 1, so 0 stands for no selection.
    m_SelectedSlotNum = 0;
    m_UISelectedpropertySlot->OnSelectSlot(false);
}

void UILicenseTabSlot::OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) {
    if (!goChangepropertyGroup->ActiveSelf() || slotNum == m_SelectedSlotNum) return;
    m_UISelectedpropertySlot->OnSelectSlot(false);
    slot.OnSelectSlot(true);
    m_UISelectedpropertySlot = Ref<UILicenseAddOnSlot>(&slot);
    m_SelectedSlotNum = slotNum;
}

void UILicenseTabSlot::OnClickChangeproperty() { SetChangeMode(true); }

void UILicenseTabSlot::OnClickCancelChangeproperty() { SetChangeMode(false); }

void UILicenseTabSlot::OnClickSelectproperty() {
    if (!m_UISelectedpropertySlot) return;
    const std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn = m_UISelectedpropertySlot->LicenseAddOnInfo();
    SetChangeMode(false);
    const Ref<PanelPopupLicenseProperty> popup = PanelRegistry::Instance().Get<PanelPopupLicenseProperty>();
    popup->SetInfo(m_CurMapID, addOn);
    UIPopupPanelManager::PlayPopup(popup);
}

void UILicenseTabSlot::OnClickLicenseUpgrade() {
    const Ref<PanelPopupLicenseUpgrade> popup = PanelRegistry::Instance().Get<PanelPopupLicenseUpgrade>();
    popup->SetInfo(m_LicenseID, m_CurMapID);
    UIPopupPanelManager::PlayPopup(popup);
}

void UILicenseTabSlot::OnLockedpropertySlot(UILicenseAddOnSlot&) {
    // In change mode the tap is ignored, so a locked slot cannot pull the player out of a choice
    // into the upgrade popup.
    if (m_eLicenseType != ELicense::PREMIUM && !goChangepropertyGroup->ActiveSelf()) OnClickLicenseUpgrade();
}

void UILicenseTabSlot::OnClickPremiumBenefit() {
    const Ref<LicenseBenefitPanel> popup = PanelRegistry::Instance().Get<LicenseBenefitPanel>();
    popup->SetMapID(m_CurMapID);
    UIPopupPanelManager::PlayPopup(popup);
}

void UILicenseTabSlot::OnClickAddOnTooltip() {
    // A hide still pending from an earlier opening would cut this one short: opened at 0 s, closed
    // at 3 and opened again at 4, it would vanish at 5.
    CancelInvoke(strInvokeAddOnTooltip);
    if (goAddOnTooltip->ActiveSelf()) return goAddOnTooltip->SetActive(false);
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(m_CurMapID))
        lbAddOnTooltip->SetText(LocalizeFormat("License_Tooltip", Localize(map->Name)));
    goAddOnTooltip->SetActive(true);
    Invoke(METHOD(InvokeAddOnTooltip), kTooltipSeconds);
}

void UILicenseTabSlot::InvokeAddOnTooltip() { goAddOnTooltip->SetActive(false); }
