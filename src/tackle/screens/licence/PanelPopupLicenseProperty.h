#pragma once

#include <memory>

#include "core/popups/UIPopupPanel.h"
#include "tackle/LicenseManager.h"
#include "tackle/screens/licence/SelectLicenseAddOnSlot.h"

class Label;
class Sprite;
class UILicenseAddOnSlot;
class UIMultiChangePropertyList;
class UIOneChangePropertyList;

/// The redraw of one licence slot's add-on: the current add-on and the prices of one draw and of a group draw, the
/// roulettes that play out what the server drew, and the choice between keeping the current add-on and taking a new
/// one. It closes once the choice is applied; the licence itself changes through the notification that follows.
class PanelPopupLicenseProperty final : public UIPopupPanel, public SelectLicenseAddOnSlot {
public:
    enum class eChangePropertyStep {
        Init = 0,
        PlayOneRoullette = 1,
        PlayMultiRoullette = 2,
        ResultOneChangePropery = 3,
        ResultMultiChangeProperty = 4,
        ResultMultiChangeAnotherProperty = 5,
        Apply = 6,
    };

    void Bind(Binder& bind) override;

    /// Prepares the popup for a slot's add-on, which may be none; open it afterwards.
    void SetInfo(uint8_t mapID, std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn);
    /// The current card chooses 0, to keep it; the new card chooses its number in the draw.
    void OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) override;
    /// A result was picked in the group's grid.
    void OnSelectedMultiSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn, uint8_t slotNum);

    eChangePropertyStep Step() const { return m_ChangePropertyStep; }
    uint8_t SelectedSlot() const { return m_SelectedSlot; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void SetCost();
    void Draw(int64_t price, bool isTryOne);
    void CallbackDrawLicenseAddOn(EErrorCode code, int64_t transID, const LicenseManager::DrawnAddOns& results);
    void CallbackApplyLicenseAddOn(EErrorCode code);
    void ShowNewAddOn(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn, uint8_t number);
    void SetChangePropertyStep(eChangePropertyStep step);
    void OnClickChangeProperty();
    void OnClickMultiChangeProperty();
    void OnClickApplyLicenseAddOn();
    void OnClickSkip();

    Ref<SceneObject> goOnCostGroup, goOffCostGroup, goInitStateGroup, goResultStateGroup;
    Ref<SceneObject> goOneGachaResultStateGroup, goMultiGachaResultStateGroup;
    Ref<UILicenseAddOnSlot> m_InitLicenseAddOn, m_CurLicenseAddOn, m_NewLicenseAddOn;
    Ref<UIMultiChangePropertyList> m_UIMultiChangePropertyList;
    Ref<UIOneChangePropertyList> m_UIOneChangePropertyList;
    Ref<Label> lbOffChangePropertyCost, lbOffMultiChangePropertyOrgCost, lbOffMultiChangePropertyCost;
    Ref<Sprite> spOffChangePropertyCost, spOffMultiChangePropertyCost;
    Ref<Label> lbOffMultiChangePropertyGroupAmount;
    Ref<Label> lbChangePropertyCost, lbMultiChangePropertyOrgCost, lbMultiChangePropertyCost;
    Ref<Sprite> spChangePropertyCost, spMultiChangePropertyCost;
    Ref<Label> lbMultiChangePropertyGroupAmount;
    Ref<SceneObject> BtnCancel, BtnChangeProperty, BtnMultiChangeProperty, BtnApplyLicenseAddOn, BtnSkip;
    Ref<SceneObject> goCurPropertyBtn;

    std::shared_ptr<const CPlayerLicenseAddOnInfo> m_LicenseAddOnInfo;
    uint8_t m_SelectedSlot = 0;
    ECostType m_CostType{};
    int64_t m_OneCostAmount = 0;
    int64_t m_MultiCostAmount = 0;
    eChangePropertyStep m_ChangePropertyStep = eChangePropertyStep::Init;
    Ref<UILicenseAddOnSlot> m_OldUISelectedpropertySlot;
};
