/*
 * Shows one winning-pack slot and moves it through its states. SetInfo copies the player's record,
 * reads cost and unlock time from the tables, and picks the state that SetPackState then puts on
 * screen. While a pack unlocks, OnFrame runs the countdown, which rewrites time and price once a
 * second, passes them to the pack popup if that is open, and switches to the ready state at the
 * end. A click either sends the open request or shows the popup, depending on the state.
 */
#include "shop/screens/packs/UIWinPackSlot.h"

#include <cmath>

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/PackMessages.h"
#include "refdata/DataManager.h"
#include "shop/PackManager.h"
#include "shop/screens/packs/PackCountdown.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/PanelOpenPackInfo.h"

void UIWinPackSlot::Bind(Binder& bind) {
    bind(FIELD(goPackStateGroup), FIELD(goPossibleUnlockGroup), FIELD(lbLockOpenTime), FIELD(goLockTimeGroup),
         FIELD(goPackSlotGroup), FIELD(lbOpenCost), FIELD(spCostImage), FIELD(txtPackImage), FIELD(lbUpdateOpenTime),
         FIELD(BtnOpen));
}

void UIWinPackSlot::OnWake() {
    BtnOpen->OnClick(this, &UIWinPackSlot::OnClickOpen);
    Localization::Instance().Changed.Add(this, &UIWinPackSlot::OnChangeLanguage);
}

void UIWinPackSlot::SetInfo(const CPlayerWinningPackInfo* info, bool bIsTotalSlotOpenTime) {
    if (!info) return SetPackState(ePackState::Empty);
    m_bIsTotalSlotOpenTime = bIsTotalSlotOpenTime;
    m_Slot = info->Slot;
    m_CostType = info->WinningPackCostType;
    m_PackID = info->PackID;
    m_OpenTime = info->OpenTime;
    // Comes before any state is set, because SetPackState writes the total unlock time and the
    // countdown works its price out from these totals.
    ApplyCost();
    // A record with pack id 0 is an empty slot too, though its slot number and cost type are kept.
    if (m_PackID == 0) return SetPackState(ePackState::Empty);
    ShowPackPicture(*this, txtPackImage, m_PackID, false);
    // An open time means that this pack's own unlock is running, which outranks the page-wide
    // flag. Otherwise the pack must wait as Lock while some slot is unlocking, and may start when
    // none is.
    if (m_OpenTime) return SetPackState(ePackState::UnLockTimer);
    SetPackState(bIsTotalSlotOpenTime ? ePackState::Lock : ePackState::PossibleUnlock);
}

void UIWinPackSlot::ApplyCost() {
    const CRefWinningPackCost* cost = CReferenceManager::Instance().FindRefWinningPackCost(m_CostType);
    if (!cost) return;
    m_TotalOpenCost = cost->TotalOpenCost;
    m_TotalOpenTime = cost->TotalOpenTime;
    PackCountdown::SetCostImage(spCostImage, cost->OpenCostType);
    lbOpenCost->SetText(std::to_string(m_TotalOpenCost));
}

// Scales with the totals that ApplyCost stored, so it follows the current cost type.
int UIWinPackSlot::GetNeedCost(int UpdateRemainTimeSec) const {
    return ImmediateOpenCost(UpdateRemainTimeSec, m_TotalOpenTime, m_TotalOpenCost);
}

void UIWinPackSlot::SetPackState(ePackState state) {
    m_ePackState = state;
    // The bound objects must stand in the order of ePackState: UnLockTimer is 3, so only the
    // object at index 3 is on.
    for (size_t index = 0; index < goPackStateGroup.size(); ++index)
        goPackStateGroup[index]->SetActive(static_cast<int>(index) == static_cast<int>(state));
    goPackSlotGroup->SetActive(state != ePackState::Empty);
    goLockTimeGroup->SetActive(state == ePackState::Lock || state == ePackState::PossibleUnlock);
    switch (state) {
        case ePackState::Lock:
        case ePackState::PossibleUnlock:
            goPossibleUnlockGroup->SetActive(state == ePackState::PossibleUnlock);
            lbLockOpenTime->SetText(UIUtility::ConvertTimeToString(m_TotalOpenTime));
            break;
        case ePackState::UnLockTimer:
            // Clearing the last second shown makes the countdown write its texts at once, even if
            // the previous pack stood at the same second.
            m_BeforeTimeSec = 0;
            // May find the time already over and set Unlock from inside this call; nothing follows
            // here that would undo it.
            CountDown();
            break;
        case ePackState::Unlock: m_BeforeTimeSec = 0; break;
        default: break;
    }
}

void UIWinPackSlot::OnFrame() { CountDown(); }

void UIWinPackSlot::CountDown() {
    if (m_ePackState != ePackState::UnLockTimer || !m_OpenTime) return;
    const double remaining = PackCountdown::SecondsUntil(*m_OpenTime);
    const Ref<PanelOpenPackInfo> popup = PanelRegistry::Instance().Get<PanelOpenPackInfo>();
    if (remaining <= 0) {
        SetPackState(ePackState::Unlock);
        // An open popup is told as well, with the slot number, since it shows a state of its own.
        if (popup->ActiveSelf()) popup->SetPackState(m_Slot, ePackState::Unlock);
        return;
    }
    // The texts change once a whole second, not every frame.
    const int seconds = static_cast<int>(std::trunc(remaining));
    if (seconds == m_BeforeTimeSec) return;
    m_BeforeTimeSec = seconds;
    lbUpdateOpenTime->SetText(PackCountdown::Text(TimeSpan::FromSeconds(seconds)));
    const int cost = GetNeedCost(seconds);
    lbOpenCost->SetText(std::to_string(cost));
    if (popup->ActiveSelf()) popup->UpdateRemainTime(m_Slot, seconds, cost);
}

void UIWinPackSlot::OnClickOpen(SceneObject&) {
    if (m_ePackState == ePackState::Unlock) {
        // The opened pack goes to the presentation; a refusal shows nothing here.
        PackManager::Instance().SendOpenPackReq(EPackType::WINNING, m_Slot, nullptr, {this, [](EErrorCode) {}});
        return;
    }
    // An empty slot holds nothing to show.
    if (m_ePackState == ePackState::Empty) return;
    const Ref<PanelOpenPackInfo> popup = PanelRegistry::Instance().Get<PanelOpenPackInfo>();
    popup->SetInfo(m_ePackState, m_Slot, m_CostType, m_PackID);
    // The countdown reaches the popup only when the second changes, so the popup is given the
    // current time and price before it appears.
    if (m_ePackState == ePackState::UnLockTimer)
        popup->UpdateRemainTime(m_Slot, m_BeforeTimeSec, GetNeedCost(m_BeforeTimeSec));
    UIPopupPanelManager::PlayPopup(popup);
}

void UIWinPackSlot::OnChangeLanguage() {
    // Both texts are made in the current language and stored in the labels, so a change of
    // language has to build them again. The countdown alone would wait for the next second.
    lbLockOpenTime->SetText(UIUtility::ConvertTimeToString(m_TotalOpenTime));
    if (m_ePackState == ePackState::UnLockTimer && m_BeforeTimeSec > 0)
        lbUpdateOpenTime->SetText(PackCountdown::Text(TimeSpan::FromSeconds(m_BeforeTimeSec)));
}
