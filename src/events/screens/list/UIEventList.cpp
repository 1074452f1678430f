/*
 * Builds and keeps in order the folding list of event cards. Its handlers on the quest, rush,
 * masters and tutorial managers refill the card concerned, then sort the listed cards again and
 * decide which of them show. Visibility rests on shared state: the sorted list, the fold flag,
 * each card's PossibleShow and the tutorial gate for its event kind. Fixed cards come with the
 * layout, while cards for map-unlock quests are cloned from a template and tracked by map as well.
 * Position changes are finished by a short routine, which needs the object to be active.
 */
#include "events/screens/list/UIEventList.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/containers/UITable.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/list/UIEventSlot.h"
#include "protocol/AccountManager.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"

namespace {

using Priority = UIEventSlot::ESlotSortPriority;
using Gate = TutorialManager::eTutorialUIActive;

// A reward that waits lifts the rush or masters card close to the front, since CompareEvent puts
// the smaller priority first. Without one the card has the same priority that ResetCard gives a
// card with nothing to tell.
Priority RewardPriority(bool waiting) { return waiting ? Priority::Priority1 : Priority::Priority7; }

}  // namespace

void UIEventList::Bind(Binder& bind) {
    bind(FIELD(ScrollView), FIELD(m_UITable), FIELD(OriginTutorialSlot), FIELD(OriginQuestSlot),
         FIELD(OriginQuestWeeklySlot), FIELD(OriginRushSlot), FIELD(OriginMastersSlot), FIELD(goEventListGroup),
         FIELD(goNoEventGroup), FIELD(BtnTweenPlay), FIELD(BtnTweenReverse), FIELD(UITweenPlay), FIELD(UITweenReverse),
         FIELD(SpriteFrame), FIELD(SpriteFrameMinY), FIELD(SpriteFrameMaxY), FIELD(OriginQuestUnlockSlot));
    bind(METHOD(SetEventClose));
}

void UIEventList::OnWake() {
    BtnTweenPlay->OnClick(this, [this](SceneObject&) {
        SetEventClose(false);
        UITweenPlay->Play();
    });
    BtnTweenReverse->OnClick(this, [this](SceneObject&) {
        SetEventClose(true);
        UITweenReverse->Play();
    });
    Localization::Instance().Changed.Add(this, &UIEventList::OnChangeLanguage);
    // This object is only the template for unlock cards and must not show itself. Each clone is
    // switched on after it is made.
    OriginQuestUnlockSlot->SetActive(false);
}

void UIEventList::OnStart() {
    // The tutorial card is listed before RefreshTutorial runs, which takes it out again if the
    // tutorial is already complete.
    if (OriginTutorialSlot) {
        activeEventSlotList.push_back(OriginTutorialSlot);
        RefreshTutorial();
    }
    for (const auto& slot : {OriginQuestSlot, OriginQuestWeeklySlot, OriginRushSlot, OriginMastersSlot}) {
        if (slot) activeEventSlotList.push_back(slot);
    }
    // The cards are filled before the handlers are added, so the first view doesn't depend on an
    // event arriving.
    RefreshQuestSlot();
    RefreshWeeklyQuestSlot();
    RefreshRushSlot();
    RefreshMastersSlot();
    CreateUnLockQuestScrollView();

    MastersManager& masters = MastersManager::Instance();
    masters.AddUIRefreshCallback({this, &UIEventList::RefreshMastersSlot});
    masters.AddInSettlement({this, &UIEventList::RefreshMastersInsettlement});
    FishRushManager& rush = FishRushManager::Instance();
    rush.AddUIRefreshCallback({this, &UIEventList::RefreshRushSlot});
    rush.AddInSettlement({this, &UIEventList::RefreshRushInsettlement});
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackQuestRefreshEvent.Add(this, &UIEventList::RefreshQuestSlot);
    quests.CallbackWeeklyQuestRefreshEvent.Add(this, &UIEventList::RefreshWeeklyQuestSlot);
    quests.CallbackTutorialEvent.Add(this, &UIEventList::UpdateEventTutorial);
    quests.CallbackUnlockQuestRefreshEvent.Add(this, &UIEventList::RefreshUnLockQuestSlot);
    quests.CallbackUnlockQuestCreateEvent.Add(this, &UIEventList::RefreshUnLockQuestAllSlot);
    quests.CallbackTutorialQuestEvent.Add(this, &UIEventList::RefreshTutorial);
    quests.CallbackTutorialMileStoneEvent.Add(this, &UIEventList::RefreshTutorial);
    // Sorting must come before the fold, because SetEventClose walks the list in its present order
    // and shows the first cards that may show.
    Sort();
    SetEventClose(true);
}

