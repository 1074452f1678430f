/*
 * Binds the booster rows to the bar's slots and keeps them current while the owning panel is open.
 * SetInfo comes first, since refreshes and searches rely on the ids that it gives the slots; OnIn
 * and OnOut then add and remove the same two news handlers. Two kinds of bubble are started from
 * here: one for a newly unlocked booster, remembered in Preferences, and one for the tutorial,
 * which puts all the slots into tutorial mode until EndTutorial.
 */
#include "views/boosters/UIMainBooster.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/device/Preferences.h"
#include "engine/scene/Binder.h"
#include "messages/Enums.h"
#include "protocol/news/TackleNews.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/boosters/UIBoosterSlot.h"

namespace {

// The unlock bubble covers the ids from this one to kLastBooster. For a lower id GetUnLock gives
// false and SetUnLock stores nothing.
constexpr int kFirstWithUnlockBubble = static_cast<int>(EBoosterID::HASTE);
constexpr int kLastBooster = static_cast<int>(EBoosterID::PREVIEW);

std::string UnlockKey(int id) {
    // The preference key contains the enumerator's name, so renaming an enumerator loses the
    // stored mark and its bubble shows once more.
    return std::string("UnLock") + boost::describe::enum_to_string(static_cast<EBoosterID>(id), "");
}

}  // namespace

void UIMainBooster::Bind(Binder& bind) {
    bind(FIELD(soundBoosterOn), FIELD(m_BoosterSlot), METHOD(InvokeOffTutorialBoosterInfo));
}

void UIMainBooster::SetInfo() {
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefBoosterItems()) {
        const int slot = row->OrderID - 1;
        // Orders count from 1: order 1 goes to slot 0 and order 6 to slot 5, while orders 0 and 7
        // are skipped. If two rows share an order, the one visited later takes the slot.
        if (slot < 0 || slot >= kSlotCount || slot >= static_cast<int>(m_BoosterSlot.size())) continue;
        m_BoosterSlot[slot]->SetInfo(row, slot, soundBoosterOn, {this, &UIMainBooster::CallbackPopupInfo});
    }
    // Runs after the binding because it may refresh the slots, which read their boosters by id.
    ProcessLureBooster();
}

void UIMainBooster::OnIn(bool) {
    TackleNews& network = TackleNews::Instance();
    network.OnNotifyBoosterInfoDelegateEvent.Add(this, &UIMainBooster::UpdateBooster);
    network.LureUseDelegateEvent.Add(this, &UIMainBooster::ProcessLureBooster);
}

void UIMainBooster::OnOut() {
    // Each handler added in OnIn has its removal here; keep the two lists matched when adding
    // another.
    TackleNews& network = TackleNews::Instance();
    network.OnNotifyBoosterInfoDelegateEvent.Remove(this, &UIMainBooster::UpdateBooster);
    network.LureUseDelegateEvent.Remove(this, &UIMainBooster::ProcessLureBooster);
}

void UIMainBooster::UpdateBooster() {
    for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot) slot->UpdateBooster();
}

void UIMainBooster::ProcessLureBooster() {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(EquipManager::Instance().MyLureInfo()->ID);
    // Only a map lure changes anything. Going back to another lure does not switch the booster on
    // again.
    if (!fish || fish->LureType != static_cast<int>(ELureType::IN_MAP_FISH)) return;
    EquipManager::Instance().OnOffMyBooster(static_cast<int>(EBoosterID::LURE), false);
    UpdateBooster();
}

bool UIMainBooster::GetUnLock(int id) {
    if (id < kFirstWithUnlockBubble) return false;
    return Preferences::Instance().GetInt(UnlockKey(id)) == 1;
}

void UIMainBooster::SetUnLock(int id) {
    if (id >= kFirstWithUnlockBubble) Preferences::Instance().SetInt(UnlockKey(id), 1);
}

void UIMainBooster::OpenUnlockBoosterInfo() {
    const EquipManager& equip = EquipManager::Instance();
    int pick = 0;
    int pickOrder = -1;
    for (int id = kFirstWithUnlockBubble; id <= kLastBooster; ++id) {
        const CRefBoosterItem* row = DataManager::Instance().GetBoosterInfo(id);
        // Skips ids without a row, boosters still locked and those whose bubble was already shown.
        if (!row || !equip.IsUnlockBooster(id) || GetUnLock(id)) continue;
        // The highest order wins, and each call shows one bubble. With orders 4 and 6 both
        // waiting, this call shows 6 and the next one shows 4.
        if (row->OrderID > pickOrder) {
            pick = id;
            pickOrder = row->OrderID;
        }
    }
    if (pick == 0) return;
    FindSlot(pick)->OpenPopupFirstUnlock();
    // Marks only the booster just shown, so the others stay due for later calls.
    SetUnLock(pick);
}

void UIMainBooster::OpenTutorialBoosterInfo() {
    for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot) {
        slot->ShowBoosterInfo(false, false);
        // Tutorial mode stops the slots from opening bubbles on a press, so the one pointed out
        // here is not replaced.
        slot->m_IsTutorialStep = true;
    }
    const int id = TutorialManager::Instance().SelectQuestBooster;
    // A booster that is already on needs no click from the player, so its bubble ends by itself
    // after 1.5 seconds. Otherwise every slot reports its clicks, and OnClickSlot waits for the
    // right one.
    if (EquipManager::Instance().GetMyBoosterCurState(id)) {
        CancelInvoke("InvokeOffTutorialBoosterInfo");
        Invoke(METHOD(InvokeOffTutorialBoosterInfo), kTutorialInfoSeconds);
    } else {
        for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot)
            slot->CallbackClickSlot = {this, &UIMainBooster::OnClickSlot};
    }
    // The bubble shows in tutorial mode too, where a slot would refuse its own.
    const Ref<UIBoosterSlot> slot = FindSlot(id);
    slot->m_IsTutorialStep = false;
    slot->ShowBoosterInfo(true, false);
    slot->m_IsTutorialStep = true;
}

void UIMainBooster::InvokeOffTutorialBoosterInfo() { EndTutorial(); }

void UIMainBooster::OnClickSlot(bool, int id) {
    // The new state is ignored: any accepted click on the tutorial's booster ends the step, and
    // clicks on other boosters leave it running.
    if (id == TutorialManager::Instance().SelectQuestBooster) EndTutorial();
}

void UIMainBooster::EndTutorial() {
    FindSlot(TutorialManager::Instance().SelectQuestBooster)->ShowBoosterInfo(false, false);
    for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot) {
        // Clearing the callback and the flag in every slot undoes what OpenTutorialBoosterInfo
        // set, and presses open bubbles again.
        slot->CallbackClickSlot = {};
        slot->m_IsTutorialStep = false;
    }
}

void UIMainBooster::CallbackPopupInfo(int slotNum) {
    for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot) slot->CloseAllPopupInfo(slotNum);
}

Ref<UIBoosterSlot> UIMainBooster::FindSlot(int id) const {
    for (const Ref<UIBoosterSlot>& slot : m_BoosterSlot) {
        if (slot->BoosterID == id) return slot;
    }
    // No match gives an empty reference, so an id must have been bound to a slot by SetInfo before
    // a caller uses the result.
    return {};
}
