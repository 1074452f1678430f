#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "core/widgets/UILureProperty.h"
#include "messages/TackleMessages.h"
#include "tackle/screens/licence/SelectLicenseAddOnSlot.h"
#include "views/PooledList.h"
#include "views/lures/MapTabs.h"

class FollowTarget;
class Label;
class ProgressBar;
class TextureWidget;
class UILicenseAddOnGroupSlot;
class UILicenseAddOnSlot;

/// The licence tab of the profile: the player's licence of one map at a time, with its level, the points toward the
/// next one, the level's effects and a row of two add-on slots for each level. From here the player upgrades to a
/// premium licence and, in change mode, picks the slot whose add-on to redraw. The profile popup drives it.
class UILicenseTabSlot final : public SceneComponent, public SelectLicenseAddOnSlot {
public:
    static constexpr const char* strInvokeAddOnTooltip = "InvokeAddOnTooltip";

    void Bind(Binder& bind) override;

    /// From here until `OnOut`, each licence notification redraws the tab.
    void OnIn(bool isFirstCall);
    void OnOut();
    /// Shows the tab, filled afresh, or hides it.
    void OnTab(bool on);
    /// Shows the licence of that map.
    void UpdateLicenseInfo(uint8_t mapID);

    /// Counts only in change mode, and only for another slot than the selected one.
    void OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) override;
    /// A premium slot is locked for a licence that is not premium: the offer of the premium licence says why.
    void OnLockedpropertySlot(UILicenseAddOnSlot& slot) override;
    void SetChangeMode(bool on);

    uint8_t CurMapID() const { return m_CurMapID; }
    uint8_t SelectedSlotNum() const { return m_SelectedSlotNum; }
    const PooledList<UILicenseAddOnGroupSlot>& Rows() const { return m_rows; }
    const MapTabs& Maps() const { return m_MapTabs; }

private:
    void OnWake() override;
    void CallbackNotifyLicenseInfo();
    void Retranslate();
    void OnClickMap(int index, uint8_t mapID);
    void SetLevel(uint8_t level, bool isPremium);
    void SetEffects(uint8_t level, int32_t point, bool isPremium);
    void SetLevelRows(bool isPremium);
    void UpdateAddOnInfoSlotList(bool isPremium);
    void OnClickChangeproperty();
    void OnClickCancelChangeproperty();
    void OnClickSelectproperty();
    void OnClickLicenseUpgrade();
    /// The premium mark shows what the premium licence gives.
    void OnClickPremiumBenefit();
    void OnClickAddOnTooltip();
    void InvokeAddOnTooltip();

    Ref<FollowTarget> m_FollowTarget;
    Ref<SceneObject> goLockBack, goMapLock, goLicenseGroup, goLicenseInfoGroup;
    Ref<Grid> m_UIMapGrid, m_UIGrid;
    Ref<ScrollView> m_UIScrollView;
    Ref<SceneObject> goPremiumGroup, goFreeGroup, goChangepropertyGroup, goLicenseUpgradeGroup, goLicensePremiumGroup;
    Ref<SceneObject> goPremiumLock;
    Ref<Label> lbAddOnTooltip;
    Ref<SceneObject> goAddOnTooltip;
    Ref<SceneObject> BtnAddOnTooltip, BtnPremiumAddOnTooltip, BtnAddOffTooltip;
    Ref<SceneObject> BtnSelectproperty, BtnCancelChangeproperty, BtnChangeproperty1, BtnChangeproperty2;
    Ref<SceneObject> BtnLicenseUpgrade, BtnPremiumBenefit;
    Ref<ProgressBar> ProgressBarFree, ProgressBarPremium;
    Ref<Label> lbLockMapName, lbMapName, lbPremiumMapName, lbUserName, lbPremiumUserName;
    Ref<TextureWidget> txtProfileImage, txtPremiumProfileImage;
    Ref<ProgressBar> spLevelProgress, spPremiumLevelProgress;
    Ref<Label> lbLevelPoint, lbPremiumLevelPoint;
    Ref<Label> lbCurLevel, lbNextLevel, lbCurPremiumLevel, lbNextPremiumLevel;
    Refs<UILureProperty> m_UIPremiumLureproperty, m_UILureproperty;
    Ref<UILureMapPropery> goOrgMapSlot;
    Ref<UILicenseAddOnGroupSlot> goOrgLurepropertySlot;

    MapTabs m_MapTabs;
    PooledList<UILicenseAddOnGroupSlot> m_rows;
    std::shared_ptr<const CPlayerLicenseInfo> m_pCPlayerLicenseInfo;
    uint8_t m_CurMapID = 0;
    ELicense m_eLicenseType{};
    uint8_t m_LicenseID = 0;
    uint8_t m_SelectedSlotNum = 0;
    Ref<UILicenseAddOnSlot> m_UISelectedpropertySlot;
};