void UIEventList::OnEnable() {
    // The list is empty until OnStart has filled it, and then there is nothing to place. On a
    // later enable the order and the scroll position are renewed.
    if (!activeEventSlotList.empty()) UpdateTableReposition();
}

void UIEventList::SetActiveTutorialTap(bool bActive) {
    if (OriginTutorialSlot) OriginTutorialSlot->SetActiveTutorialTap(bActive);
}

void UIEventList::RefreshTutorial() {
    if (!OriginTutorialSlot) return;
    OriginTutorialSlot->SetTutorial();
    const auto listed = std::find(activeEventSlotList.begin(), activeEventSlotList.end(), OriginTutorialSlot);
    // Once out of the list the card is no longer reached by UpdateSlot or SetEventClose, so it has
    // to be hidden here. The iterator is still good at the erase because nothing has changed the
    // list since the search.
    if (TutorialManager::IsCompleteTutorial()) {
        OriginTutorialSlot->SetActive(false);
        if (listed != activeEventSlotList.end()) activeEventSlotList.erase(listed);
    } else if (listed == activeEventSlotList.end()) {
        // The new entry goes to the end, and the sort in UpdateSlot then moves it to its place.
        activeEventSlotList.push_back(OriginTutorialSlot);
        OriginTutorialSlot->SetTutorial();
    }
    // The entry opens with a step of the tutorial, which may come while the list shows.
    UpdateSlot();
    m_UITable->Reposition();
    ScrollView->ResetPosition();
}

void UIEventList::RefreshMastersInsettlement(std::optional<DateTime> targetTime) {
    if (OriginMastersSlot) OriginMastersSlot->SetInsettlementMasters(targetTime);
}

void UIEventList::RefreshRushInsettlement(std::optional<DateTime> targetTime) {
    if (OriginRushSlot) OriginRushSlot->SetInsettlementRush(targetTime);
}

void UIEventList::UpdateEventTutorial(ETutorialEventState) { RefreshTutorial(); }

void UIEventList::RefreshQuestSlot() {
    // While the gate is closed the card keeps what it had, and no new layout is made. The same
    // holds for the weekly and masters cards.
    if (!TutorialManager::CheckUIActive(Gate::EventList_All) || !OriginQuestSlot) return;
    OriginQuestSlot->SetQuestInfo(&QuestManager::Instance().NormalQuestInfo());
    UpdateSlot();
}

void UIEventList::RefreshWeeklyQuestSlot() {
    if (!TutorialManager::CheckUIActive(Gate::EventList_All) || !OriginQuestWeeklySlot) return;
    OriginQuestWeeklySlot->SetQuestInfo(&QuestManager::Instance().WeeklyQuestInfo());
    UpdateSlot();
}

void UIEventList::RefreshRushSlot() {
    // The level comes from the reference data once and is then kept; -1 means it hasn't been read
    // yet. The rush is held back by account level here, and SetInfo still checks the tutorial gate
    // as well.
    if (m_rushUnlockLevel < 0) m_rushUnlockLevel = DataManager::Instance().GetRushConfig<int>("RushUnlockLevel");
    if (AccountManager::Instance().Level() < m_rushUnlockLevel || !OriginRushSlot) return;
    FishRushManager& rush = FishRushManager::Instance();
    OriginRushSlot->SetInfo(rush.EventInfo(), RewardPriority(rush.CanReceiveReward()), true);
    UpdateSlot();
}

void UIEventList::RefreshMastersSlot() {
    if (!TutorialManager::CheckUIActive(Gate::EventList_Master) || !OriginMastersSlot) return;
    MastersManager& masters = MastersManager::Instance();
    OriginMastersSlot->SetInfo(masters.EventInfo(), RewardPriority(masters.CanReceiveReward()), true);
    UpdateSlot();
}

void UIEventList::UpdateAllEventSlot() {
    RefreshTutorial();
    RefreshQuestSlot();
    RefreshWeeklyQuestSlot();
    RefreshRushSlot();
    RefreshMastersSlot();
    CreateUnLockQuestScrollView();
    // The refreshers above may return early at a closed gate, and the unlock pass never lays
    // anything out, so the list is sorted and shown once more whatever they did.
    UpdateSlot();
    m_UITable->Reposition();
}

