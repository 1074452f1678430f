/*
 * Keeps one booster's switch in step with EquipManager and times the bubble that explains it.
 * SetInfo stores the booster's id and lets SetBoosterSlot choose between the switch, the lock and
 * a hidden slot; later refreshes take the same path. Clicks change the state in EquipManager
 * first, then redraw the button and report through CallbackClickSlot. The bubble opens and closes
 * through delayed calls, and showing it tells the owner, which closes the bubbles of the other
 * slots.
 */
#include "views/boosters/UIBoosterSlot.h"

#include "assets/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/boosters/UIBoosterInfo.h"

namespace {

// The index names the state in which a button is visible, not what it does: the button at 0 shows
// while the booster is on, and clicking it switches the booster off. The layout must list goBtn in
// this order.
constexpr size_t kOnButton = 0;
constexpr size_t kOffButton = 1;

}  // namespace

void UIBoosterSlot::Bind(Binder& bind) {
    bind(FIELD(goBoosterInfo), FIELD(m_UIBoosterInfo), FIELD(goLock), FIELD(BtnLock), FIELD(goBtn), FIELD(spImage),
         FIELD(spLockImage), FIELD(lbCount), FIELD(BoosterID), METHOD(InvokeOnInfo), METHOD(InvokeOffInfo));
}

void UIBoosterSlot::OnWake() {
    // Fixes each list at the on and off pair, so that the two indices above stay within bounds.
    goBtn.resize(2);
    spImage.resize(2);
    lbCount.resize(2);
    goBtn[kOnButton]->OnClick(this, &UIBoosterSlot::ClickOn);
    goBtn[kOffButton]->OnClick(this, &UIBoosterSlot::ClickOff);
    // Both buttons report presses, so the bubble can be opened whether the booster is on or off.
    for (const Ref<SceneObject>& button : goBtn) button->OnPress(this, &UIBoosterSlot::OnHoverInfo);
    BtnLock->OnClick(this, &UIBoosterSlot::ClickLock);
}

void UIBoosterSlot::SetInfo(const CRefBoosterItem* row, int slotNum, AudioManager::Clip soundBoosterOn,
                            Callback<int> callbackPopupInfo) {
    // Only clears the flag. Tutorial mode is switched on by the owning bar, and binding the slot
    // again does not end it while the tutorial is unfinished.
    if (TutorialManager::IsCompleteTutorial()) m_IsTutorialStep = false;
    m_SlotNum = slotNum;
    m_soundBoosterOn = std::move(soundBoosterOn);
    m_CallbackPopupInfo = std::move(callbackPopupInfo);
    if (!row) return;
    // Clicks, bubbles and UpdateBooster all work from this id, so it has to be stored before any
    // of them runs.
    BoosterID = row->ID;
    SetBoosterSlot(BoosterID);
    SetBoosterImage(row->AssetID);
    m_strName = row->Name;
    m_strDesc = row->Description;
}

void UIBoosterSlot::SetBoosterSlot(int id) {
    EquipManager& equip = EquipManager::Instance();
    // Cleared first, so that only the branch for a locked booster with a count leaves it set.
    // ClickLock and OnHoverInfo depend on it.
    m_bIsLockedItemCount = false;
    const int count = equip.GetMyBoosterCount(id);
    SetBoosterCount(count);
    if (equip.IsUnlockBooster(id)) {
        Object().SetActive(true);
        goLock->SetActive(false);
        if (count > 0) {
            OnBoosterSlot(equip.GetMyBoosterCurState(id));
        } else {
            OnBoosterSlot(false);
            // With none left, the manager's state is switched off too, not just the button. A
            // booster that was on when its count fell to 0 therefore does not come back on when
            // the count rises again.
            equip.OnOffMyBooster(id, false);
        }
    } else if (count <= 0) {
        // Locked and none held: the whole slot disappears. With a count of 2 it would stay visible
        // under its lock.
        Object().SetActive(false);
    } else {
        Object().SetActive(true);
        m_bIsLockedItemCount = true;
        OnLockSlot();
        equip.OnOffMyBooster(id, false);
    }
}

void UIBoosterSlot::SetBoosterImage(const std::string& assetID) {
    const std::shared_ptr<Texture> texture =
        ResourceManager::LoadTexture(std::string(ResourceManager::ICON_PATH) + "/" + assetID);
    for (const Ref<TextureWidget>& image : spImage) image->SetTexture(texture);
    // The lock's picture is separate from the two buttons' pictures, since OnLockSlot hides both
    // buttons.
    spLockImage->SetTexture(texture);
}

void UIBoosterSlot::SetBoosterCount(int count) {
    for (const Ref<Label>& label : lbCount) label->SetText(std::to_string(count));
}

