/*
 * Plays queued packs and packages one at a time. An Update call moves the front of a queue into
 * the current fields, OnIn starts a routine over them, and the routine waits for taps, turns the
 * cards and hands over to the result view. When that view finishes, or the player closes,
 * PocessFinish loads the next entry or closes the popup. A non-null `m_PackageItemInfo` selects
 * the package path throughout; otherwise the single pack's list is used. Routines must be stopped
 * before the current fields are replaced.
 */
#include "shop/screens/PanelPopupPackResult.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "core/PhaseManager.h"
#include "core/popups/LoginPopupManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/UIOpenPackResult.h"
#include "shop/screens/packs/UIPackItemSlot.h"

namespace {

constexpr std::string_view kTapCardClip = "PanelPopupPackResult_TapCard";
constexpr std::string_view kTapCardOutClip = "PanelPopupPackResult_TapCard_out";
/// A tap while a card turns jumps its clip here.
constexpr float kTapCardSkipSeconds = 1.0f;
/// The pause between two presentations, with the screen emptied.
constexpr float kNextPresentationSeconds = 0.5f;
/// The remainder pack of a package: its loose items, shown on the result pages only.
constexpr int kRemainderPackID = -1;
/// The last pile cards that go as the last cards are turned.
constexpr int kShrinkingPile = 3;

// Rank of an item type on screen, lowest first. The variation types share the rank of their plain
// type, and types not listed come last together.
int Group(EItemType type) {
    switch (type) {
        case EItemType::LURE: return 0;
        case EItemType::EQUIP: return 1;
        case EItemType::BOOSTER: return 2;
        case EItemType::PREMIUM_LICENSE: return 3;
        case EItemType::GOLDBAR:
        case EItemType::GOLDBAR_VARIATION: return 4;
        case EItemType::COIN:
        case EItemType::COIN_VARIATION: return 5;
        default: return 6;
    }
}

// Fish of the IN_MAP_FISH lure type lead and tie with each other. The rest go by higher grade,
// then by lower map id.
int CompareLures(const CRewardItemInfo& a, const CRewardItemInfo& b) {
    const CRefFish* fishA = CReferenceManager::Instance().FindRefFish(a.Key);
    const CRefFish* fishB = CReferenceManager::Instance().FindRefFish(b.Key);
    if (!fishA || !fishB) return 0;
    const bool ownA = fishA->LureType == static_cast<int>(ELureType::IN_MAP_FISH);
    const bool ownB = fishB->LureType == static_cast<int>(ELureType::IN_MAP_FISH);
    if (ownA != ownB) return ownA ? -1 : 1;
    if (ownA) return 0;
    if (fishA->Grade != fishB->Grade) return fishA->Grade > fishB->Grade ? -1 : 1;
    if (fishA->MapID != fishB->MapID) return fishA->MapID < fishB->MapID ? -1 : 1;
    return 0;
}

// Higher level first; at equal levels the rod of the lower map id comes first.
int CompareEquips(const CRewardItemInfo& a, const CRewardItemInfo& b) {
    if (a.EquipLevel != b.EquipLevel) return a.EquipLevel > b.EquipLevel ? -1 : 1;
    const CRefEquip* rodA = DataManager::Instance().GetEquipInfo(static_cast<uint8_t>(a.Key));
    const CRefEquip* rodB = DataManager::Instance().GetEquipInfo(static_cast<uint8_t>(b.Key));
    if (!rodA || !rodB || rodA->MapID == rodB->MapID) return 0;
    return rodA->MapID < rodB->MapID ? -1 : 1;
}

// `coins` picks the currency looked for: true for coins, false for gold bars. Null entries are
// passed over.
bool HasMoney(const PanelPopupPackResult::Items& items, bool coins) {
    return std::any_of(items.begin(), items.end(), [coins](const auto& item) {
        if (!item) return false;
        return coins ? item->Type == EItemType::COIN || item->Type == EItemType::COIN_VARIATION
                     : item->Type == EItemType::GOLDBAR || item->Type == EItemType::GOLDBAR_VARIATION;
    });
}

}  // namespace