void UIEventList::UpdateTableReposition() {
    Sort();
    // The routine is started only on an active object. A hidden list gets its reset from OnEnable.
    if (ActiveInHierarchy()) RestartScrollReset();
}

void UIEventList::ShowRankEffect() {
    if (OriginMastersSlot) OriginMastersSlot->ShowEffect();
    if (OriginRushSlot) OriginRushSlot->ShowEffect();
}

// Two unlock quests of equal priority for maps 3 and 7 stand in the order 3, 7. Other cards of
// equal priority and equal kind count as equal, and the stable sort leaves them in their former
// order.
bool UIEventList::CompareEvent(const UIEventSlot& a, const UIEventSlot& b) {
    if (a.SortPriority() != b.SortPriority()) return a.SortPriority() < b.SortPriority();
    if (a.EventType() == EEventType::UNLOCKQUEST && b.EventType() == EEventType::UNLOCKQUEST) {
        return a.EventID() < b.EventID();
    }
    return a.EventType() < b.EventType();
}

void UIEventList::Sort() {
    std::stable_sort(activeEventSlotList.begin(), activeEventSlotList.end(),
                     [](const Ref<UIEventSlot>& a, const Ref<UIEventSlot>& b) { return CompareEvent(*a, *b); });
    // The scene objects take the order of the list, so the table's children match it.
    for (int i = 0; i < static_cast<int>(activeEventSlotList.size()); ++i) {
        activeEventSlotList[i]->Object().SetSiblingIndex(i);
    }
}

void UIEventList::UpdateSlot() {
    Sort();
    const int count = std::min(MAX_FOLD_VIEW_SLOT_COUNT, static_cast<int>(activeEventSlotList.size()));
    int shown = 0;
    for (const auto& slot : activeEventSlotList) {
        // Folded, a card needs a free place and PossibleShow; unfolded, only the tutorial gate
        // below decides. Only cards that really show use up a place. With A behind a closed gate
        // and B, C and D free to show, folded gives B and C: A leaves shown at 0, and D finds it
        // at 2.
        const bool allowed = (shown < count && slot->PossibleShow) || !m_IsFold;
        const bool visible = allowed && UIEventSlot::IsOpenByTutorial(slot->EventType());
        slot->SetEventClose(m_IsFold);
        slot->SetActive(visible);
        shown += visible ? 1 : 0;
    }
    if (ActiveInHierarchy()) RestartScrollReset();
}

// Expects the list to be sorted already. The flag is set first, then the buttons are swapped: the
// unfold button shows on a folded list and the fold button on an open one.
void UIEventList::SetEventClose(bool bIsFold) {
    m_IsFold = bIsFold;
    UIManager::Instance().EventListFold(bIsFold);
    BtnTweenPlay->SetActive(bIsFold);
    BtnTweenReverse->SetActive(!bIsFold);
    // A height of 0 leaves the frame to the cards that show.
    if (const float height = bIsFold ? SpriteFrameMinY : SpriteFrameMaxY; height > 0) SpriteFrame->SetHeight(height);
    for (const auto& slot : activeEventSlotList) slot->SetEventClose(bIsFold);
    const int count = std::min(MAX_FOLD_VIEW_SLOT_COUNT, static_cast<int>(activeEventSlotList.size()));
    if (bIsFold) {
        // All cards are hidden first, so the loop below can stop as soon as the places are filled
        // and the rest stay hidden.
        for (const auto& slot : activeEventSlotList) slot->SetActive(false);
        int shown = 0;
        for (const auto& slot : activeEventSlotList) {
            if (shown >= count) break;
            if (!slot->PossibleShow) continue;
            const bool visible = UIEventSlot::IsOpenByTutorial(slot->EventType());
            slot->SetActive(visible);
            shown += visible ? 1 : 0;
        }
        // The choice between the list and the empty notice goes by the number of listed cards, not
        // by how many of them show.
        goEventListGroup->SetActive(count > 0);
        goNoEventGroup->SetActive(count == 0);
    } else {
        for (const auto& slot : activeEventSlotList) {
            if (slot->PossibleShow) slot->SetActive(UIEventSlot::IsOpenByTutorial(slot->EventType()));
        }
        goEventListGroup->SetActive(true);
        goNoEventGroup->SetActive(false);
    }
    m_UITable->Reposition();
    ScrollView->ResetPosition();
}

