/*
 * Shows one pack slot with its price and times, and sends the request that fits its state: start
 * the unlock, open at once for a price, or open when unlocked. SetInfo must come before the popup
 * is shown, since OnIn fills the name and contents from the row found there. After that,
 * SetPackState and UpdateRemainTime keep the buttons, the time left and the price current. The
 * answer to an unlock or an immediate open closes the popup whatever it is, while a plain open
 * closes it only on success.
 */
#include "shop/screens/packs/PanelOpenPackInfo.h"

#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "shop/PackManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/packs/PackCountdown.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/UIPackInfo.h"
#include "views/UIUtilityTables.h"

namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86'400;

}  // namespace

void PanelOpenPackInfo::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_txtPack), FIELD(m_PackName), FIELD(m_UIPackInfo), FIELD(lbOpenTime), FIELD(lbNowOpenTime),
         FIELD(lbCost), FIELD(spCostImage), FIELD(goOpenTimeMsg), FIELD(goOpenMsg), FIELD(BtnOpen), FIELD(BtnUnlock),
         FIELD(BtnImmediateOpen), FIELD(BtnClose));
}

void PanelOpenPackInfo::OnWake() {
    BtnUnlock->OnClick(this, &PanelOpenPackInfo::OnClickUnlock);
    BtnImmediateOpen->OnClick(this, &PanelOpenPackInfo::OnClickImmediateOpen);
    BtnOpen->OnClick(this, &PanelOpenPackInfo::OnClickOpen);
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
}

void PanelOpenPackInfo::SetInfo(ePackState state, uint8_t Slot, uint8_t WinningPackCostType, int PackID) {
    m_ePackState = state;
    m_Slot = Slot;
    m_WinningPackCostType = WinningPackCostType;
    m_PackID = PackID;
    // This reads the state and the slot, so both must be stored before the call.
    SetPackBtn();
    m_PackInfo = CReferenceManager::Instance().FindRefPack(PackID);
    if (m_PackInfo) ShowPackPicture(*this, m_txtPack, PackID, false);
    const CRefWinningPackCost* cost = CReferenceManager::Instance().FindRefWinningPackCost(WinningPackCostType);
    if (!cost) return;
    m_TotalOpenCost = cost->TotalOpenCost;
    m_TotalOpenTime = cost->TotalOpenTime;
    SetCostImage(cost->OpenCostType);
    // The full price stands until UpdateRemainTime brings a newer one.
    m_NeedCost = m_TotalOpenCost;
    lbCost->SetText(std::to_string(m_NeedCost));
    SetTime(m_TotalOpenTime);
}

void PanelOpenPackInfo::SetTime(int seconds) { lbOpenTime->SetText(FullTimeText(seconds)); }

void PanelOpenPackInfo::SetNowOpenTime(int seconds) { lbNowOpenTime->SetText(RemainTimeText(seconds)); }

void PanelOpenPackInfo::SetPackState(int Slot, ePackState state) {
    if (Slot != m_Slot) return;
    m_ePackState = state;
    SetPackBtn();
}

void PanelOpenPackInfo::UpdateRemainTime(int Slot, int UpdateRemainTimeSec, int NeedCost) {
    if (Slot != m_Slot) return;
    SetNowOpenTime(UpdateRemainTimeSec);
    m_NeedCost = NeedCost;
    lbCost->SetText(std::to_string(NeedCost));
}

// Exactly one of the three buttons is on: open when unlocked, unlock when the slot can start, and
// immediate open in every other state.
void PanelOpenPackInfo::SetPackBtn() {
    const bool unlocked = m_ePackState == ePackState::Unlock;
    const bool startable = m_ePackState == ePackState::PossibleUnlock;
    BtnOpen->SetActive(unlocked);
    BtnUnlock->SetActive(startable);
    BtnImmediateOpen->SetActive(!unlocked && !startable);
    if (unlocked || startable) {
        // No time runs on such a slot; the hint would still show the time of a slot shown before.
        goOpenMsg->SetActive(false);
        goOpenTimeMsg->SetActive(false);
        return;
    }
    // The two messages exclude each other: the time message shows only if PackManager counts this
    // slot as the timed one.
    const bool timed = PackManager::Instance().IsOpenTimeSlot(m_Slot);
    goOpenMsg->SetActive(!timed);
    goOpenTimeMsg->SetActive(timed);
}