void PanelPopupPackResult::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(goRoot), FIELD(lbCardCount), FIELD(AniOpeningPack), FIELD(AniOpenCard), FIELD(AniCardOut),
         FIELD(goCardOut), FIELD(goOpeningGroup), FIELD(goPackGroup), FIELD(goCardGroup), FIELD(goResultGroup),
         FIELD(goCard), FIELD(BtnOpenTap), FIELD(BtnSkip), FIELD(BtnClose), FIELD(goPack), FIELD(txtPackImgae),
         FIELD(m_UIMainCardSlot), FIELD(m_UIOpenPackResult));
}

void PanelPopupPackResult::OnWake() {
    BtnOpenTap->OnClick(this, &PanelPopupPackResult::OnClickOpenTap);
    BtnSkip->OnClick(this, &PanelPopupPackResult::OnClickSkip);
    BtnClose->OnClick(this, &PanelPopupPackResult::OnClickClose);
}

// Compares by group first and looks closer only at lures and equips. A coin (5) against a lure (0)
// gives 1, so the lure comes first. Two boosters give 0, and the stable sort then keeps them in
// the order they arrived.
int PanelPopupPackResult::SortRewardItemInfo(const CRewardItemInfo& a, const CRewardItemInfo& b) {
    const int groupA = Group(a.Type);
    const int groupB = Group(b.Type);
    if (groupA != groupB) return groupA < groupB ? -1 : 1;
    if (a.Type == EItemType::LURE) return CompareLures(a, b);
    if (a.Type == EItemType::EQUIP) return CompareEquips(a, b);
    return 0;
}

void PanelPopupPackResult::SortItems(Items& items) {
    // Null entries go last, where nothing draws them.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // True only when `a` is set and `b` is null. Two nulls count as equal, as a sort's
        // ordering requires.
        if (!a || !b) return a && !b;
        return SortRewardItemInfo(*a, *b) < 0;
    });
}

void PanelPopupPackResult::SetPackInfo(int PackID, const Items& ItemInfos, Callback<> CallbackFinish) {
    // The two deques are pushed and popped together, so the same position in each describes one
    // pack. The list is stored as a copy, so sorting it later leaves the caller's order alone.
    m_quePackItemInfo.push_back(ItemInfos);
    m_quePackID.push_back(PackID);
    // A caller without a callback must not cancel the one that an earlier caller waits for.
    if (CallbackFinish) m_CallbackFinish = std::move(CallbackFinish);
}

void PanelPopupPackResult::UpdatePackInfo() {
    // Clearing this switches OnIn and StartResult to the single-pack path.
    m_PackageItemInfo = nullptr;
    if (m_quePackID.empty()) return;
    m_CurPackID = m_quePackID.front();
    m_ListPackInfos = std::move(m_quePackItemInfo.front());
    m_quePackID.pop_front();
    m_quePackItemInfo.pop_front();
    // Kept for OnOut, which uses both flags to choose the money update it plays.
    m_bIsCoin = HasMoney(m_ListPackInfos, true);
    m_bIsCash = HasMoney(m_ListPackInfos, false);
    SortItems(m_ListPackInfos);
}

void PanelPopupPackResult::SetPackageInfo(std::shared_ptr<CPackageItemInfo> PackageItemInfo,
                                          Callback<> CallbackFinish) {
    m_quePackageItemInfo.push_back(std::move(PackageItemInfo));
    if (CallbackFinish) m_CallbackFinish = std::move(CallbackFinish);
}

