/*
 * Runs a redraw as a sequence of steps. SetInfo starts at Init, a click on a price goes through
 * Draw to the server, and the reply starts a roulette whose finish callback moves on to the result
 * step. From there a tap on a card records its number in m_SelectedSlot and brings up the apply
 * button, which sends that number. SetCost also stores the currency and amounts that Draw compares
 * with the balance, so it has to run before the first click; SetInfo sees to that.
 */
#include "tackle/screens/licence/PanelPopupLicenseProperty.h"

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/screens/licence/UILicenseAddOnSlot.h"
#include "tackle/screens/licence/UIMultiChangePropertyList.h"
#include "tackle/screens/licence/UIOneChangePropertyList.h"

namespace {

/// The number that keeps the current add-on.
constexpr uint8_t kKeepCurrent = 0;

// Currencies other than coins and gold bars count as a balance of 0, so a positive price in one of
// them leads Draw to the shop.
int64_t Balance(ECostType type) {
    const AccountManager& account = AccountManager::Instance();
    if (type == ECostType::COIN) return account.Coin();
    if (type == ECostType::GOLDBAR) return account.GoldBar();
    return 0;
}

// The icon keeps its former sprite when the currency has no small icon.
void ShowPrice(Ref<Label> label, Ref<Sprite> icon, int64_t amount, ECostType type) {
    label->SetText(std::to_string(amount));
    const std::string name = UIUtility::GetCostSmallIcon(type);
    if (!name.empty()) icon->SetSpriteName(name);
}

}  // namespace

void PanelPopupLicenseProperty::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goOnCostGroup), FIELD(goOffCostGroup), FIELD(goInitStateGroup), FIELD(goResultStateGroup),
         FIELD(goOneGachaResultStateGroup), FIELD(goMultiGachaResultStateGroup), FIELD(m_InitLicenseAddOn),
         FIELD(m_CurLicenseAddOn), FIELD(m_NewLicenseAddOn), FIELD(m_UIMultiChangePropertyList),
         FIELD(m_UIOneChangePropertyList), FIELD(lbOffChangePropertyCost), FIELD(spOffChangePropertyCost),
         FIELD(lbOffMultiChangePropertyOrgCost), FIELD(lbOffMultiChangePropertyCost),
         FIELD(spOffMultiChangePropertyCost), FIELD(lbOffMultiChangePropertyGroupAmount), FIELD(lbChangePropertyCost),
         FIELD(spChangePropertyCost), FIELD(lbMultiChangePropertyOrgCost), FIELD(lbMultiChangePropertyCost),
         FIELD(spMultiChangePropertyCost), FIELD(lbMultiChangePropertyGroupAmount), FIELD(BtnCancel),
         FIELD(BtnChangeProperty), FIELD(BtnMultiChangeProperty), FIELD(BtnApplyLicenseAddOn), FIELD(BtnSkip),
         FIELD(goCurPropertyBtn));
}

void PanelPopupLicenseProperty::OnIn(bool) {
    // Only SetCost listens, because the group amounts it writes are localised text.
    Localization::Instance().Changed.Add(this, &PanelPopupLicenseProperty::SetCost);
}

void PanelPopupLicenseProperty::OnOut() {
    Localization::Instance().Changed.Remove(this, &PanelPopupLicenseProperty::SetCost);
}

void PanelPopupLicenseProperty::OnWake() {
    BtnCancel->OnClick(this, &PanelPopupLicenseProperty::OutNow);
    BtnChangeProperty->OnClick(this, &PanelPopupLicenseProperty::OnClickChangeProperty);
    BtnMultiChangeProperty->OnClick(this, &PanelPopupLicenseProperty::OnClickMultiChangeProperty);
    BtnApplyLicenseAddOn->OnClick(this, &PanelPopupLicenseProperty::OnClickApplyLicenseAddOn);
    BtnSkip->OnClick(this, &PanelPopupLicenseProperty::OnClickSkip);
}

// Clears the previous choice first, so that a reopened popup starts with no card selected. Without
// an add-on the two current cards are not refilled, and Draw sends no request.
void PanelPopupLicenseProperty::SetInfo(uint8_t mapID, std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn) {
    m_OldUISelectedpropertySlot->OnSelectSlot(false);
    m_OldUISelectedpropertySlot = nullptr;
    m_LicenseAddOnInfo = std::move(addOn);
    if (m_LicenseAddOnInfo && m_InitLicenseAddOn && m_CurLicenseAddOn) {
        // The same add-on goes on two cards, one for the view before a draw and one for the
        // comparison after it. Both carry number 0, so choosing the current card means keeping it.
        for (const Ref<UILicenseAddOnSlot>& card : {m_InitLicenseAddOn, m_CurLicenseAddOn}) {
            card->InitSlot(this, kKeepCurrent, false);
            card->SetSlot(m_LicenseAddOnInfo);
            card->SetFishGradeText(m_LicenseAddOnInfo->TargetID);
        }
    }
    m_UIOneChangePropertyList->Init();
    m_UIOneChangePropertyList->SetInfo(mapID, m_LicenseAddOnInfo, false);
    m_UIMultiChangePropertyList->Init();
    SetCost();
    SetChangePropertyStep(eChangePropertyStep::Init);
}