void PanelOpenPackInfo::SetCostImage(uint8_t OpenCostType) {
    PackCountdown::SetCostImage(spCostImage, OpenCostType);
    const auto cost = static_cast<ECostType>(OpenCostType);
    // Currencies outside these three become NONE, so the click handler works with a listed type
    // and not with a raw number from the table.
    const bool known = cost == ECostType::COIN || cost == ECostType::GOLDBAR || cost == ECostType::IAP;
    m_eECostType = known ? cost : ECostType::NONE;
}

void PanelOpenPackInfo::OnIn(bool) {
    if (!m_PackInfo) return;
    m_PackName->SetText(Localize(m_PackInfo->PackName));
    m_UIPackInfo->OnPackInfo(m_PackInfo, true, UIPackInfo::FishLines::Range);
}

// Writes at most two units and leaves out a zero second unit, except after days: 7200 gives 2
// hours, 5400 gives 1 and 30, but 86400 gives 1 day and 0 hours. From an hour up the seconds are
// dropped, so 3659 gives 1 hour alone.
std::string PanelOpenPackInfo::FullTimeText(int seconds) {
    if (seconds >= kDay) return LocalizeFormat("PublicTimeDH", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) {
        const int minutes = seconds % kHour / kMinute;
        if (minutes == 0) return LocalizeFormat("PublicTimeH", seconds / kHour);
        return LocalizeFormat("PublicTimeHM", seconds / kHour, minutes);
    }
    const int minutes = seconds / kMinute, rest = seconds % kMinute;
    if (minutes == 0) return LocalizeFormat("PublicTimeS", rest);
    if (rest == 0) return LocalizeFormat("PublicTimeM", minutes);
    return LocalizeFormat("PublicTimeMS", minutes, rest);
}

// Hours are the largest unit here and zeros are kept: 90000 gives 25 hours and 0 minutes, 60 gives
// 1 minute and 0 seconds, and 59 gives seconds alone.
std::string PanelOpenPackInfo::RemainTimeText(int seconds) {
    if (seconds >= kHour)
        return LocalizeFormat("WinningPack_Open_Guide_HM", seconds / kHour, seconds % kHour / kMinute);
    if (seconds < kMinute) return LocalizeFormat("WinningPack_Open_Guide_S", seconds);
    return LocalizeFormat("WinningPack_Open_Guide_MS", seconds / kMinute, seconds % kMinute);
}

void PanelOpenPackInfo::OnClickUnlock(SceneObject&) {
    // SetPackState can change the state while the popup is open, so it is tested again at the
    // click.
    if (m_ePackState != ePackState::PossibleUnlock) return;
    // Whatever the answer, the popup closes; the slots show the new state.
    PackManager::Instance().SendUnlockWinningPackReq(m_Slot, {this, &PanelOpenPackInfo::OnAnswerCloses});
}

void PanelOpenPackInfo::OnClickImmediateOpen(SceneObject&) {
    // The check uses the latest price from UpdateRemainTime. With too little of the currency, its
    // shop opens and no request is sent.
    if (!UIUtility::CheckNeedCost(m_eECostType, m_NeedCost)) return ShopManager::Instance().OpenTempShop(m_eECostType);
    PackManager::Instance().SendImmediateOpenWinningPackReq(m_Slot, nullptr,
                                                            {this, &PanelOpenPackInfo::OnAnswerCloses});
}

void PanelOpenPackInfo::OnClickOpen(SceneObject&) {
    if (m_ePackState != ePackState::Unlock) return;
    PackManager::Instance().SendOpenPackReq(EPackType::WINNING, m_Slot, nullptr,
                                            {this, &PanelOpenPackInfo::OnOpenAnswer});
}

void PanelOpenPackInfo::OnOpenAnswer(EErrorCode code) {
    // After an error the popup stays under the notice, so the pack can be tried again.
    if (code == EErrorCode::SUCCESS) return OutNow();
    UIPopupPanelManager::Instance().SetNoticeError(static_cast<int>(code));
}