// An unknown map is ignored. The map entry is erased last, because both the removal from the list
// and the destruction read the card through it.
void UIEventList::RemoveUnlockSlot(int mapID) {
    const auto found = m_ListUnlockQuestSlot.find(mapID);
    if (found == m_ListUnlockQuestSlot.end()) return;
    std::erase(activeEventSlotList, found->second);
    if (found->second) found->second->Object().Destroy();
    m_ListUnlockQuestSlot.erase(found);
}

// Brings the unlock cards in line with the running quests: drops cards whose map is gone, refills
// those that stay and makes the missing ones. It neither sorts nor lays out, so callers follow it
// with UpdateSlot or with Sort and SetEventClose.
void UIEventList::CreateUnLockQuestScrollView() {
    const auto& events = QuestManager::Instance().UnLockQuestInfo();
    // The maps are collected first, since RemoveUnlockSlot erases from the very map this loop
    // walks.
    std::vector<int> gone;
    for (const auto& [mapID, slot] : m_ListUnlockQuestSlot) {
        if (std::none_of(events.begin(), events.end(), [&](const UnlockEventInfo& e) { return e.MapID == mapID; })) {
            gone.push_back(mapID);
        }
    }
    for (const int mapID : gone) RemoveUnlockSlot(mapID);
    for (const UnlockEventInfo& entry : events) {
        if (const auto found = m_ListUnlockQuestSlot.find(entry.MapID); found != m_ListUnlockQuestSlot.end()) {
            // A false result means the quest has nothing to show on a card, and then the card
            // goes.
            if (found->second->SetUnLockInfo(&entry)) {
                found->second->SetActive(true);
            } else {
                RemoveUnlockSlot(entry.MapID);
            }
            continue;
        }
        const Ref<SceneObject> made = UIUtility::MakeSlot(OriginQuestUnlockSlot, m_UITable->Object(), entry.MapID);
        const Ref<UIEventSlot> slot = made ? made->GetComponent<UIEventSlot>() : Ref<UIEventSlot>();
        if (!slot) continue;
        made->SetActive(true);
        // Only a clone that accepts its quest enters the list and the map; otherwise it is
        // destroyed at once, so both hold the same unlock cards.
        if (slot->SetUnLockInfo(&entry)) {
            activeEventSlotList.push_back(slot);
            m_ListUnlockQuestSlot[entry.MapID] = slot;
        } else {
            made->Destroy();
        }
    }
}

void UIEventList::RefreshUnLockQuestSlot(int mapID) {
    const UnlockEventInfo* event = QuestManager::Instance().GetUnLockEvent(mapID);
    if (!event) return;
    // A quest without a card goes through the full pass, which makes one if the quest has
    // something to show. A card that exists is refilled alone, and removed if it refuses.
    if (const auto found = m_ListUnlockQuestSlot.find(mapID); found == m_ListUnlockQuestSlot.end()) {
        CreateUnLockQuestScrollView();
    } else if (!found->second->SetUnLockInfo(event)) {
        RemoveUnlockSlot(mapID);
    }
    UpdateSlot();
}

void UIEventList::RefreshUnLockQuestAllSlot() {
    CreateUnLockQuestScrollView();
    UpdateSlot();
}

void UIEventList::RestartScrollReset() {
    // Stopping the earlier routine first leaves one reset pending, however many refreshes come in
    // a row.
    m_scrollReset.Stop();
    m_scrollReset = StartRoutine(OnSrcollReset());
}

Routine UIEventList::OnSrcollReset() {
    constexpr float kSettleSeconds = 0.1f;
    // The table is placed a frame later, after the cards have been switched on or off, and the
    // scroll is reset only once that placement has had 0.1 seconds to settle.
    co_await NextFrame{};
    m_UITable->Reposition();
    co_await Seconds{kSettleSeconds};
    ScrollView->ResetPosition();
}

// The cards hold finished texts, not keys, so they have to be filled again in the new language.
// RefreshTutorial comes last and also places the table and resets the scroll.
void UIEventList::OnChangeLanguage() {
    RefreshMastersSlot();
    RefreshRushSlot();
    RefreshQuestSlot();
    RefreshWeeklyQuestSlot();
    CreateUnLockQuestScrollView();
    UpdateSlot();
    RefreshTutorial();
}
