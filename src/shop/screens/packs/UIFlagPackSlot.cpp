/*
 * Draws the flag count as a row of numbered cells and animates a rise one cell after the other.
 * SetInfo chooses between the gauge and the day's limit; the gauge is built first, since the count
 * is clamped to its number of cells. Each cell's finished callback leads to the next cell until
 * the count is reached, then the flag is planted there. At the limit OnFrame runs a countdown that
 * ends in an empty gauge. A touch opens a full gauge's pack, or shows what the pack will hold.
 */
#include "shop/screens/packs/UIFlagPackSlot.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "messages/PackMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "shop/PackManager.h"
#include "shop/screens/packs/PackCountdown.h"
#include "shop/screens/packs/PanelPopupPackInfo.h"
#include "shop/screens/packs/UIFlagPackGauge.h"
#include "views/items/ItemInfo.h"

namespace {

/// The most cells a gauge has, and what a missing or odd setting gives.
constexpr int kMostFlags = 10;

}  // namespace

void UIFlagPackSlot::Bind(Binder& bind) {
    bind(FIELD(goPackName), FIELD(m_UIGrid), FIELD(m_FirstFlagGauge), FIELD(m_LastFlagGauge), FIELD(m_OrgFlagGauge),
         FIELD(BtnOpen), FIELD(goOnFlagPack), FIELD(goOffFlagPack), FIELD(lbRefillTime));
}

void UIFlagPackSlot::OnWake() {
    BtnOpen->OnClick(this, &UIFlagPackSlot::OnClickOpen);
    m_OrgFlagGauge->SetActive(false);
}

void UIFlagPackSlot::SetInfo(const CPlayerFlagPackInfo* info) {
    // The limit is tested before the info, so a used-up day shows its countdown even when the info
    // is null.
    if (PackManager::Instance().IsFlagPackDayLimit()) {
        ShowOff();
        return StartRefill();
    }
    // The countdown of an earlier limit must not reset the gauge at midnight.
    m_IsTime = false;
    if (!info) return ShowOff();
    goOnFlagPack->SetActive(true);
    goOffFlagPack->SetActive(false);
    if (!CreateFlagGauge()) return ShowOff();
    SetFlagState(info->Flag);
}

void UIFlagPackSlot::ShowOff() {
    goOnFlagPack->SetActive(false);
    goOffFlagPack->SetActive(true);
}

bool UIFlagPackSlot::CreateFlagGauge() {
    if (!m_OrgFlagGauge) return false;
    int cells = DataManager::Instance().GetCommonConfig<int>("FlagAmountForPack");
    // A setting of 0 or of 12 gives ten cells alike.
    if (cells < 1 || cells > kMostFlags) cells = kMostFlags;
    // The new count is stored and compared in one step. An unchanged count leaves the cells and
    // the drawn flag count alone, which lets SetFlagState animate from the old value.
    if (std::exchange(m_MaxFlag, cells) == cells) return true;
    for (const Ref<UIFlagPackGauge>& cell : m_ListFlagGauge) {
        // The first and last cells are bound from the scene and used again in the next row; the
        // copies between them are destroyed.
        if (cell && cell != m_FirstFlagGauge && cell != m_LastFlagGauge) cell->Object().Destroy();
    }
    m_ListFlagGauge.clear();
    // New cells start empty and are drawn without animation.
    m_CurFlag = -1;
    if (m_FirstFlagGauge) {
        m_FirstFlagGauge->SetSlotIndex(1);
        m_ListFlagGauge.push_back(m_FirstFlagGauge);
    }
    // With five cells the first is number 1, the copies are 2, 3 and 4, and the last is number 5.
    // The list must stay in this order, because a cell's number less one is used as its index.
    for (int number = 2; number <= cells - 1; ++number) {
        const Ref<SceneObject> copy = UIUtility::MakeSlot(m_OrgFlagGauge->Object(), m_UIGrid->Object(), number);
        const Ref<UIFlagPackGauge> cell = copy->GetComponent<UIFlagPackGauge>();
        cell->SetSlotIndex(number);
        m_ListFlagGauge.push_back(cell);
    }
    if (m_LastFlagGauge) {
        const int number = cells >= 2 ? cells : 2;
        m_LastFlagGauge->SetSlotIndex(number);
        m_LastFlagGauge->Object().SetName(fmt::format("{:03}", number));
        m_ListFlagGauge.push_back(m_LastFlagGauge);
    }
    m_UIGrid->Reposition();
    return true;
}