// Splits the next package into its packs, followed by one remainder pack holding the loose items.
// Sub-items of pack 2, a coin reward and pack 1, numbered by OrderID, become pack 1, pack 2 and a
// remainder with the coins.
void PanelPopupPackResult::UpdatePackageInfo() {
    m_bIsCoin = m_bIsCash = false;
    m_ListPackInfos.clear();
    m_ListPackagePackInfo.clear();
    if (m_quePackageItemInfo.empty()) return;
    m_PackageItemInfo = m_quePackageItemInfo.front();
    m_quePackageItemInfo.pop_front();
    if (!m_PackageItemInfo) return;
    auto& subItems = m_PackageItemInfo->SubItemInfos;
    // Packs first, in their order; loose items after them.
    std::stable_sort(subItems.begin(), subItems.end(), [](const auto& a, const auto& b) {
        const bool packA = a && a->PackItemInfo;
        const bool packB = b && b->PackItemInfo;
        if (packA != packB) return packA;
        // Two loose items compare as equal and keep their order. When both are packs, `a` and `b`
        // are known to be non-null here.
        return packA && a->OrderID < b->OrderID;
    });
    // The remainder object is a member used again for each package, so its items must be emptied
    // before new ones go in.
    m_PackageRemainItemInfo->PackID = kRemainderPackID;
    m_PackageRemainItemInfo->IsTutorialPack = false;
    m_PackageRemainItemInfo->ItemInfos.clear();
    if (subItems.empty()) return;
    for (const auto& subItem : subItems) {
        if (!subItem) continue;
        if (subItem->PackItemInfo) {
            SortItems(subItem->PackItemInfo->ItemInfos);
            m_ListPackagePackInfo.push_back(subItem->PackItemInfo);
        } else if (subItem->ItemInfo) {
            m_PackageRemainItemInfo->ItemInfos.push_back(subItem->ItemInfo);
        }
    }
    SortItems(m_PackageRemainItemInfo->ItemInfos);
    // Added last, and even when it has no items, as long as the package has sub-items.
    m_ListPackagePackInfo.push_back(m_PackageRemainItemInfo);
    for (const auto& pack : m_ListPackagePackInfo) {
        m_bIsCoin = m_bIsCoin || HasMoney(pack->ItemInfos, true);
        m_bIsCash = m_bIsCash || HasMoney(pack->ItemInfos, false);
    }
}

// Drops only what still waits; the presentation in progress keeps its data.
void PanelPopupPackResult::ClearQueData() {
    m_quePackageItemInfo.clear();
    m_quePackItemInfo.clear();
    m_quePackID.clear();
}

void PanelPopupPackResult::SetUIGroup(EPackOpenStep step) {
    m_eCurPackOpenStep = step;
    // None is recorded without touching the groups, so whatever was visible stays so.
    if (step == EPackOpenStep::None) return;
    goOpeningGroup->SetActive(step != EPackOpenStep::Result);
    goPackGroup->SetActive(step == EPackOpenStep::PackOpen);
    goCardGroup->SetActive(step == EPackOpenStep::CardTap);
    goResultGroup->SetActive(step == EPackOpenStep::Result);
}

// Shows the first `count` pile cards and hides the rest. A count above the pile's size simply
// shows the whole pile.
void PanelPopupPackResult::InitCardUI(int count) {
    for (size_t index = 0; index < goCard.size(); ++index) goCard[index]->SetActive(static_cast<int>(index) < count);
}

void PanelPopupPackResult::OnIn(bool) {
    goRoot->SetActive(true);
    SetUIGroup(EPackOpenStep::PackOpen);
    // The current fields must be filled by UpdatePackInfo or UpdatePackageInfo before the popup
    // comes in, since nothing here takes from the queues.
    if (m_PackageItemInfo) {
        m_coPackage = StartRoutine(StartPackage());
        return;
    }
    StartPackRoutine();
}

void PanelPopupPackResult::StartPackRoutine() {
    // With nothing to turn over the popup goes straight to its result step, whose button finishes.
    if (m_ListPackInfos.empty()) return StartResult();
    m_coPack = StartRoutine(StartPack(m_CurPackID, m_ListPackInfos, true, false));
}

Routine PanelPopupPackResult::StartPackage() {
    co_await NextFrame{};
    // Works on a copy, because the member list can be cleared or refilled while this routine is
    // suspended.
    const auto packs = m_ListPackagePackInfo;
    for (const auto& pack : packs) {
        // The negative id leaves out the remainder pack, which has no pack to open.
        if (!pack || pack->PackID < 0) continue;
        co_await StartPack(pack->PackID, pack->ItemInfos, false, pack->IsTutorialPack);
    }
    StartResult();
}