void PanelPopupLicenseProperty::SetCost() {
    const DataManager& data = DataManager::Instance();
    m_CostType = static_cast<ECostType>(data.GetLicenseConfig<uint8_t>("License_Redraw_CostType"));
    const int32_t one = data.GetLicenseConfig<int>("License_Redraw_CostAmount");
    const int32_t count = data.GetLicenseConfig<int>("License_Redraw_GroupAmount");
    const int32_t group = data.GetLicenseConfig<int>("License_Redraw_GroupCostAmount");
    m_OneCostAmount = one;
    m_MultiCostAmount = group;
    // What the group would cost as single draws, shown beside the group's own price. With a single
    // price of 10, a group of 10 and a group price of 90, the labels show 100 and 90, and Draw
    // checks the balance against 90.
    const int32_t listPrice = one * count;
    ShowPrice(lbChangePropertyCost, spChangePropertyCost, one, m_CostType);
    ShowPrice(lbOffChangePropertyCost, spOffChangePropertyCost, one, m_CostType);
    ShowPrice(lbMultiChangePropertyCost, spMultiChangePropertyCost, group, m_CostType);
    ShowPrice(lbOffMultiChangePropertyCost, spOffMultiChangePropertyCost, group, m_CostType);
    lbMultiChangePropertyOrgCost->SetText(std::to_string(listPrice));
    lbOffMultiChangePropertyOrgCost->SetText(std::to_string(listPrice));
    lbMultiChangePropertyGroupAmount->SetText(LocalizeFormat("BigDraw", count));
    lbOffMultiChangePropertyGroupAmount->SetText(LocalizeFormat("BigDraw", count));
}

void PanelPopupLicenseProperty::OnClickChangeProperty() { Draw(m_OneCostAmount, true); }

void PanelPopupLicenseProperty::OnClickMultiChangeProperty() { Draw(m_MultiCostAmount, false); }

void PanelPopupLicenseProperty::Draw(int64_t price, bool isTryOne) {
    // A balance equal to the price is enough: 50 against 50 goes on, 49 opens the shop for that
    // currency and sends nothing.
    if (Balance(m_CostType) < price) return ShopManager::Instance().OpenTempShop(m_CostType);
    if (!m_LicenseAddOnInfo) return;
    // No price is sent, just the licence, the slot and whether this is a single draw.
    LicenseManager::Instance().SendDrawLicenseAddOnReq(m_LicenseAddOnInfo->LicenseID, m_LicenseAddOnInfo->Slot,
                                                       isTryOne,
                                                       {this, &PanelPopupLicenseProperty::CallbackDrawLicenseAddOn});
}

// A refused draw leaves the popup as it was, without a message.
void PanelPopupLicenseProperty::CallbackDrawLicenseAddOn(EErrorCode code, int64_t,
                                                         const LicenseManager::DrawnAddOns& results) {
    if (code != EErrorCode::SUCCESS) return;
    // Until the player taps a card the choice stands at keeping the current add-on.
    m_SelectedSlot = kKeepCurrent;
    // The number of results picks the roulette, not the button that was pressed.
    if (results.size() < 2) {
        // The result card and the roulette's final slot are filled before the spin starts, so they
        // are ready when it ends.
        for (const auto& [number, addOn] : results) {
            ShowNewAddOn(addOn, number);
            m_UIOneChangePropertyList->SetResultpropertySlot(addOn);
        }
        // The step is set before the roulette starts. The other way round, a finish callback that
        // ran at once would have its result step overwritten by this one.
        SetChangePropertyStep(eChangePropertyStep::PlayOneRoullette);
        m_UIOneChangePropertyList->StartRoullette(
            {this, [this] { SetChangePropertyStep(eChangePropertyStep::ResultOneChangePropery); }});
        return;
    }
    // The list needs the results before its roulette starts, and this popup as the one to tell
    // when a result is picked.
    m_UIMultiChangePropertyList->SetInfo(this, results);
    SetChangePropertyStep(eChangePropertyStep::PlayMultiRoullette);
    m_UIMultiChangePropertyList->StartMultiRoullette(
        {this, [this] { SetChangePropertyStep(eChangePropertyStep::ResultMultiChangeProperty); }});
}

// `number` is the add-on's number in the draw, which a later tap on this card reports as the
// choice. With no add-on the grade text is left alone.
void PanelPopupLicenseProperty::ShowNewAddOn(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn, uint8_t number) {
    m_NewLicenseAddOn->InitSlot(this, number, false);
    m_NewLicenseAddOn->SetSlot(addOn);
    if (addOn) m_NewLicenseAddOn->SetFishGradeText(addOn->TargetID);
}