void UIBoosterSlot::OnBoosterSlot(bool on) {
    m_bCurState = on;
    goBtn[kOnButton]->SetActive(on);
    goBtn[kOffButton]->SetActive(!on);
}

void UIBoosterSlot::OnLockSlot() {
    m_bCurState = false;
    goLock->SetActive(true);
    for (const Ref<SceneObject>& button : goBtn) button->SetActive(false);
}

void UIBoosterSlot::ClickOn(SceneObject&) {
    EquipManager& equip = EquipManager::Instance();
    if (!equip.CanUseBooster(BoosterID)) return;
    // The button follows the state that the manager returns, while the callback below gets the
    // state that the click asked for.
    OnBoosterSlot(equip.OnOffMyBooster(BoosterID, false));
    CallbackClickSlot(false, BoosterID);
}

void UIBoosterSlot::ClickOff(SceneObject&) {
    EquipManager& equip = EquipManager::Instance();
    if (!equip.CanUseBooster(BoosterID)) return;
    AudioManager::Instance().PlayAudioClip(m_soundBoosterOn);
    OnBoosterSlot(equip.OnOffMyBooster(BoosterID, true));
    CallbackClickSlot(true, BoosterID);
}

void UIBoosterSlot::ClickLock(SceneObject&) {
    if (m_bIsLockedItemCount) OpenPopupUnlockLevel();
}

void UIBoosterSlot::OnHoverInfo(SceneObject&, bool down) {
    // A locked slot has a bubble of its own, which ClickLock opens with the unlock level.
    if (m_IsTutorialStep || m_bIsLockedItemCount) return;
    if (down) {
        OpenPopupInfo(kOpenInfoDelay);
    } else {
        // Releasing also cancels an opening that is still waiting: a press of 0.5 seconds shows
        // nothing, while one of 1.5 seconds shows the bubble and starts its 2 seconds to close.
        ClosePopupInfo(kCloseInfoDelay);
    }
}

bool UIBoosterSlot::IsInfoShown() const { return goBoosterInfo && goBoosterInfo->ActiveSelf(); }

void UIBoosterSlot::OpenPopupInfo(float delay) {
    // When the bubble is already up this returns before the cancels, so a closing already
    // scheduled still stands.
    if (!goBoosterInfo || goBoosterInfo->ActiveSelf()) return;
    CancelInvoke("InvokeOnInfo");
    CancelInvoke("InvokeOffInfo");
    Invoke(METHOD(InvokeOnInfo), delay);
}

void UIBoosterSlot::ClosePopupInfo(float delay) {
    CancelInvoke("InvokeOnInfo");
    CancelInvoke("InvokeOffInfo");
    // Schedules only for a visible bubble, so callers that show one must do so before they call
    // this.
    if (IsInfoShown()) Invoke(METHOD(InvokeOffInfo), delay);
}

void UIBoosterSlot::InvokeOnInfo() {
    // Checked again here because tutorial mode may have begun during the delay.
    if (!m_IsTutorialStep) ShowBoosterInfo(true, false);
}

void UIBoosterSlot::InvokeOffInfo() { ShowBoosterInfo(false, false); }

void UIBoosterSlot::ShowBoosterInfo(bool show, bool unlockLevel) {
    if (!show) {
        goBoosterInfo->SetActive(false);
        return;
    }
    // The owner closes the other slots' bubbles during this call. It passes the number back to
    // every slot, and this one recognises its own and stays untouched.
    m_CallbackPopupInfo(m_SlotNum);
    goBoosterInfo->SetActive(true);
    if (unlockLevel) {
        m_UIBoosterInfo->SetUnLockLevelInfo(BoosterID);
    } else {
        m_UIBoosterInfo->SetInfo(BoosterID);
    }
}

void UIBoosterSlot::OpenPopupFirstUnlock() {
    if (m_IsTutorialStep) return;
    ShowBoosterInfo(true, false);
    // Besides setting the closing time, this drops any opening or closing left from an earlier
    // press, which could otherwise cut the bubble short.
    ClosePopupInfo(kFirstUnlockSeconds);
}

void UIBoosterSlot::OpenPopupUnlockLevel() {
    if (m_IsTutorialStep) return;
    ShowBoosterInfo(true, true);
    ClosePopupInfo(kUnlockLevelSeconds);
}

void UIBoosterSlot::CloseAllPopupInfo(int slotNum) {
    if (slotNum == m_SlotNum) return;
    // Cancelling matters even when no bubble is visible: an opening still waiting here would
    // otherwise replace the other slot's bubble a moment later.
    CancelInvoke("InvokeOnInfo");
    CancelInvoke("InvokeOffInfo");
    goBoosterInfo->SetActive(false);
}