// `items` is taken by value so that the list lives in the routine's own frame across its waits. A
// package passes `withResult` as false, because the result pages follow its last pack only.
Routine PanelPopupPackResult::StartPack(int packID, Items items, bool withResult, bool isTutorial) {
    co_await NextFrame{};
    InitCardUI(static_cast<int>(items.size()));
    if (packID < 0) {
        goPack->SetActive(false);
    } else {
        goPack->SetActive(true);
        SetUIGroup(EPackOpenStep::PackOpen);
        m_UIMainCardSlot->InitItem();
        ShowPackPicture(packID, isTutorial);
        if (AniOpeningPack) {
            // Both card clips go back to their first frame, so the pose left by an earlier pack's
            // last card doesn't show.
            AniOpenCard->Pose(kTapCardClip, 0);
            AniCardOut->Pose(kTapCardOutClip, 0);
            AniOpeningPack->Stop();
            AniOpeningPack->Play();
            while (AniOpeningPack->IsPlaying()) co_await NextFrame{};
        }
    }
    co_await CardRoutine(items);
    if (withResult) StartResult();
}

// The leading `::` selects the free function; without it the name would resolve to this member.
void PanelPopupPackResult::ShowPackPicture(int packID, bool isTutorial) {
    ::ShowPackPicture(*this, txtPackImgae, packID, isTutorial);
}

Routine PanelPopupPackResult::CardRoutine(Items items) {
    co_await NextFrame{};
    // Taps made while the pack opened are dropped.
    m_bClickOpenTap = false;
    const int count = static_cast<int>(items.size());
    lbCardCount->SetText(fmt::format("{}/{}", 0, count));
    SetUIGroup(EPackOpenStep::CardTap);
    // Until the first tap only the pile shows: no card has been turned, and none is flying off.
    m_UIMainCardSlot->InitItem();
    m_UIMainCardSlot->Show(false);
    goCardOut->SetActive(false);
    InitCardUI(count);
    // Each SetCard waits for its own tap, and one more tap after the loop dismisses the last card.
    // Three cards therefore take four taps, not counting taps that cut a turn short.
    for (int index = 0; index < count; ++index) co_await SetCard(items, index, count, index == 0);
    co_await WaitForTap();
}

Routine PanelPopupPackResult::WaitForTap() {
    while (!m_bClickOpenTap) co_await NextFrame{};
    // Uses up the tap, so one tap can't satisfy two waits.
    m_bClickOpenTap = false;
}

// `items` may be a reference because CardRoutine awaits this routine and keeps the list in its
// frame meanwhile.
Routine PanelPopupPackResult::SetCard(const Items& items, int index, int count, bool first) {
    co_await WaitForTap();
    if (!AniOpenCard) co_return;
    // The first card has no earlier card to fly off.
    goCardOut->SetActive(!first);
    if (!first) {
        AniCardOut->Stop();
        AniCardOut->Play(kTapCardOutClip);
    }
    AniOpenCard->Stop();
    AniOpenCard->Play(kTapCardClip);
    // With five cards, index 2 hides pile card 3, index 3 hides card 2 and index 4 hides card 1.
    // The size check keeps a short pile from being indexed past its end.
    if (!first && count - index <= kShrinkingPile && count - index < static_cast<int>(goCard.size())) {
        goCard[static_cast<size_t>(count - index)]->SetActive(false);
    }
    // A null entry leaves the slot as it was, but still takes a tap and counts.
    if (const auto& item = items[static_cast<size_t>(index)]) {
        m_UIMainCardSlot->Show(true);
        m_UIMainCardSlot->SetItemSlot(item->Type, item->Key, item->Amount, item->EquipLevel, item->EquipFishID);
    }
    while (AniOpenCard->IsPlaying()) {
        // A tap during the turn finishes this card at once instead of turning the next.
        if (m_bClickOpenTap) {
            AniOpenCard->Pose(kTapCardClip, kTapCardSkipSeconds);
            AniOpenCard->Stop();
            break;
        }
        co_await NextFrame{};
    }
    lbCardCount->SetText(fmt::format("{}/{}", index + 1, count));
    // Drops the tap that cut the turn short, so the next card waits for a fresh one.
    m_bClickOpenTap = false;
}