void PanelPopupLicenseProperty::OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) {
    // Relies on the order of the enum: Init and the two roulette steps are 0 to 2, below
    // ResultOneChangePropery at 3, so taps before a result are ignored.
    if (m_ChangePropertyStep < eChangePropertyStep::ResultOneChangePropery) return;
    m_SelectedSlot = slotNum;
    // The old card is cleared before the new one is marked, so a second tap on the same card
    // leaves it selected.
    m_OldUISelectedpropertySlot->OnSelectSlot(false);
    slot.OnSelectSlot(true);
    m_OldUISelectedpropertySlot = Ref<UILicenseAddOnSlot>(&slot);
    SetChangePropertyStep(eChangePropertyStep::Apply);
}

void PanelPopupLicenseProperty::OnSelectedMultiSlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn,
                                                    uint8_t slotNum) {
    // Picking in the grid only opens the comparison; m_SelectedSlot changes when one of the two
    // cards is tapped. The step also drops the mark from the earlier choice, so it comes before
    // the new card is refilled.
    SetChangePropertyStep(eChangePropertyStep::ResultMultiChangeAnotherProperty);
    ShowNewAddOn(std::move(addOn), slotNum);
}

void PanelPopupLicenseProperty::OnClickApplyLicenseAddOn() {
    // Keeping the current add-on is sent as well, as number 0.
    LicenseManager::Instance().SendApplyLicenseAddOnReq(m_SelectedSlot,
                                                        {this, &PanelPopupLicenseProperty::CallbackApplyLicenseAddOn});
}

// A refused apply keeps the step, the choice and the apply button, and lets the player leave: a refusal that repeats
// would otherwise hold the popup for good.
void PanelPopupLicenseProperty::CallbackApplyLicenseAddOn(EErrorCode code) {
    if (code == EErrorCode::SUCCESS) return OutNow();
    BtnCancel->SetActive(true);
}

// The skip button is switched on only for the group's roulette, so the single one needs no case
// here.
void PanelPopupLicenseProperty::OnClickSkip() { m_UIMultiChangePropertyList->SkipRoullette(); }

// Each case switches only what differs from the steps that lead to it, and anything it leaves out
// keeps its state. A new step or a new route between steps therefore has to be checked against
// what was shown before.
void PanelPopupLicenseProperty::SetChangePropertyStep(eChangePropertyStep step) {
    m_ChangePropertyStep = step;
    const auto set = [](const Ref<SceneObject>& object, bool on) { object->SetActive(on); };
    using enum eChangePropertyStep;
    switch (step) {
        // Undoes what an earlier draw left behind, as the same popup can be prepared again.
        case Init:
            set(goOnCostGroup, true), set(goOffCostGroup, false), set(goInitStateGroup, true);
            set(goResultStateGroup, false), set(BtnCancel, true), set(BtnApplyLicenseAddOn, false);
            set(BtnSkip, false);
            break;
        // Cancel goes away once a draw has succeeded, and returns only with a refused apply or the
        // next Init.
        case PlayOneRoullette:
            set(goOnCostGroup, false), set(goOffCostGroup, true), set(BtnCancel, false), set(BtnSkip, false);
            break;
        case PlayMultiRoullette:
            set(goOnCostGroup, false), set(goOffCostGroup, false), set(BtnCancel, false), set(BtnSkip, true);
            break;
        // The cost groups are not touched: goOffCostGroup is still on from PlayOneRoullette.
        case ResultOneChangePropery:
            set(goInitStateGroup, false), set(goResultStateGroup, true), set(goOneGachaResultStateGroup, true);
            set(goMultiGachaResultStateGroup, false), set(goCurPropertyBtn, true), set(BtnCancel, false);
            set(BtnApplyLicenseAddOn, false);
            break;
        // Here goOffCostGroup must be switched on, since the group's roulette hid both cost
        // groups.
        case ResultMultiChangeProperty:
            set(goOnCostGroup, false), set(goOffCostGroup, true), set(goInitStateGroup, false);
            set(goResultStateGroup, true), set(goOneGachaResultStateGroup, false);
            set(goMultiGachaResultStateGroup, true), set(goCurPropertyBtn, false), set(BtnCancel, false);
            set(BtnApplyLicenseAddOn, false), set(BtnSkip, false);
            break;
        // Swaps the grid for the comparison inside the result group that the step before switched
        // on. Apply is hidden until a card is tapped again.
        case ResultMultiChangeAnotherProperty:
            set(goOneGachaResultStateGroup, true), set(goMultiGachaResultStateGroup, false);
            set(goCurPropertyBtn, true), set(BtnApplyLicenseAddOn, false);
            m_OldUISelectedpropertySlot->OnSelectSlot(false);
            m_OldUISelectedpropertySlot = nullptr;
            break;
        // Everything else stays as the result step left it, so the player can still change the
        // choice.
        case Apply: set(BtnApplyLicenseAddOn, true); break;
    }
}