void UIFlagPackSlot::SetFlagState(int CurFlag) {
    // The server's count may pass the cells; the gauge shows at most a full row.
    CurFlag = std::clamp(CurFlag, 0, m_MaxFlag);
    if (CurFlag < 1) {
        DrawAt(0);
    } else if (m_CurFlag < 0 || CurFlag < m_CurFlag) {
        // The first display, and a count that fell, are drawn as they stand.
        DrawAt(CurFlag);
    } else if (m_CurFlag < CurFlag) {
        // Going from 2 to 4, the flag leaves cell 2 and cell 3 starts to fill; its callback then
        // fills cell 4, and that one's callback plants the flag. A count equal to the drawn one
        // reaches no branch and changes nothing.
        if (m_CurFlag > 0) m_ListFlagGauge[static_cast<size_t>(m_CurFlag - 1)]->OnOffFlag(false);
        const int old = m_CurFlag;
        // The target is stored before the animation starts, because OnGaugeFilled compares each
        // finished cell with it.
        m_CurFlag = CurFlag;
        const Ref<UIFlagPackGauge>& cell = m_ListFlagGauge[static_cast<size_t>(old)];
        cell->OnOffGauge(true);
        cell->PlayAniGauge({this, &UIFlagPackSlot::OnGaugeFilled});
    }
    SetTutorialPackName();
}

// Stopping every cell first ends a chain of fills still under way, which would otherwise go on
// over the new picture. For 3 flags the cells at index 0 to 2 are filled and the flag stands at
// index 2; for 0 the flag's index would be -1, so no cell has it.
void UIFlagPackSlot::DrawAt(int flags) {
    for (size_t index = 0; index < m_ListFlagGauge.size(); ++index) {
        m_ListFlagGauge[index]->StopAniGauge();
        m_ListFlagGauge[index]->StopAniFlag();
        m_ListFlagGauge[index]->OnOffGauge(static_cast<int>(index) < flags);
        m_ListFlagGauge[index]->OnOffFlag(static_cast<int>(index) == flags - 1);
    }
    m_CurFlag = flags;
}

void UIFlagPackSlot::OnGaugeFilled(int number) {
    // Cell numbers start at 1 and list indices at 0, so the number of the finished cell is also
    // the index of the next one.
    if (number < m_CurFlag && number < static_cast<int>(m_ListFlagGauge.size())) {
        const Ref<UIFlagPackGauge>& next = m_ListFlagGauge[static_cast<size_t>(number)];
        next->OnOffGauge(true);
        next->PlayAniGauge({this, &UIFlagPackSlot::OnGaugeFilled});
        return;
    }
    if (number < 1 || number > static_cast<int>(m_ListFlagGauge.size())) return;
    const Ref<UIFlagPackGauge>& last = m_ListFlagGauge[static_cast<size_t>(number - 1)];
    last->OnOffFlag(true);
    last->PlayAniFlag({this, [](int) {}});
}

void UIFlagPackSlot::SetTutorialPackName() {
    // An empty gauge shows the name whatever the maximum is, even while that is still -1 because
    // no gauge has been built.
    goPackName->SetActive(!TutorialManager::IsCompleteTutorial() && (m_CurFlag <= 0 || m_CurFlag < m_MaxFlag));
}

void UIFlagPackSlot::StartRefill() {
    // The target is the start of the next server day: at 14:30 the countdown begins at nine and a
    // half hours.
    m_RefillTime = CNetworkManager::Instance().ServerTime().Date().AddDays(1);
    m_IsTime = true;
    // Called at once so that the label has its text before the next frame.
    OnFrame();
}

void UIFlagPackSlot::OnFrame() {
    if (!m_IsTime) return;
    if (!m_RefillTime) {
        m_IsTime = false;
        return;
    }
    const double remaining = PackCountdown::SecondsUntil(*m_RefillTime);
    if (remaining > 0) return lbRefillTime->SetText(PackCountdown::Text(TimeSpan::FromSeconds(remaining)));
    lbRefillTime->SetText(PackCountdown::Text(TimeSpan()));
    // Cleared before the gauge is shown, so the change back happens once.
    m_IsTime = false;
    goOnFlagPack->SetActive(true);
    goOffFlagPack->SetActive(false);
    if (CreateFlagGauge()) SetFlagState(0);
}

void UIFlagPackSlot::OnClickOpen(SceneObject&) {
    PackManager& packs = PackManager::Instance();
    if (IsFull()) {
        // The contents go to the presentation, as those of a pack that nobody waits for.
        packs.SendOpenPackReq(
            EPackType::FLAG, 0,
            {this,
             [](int packID, const RecordList<CRewardItemInfo>& items) {
                 PackManager::Instance().PackResultWanted(CPackItemInfo{.PackID = packID, .ItemInfos = items});
             }},
            {this, [](EErrorCode) {}});
        return;
    }
    // Before the gauge is full the popup shows the pack that it will give.
    const CRefFlagPack* row =
        CReferenceManager::Instance().FindRefFlagPack(static_cast<uint8_t>(AccountManager::Instance().BattleRank()));
    // A battle rank without a flag pack, or a pack that is not found, leaves the touch without
    // effect.
    if (!row) return;
    const CRefPack* pack = DataManager::Instance().GetPack(ItemInfo::PackOfVariation(row->VariationGroupID));
    if (!pack) return;
    const Ref<PanelPopupPackInfo> popup = PanelRegistry::Instance().Get<PanelPopupPackInfo>();
    popup->SetPackInfo(pack, nullptr, PanelPopupPackInfo::eOpenPackInfo::Flag);
    UIPopupPanelManager::PlayPopup(popup);
}