void PanelPopupPackResult::StartResult() {
    if (!m_UIOpenPackResult) return;
    SetUIGroup(EPackOpenStep::Result);
    if (m_PackageItemInfo) {
        m_UIOpenPackResult->StartPackage(m_PackageItemInfo, m_ListPackagePackInfo,
                                         {this, &PanelPopupPackResult::OnResultFinish});
    } else {
        // The view receives the address of the member list, not a copy, so the list has to stay
        // unchanged while the pages use it.
        m_UIOpenPackResult->StartPackInfo(&m_ListPackInfos, m_CurPackID, {this, &PanelPopupPackResult::OnResultFinish});
    }
}

void PanelPopupPackResult::StopRoutines() {
    for (RoutineHandle* handle : {&m_coPackage, &m_coPack, &m_coCard}) {
        handle->Stop();
        *handle = {};
    }
}

void PanelPopupPackResult::OnClickSkip(SceneObject&) {
    // Stopped first, or the routine would go on turning cards behind the result and later start
    // the result again.
    StopRoutines();
    StartResult();
}

void PanelPopupPackResult::OnClickClose(SceneObject&) {
    // The routines would otherwise run on over the next presentation's lists.
    StopRoutines();
    PocessFinish();
}

// Waiting packages go before waiting packs, whichever was queued first. With both queues empty the
// popup closes.
void PanelPopupPackResult::PocessFinish() {
    StopRoutines();
    if (IsPackageItemInfo()) {
        UpdatePackageInfo();
        goRoot->SetActive(false);
        // A start still pending is cancelled before the new one is set, so the two don't both
        // fire.
        CancelInvoke("InvokeStartPackage");
        Invoke(METHOD(InvokeStartPackage), kNextPresentationSeconds);
        return;
    }
    if (IsPackInfo()) {
        UpdatePackInfo();
        goRoot->SetActive(false);
        CancelInvoke("InvokeStartPack");
        Invoke(METHOD(InvokeStartPack), kNextPresentationSeconds);
        return;
    }
    OutNow();
}

void PanelPopupPackResult::InvokeStartPackage() {
    goRoot->SetActive(true);
    SetUIGroup(EPackOpenStep::PackOpen);
    // A null package may have been queued; there is nothing to present, so the popup closes.
    if (!m_PackageItemInfo) return OutNow();
    m_coPackage = StartRoutine(StartPackage());
}

void PanelPopupPackResult::InvokeStartPack() {
    goRoot->SetActive(true);
    SetUIGroup(EPackOpenStep::PackOpen);
    StartPackRoutine();
}

void PanelPopupPackResult::OnOut() {
    // Routines and delayed starts go first, so neither can touch the lists cleared below.
    StopRoutines();
    CancelInvoke();
    ClearQueData();
    if (m_CallbackFinish) {
        // The member is emptied before the call, so a callback that queues another pack with its
        // own callback doesn't have that one wiped.
        std::exchange(m_CallbackFinish, nullptr)();
    } else if (PhaseManager::Instance().CurrentPhase() != CommonDefine::Phase::Battle) {
        GiftManager::Instance().ProcessGiftPopup(nullptr);
    }
    m_ListPackInfos.clear();
    m_PackageItemInfo = nullptr;
    m_ListPackagePackInfo.clear();
    if (m_bIsCash || m_bIsCoin) UIPopupPanelManager::Instance().PlayUpdateMoney(m_bIsCoin, m_bIsCash);
    m_CallbackNotifyFinish();
    LoginPopupManager::Instance().Next();
}
