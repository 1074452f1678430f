/*
 * Fills two popups about the current quest event, the ranking list and its reward table, each of
 * which can open the other and then close itself. The ranking panel sends its request on opening
 * and builds the rows when the quest manager raises the rank list event; the reward table is read
 * straight from the reference data. Both show the player's own rank, take the end time from the
 * current event and hand it to the shared countdown, which closes the popup when the time runs
 * out.
 */
#include "quests/screens/PanelQuestRank.h"

#include "base/text/Format.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/platform/PlatformManager.h"
#include "quests/QuestManager.h"
#include "quests/screens/QuestRewardRows.h"
#include "quests/screens/UIQuestBtnSlot.h"
#include "refdata/DataManager.h"

namespace {

// A rank counts only with points behind it: rank 3 with 10 points reads "3", rank 3 with 0 points
// reads "-".
std::string RankText(int rank, int points) { return points <= 0 ? "-" : std::to_string(rank); }

}  // namespace

namespace QuestTime {

// Time is measured against the server's clock, so the device's clock does not matter. An end time
// of zero ticks means no end is known: the routine then stops at once and leaves the panel open.
Routine CountDown(Ref<Label> label, DateTime end, Ref<UIPopupPanel> panel) {
    if (!label || end.Ticks() == 0) co_return;
    while (true) {
        const TimeSpan left = end - FishingNetwork::Instance().ServerTime();
        label->SetText(Remaining(left));
        // The check comes after the text is written, so the label already shows the zero text when
        // the panel closes.
        if (left.Ticks() <= 0) break;
        co_await NextFrame{};
    }
    panel->OutNow();
}

}  // namespace QuestTime

void UIRankingSlot::Bind(Binder& bind) {
    bind(FIELD(txtProfileImage), FIELD(lbName), FIELD(lbLevel), FIELD(lbRank), FIELD(spRankBack), FIELD(lbPoint));
}

void UIRankingSlot::SetInfo(const CQuestRankingRecordInfo& record) {
    lbRank->SetText(RankText(record.Rank, record.Point));
    lbPoint->SetText(std::to_string(record.Point));
    spRankBack->SetSpriteName(QuestRewards::MedalOf(record.Rank));
    // Must be set before SetProfile, which compares it with the account's own PID to choose where
    // the picture comes from.
    m_pid = record.PID;
    if (record.ProfileInfo) SetProfile(*record.ProfileInfo);
}

void UIRankingSlot::SetProfile(const CRankingProfileInfo& profile) {
    lbName->SetText(profile.Name);
    lbLevel->SetText(std::to_string(profile.Level));
    PlatformManager& platform = PlatformManager::Instance();
    // The player's own picture has a request of its own that needs no platform ID; anyone else's
    // is asked for by the ID in their profile. Both answers arrive in the same callback.
    if (m_pid == AccountManager::Instance().PID()) {
        platform.GetMyProfileImage({this, &UIRankingSlot::CallbackProfileImage});
    } else {
        platform.GetUserProfileImage(profile.PlatformID, {this, &UIRankingSlot::CallbackProfileImage});
    }
}

void UIRankingSlot::CallbackProfileImage(bool, std::shared_ptr<Texture> texture, const std::string&) {
    // Without a texture the picture already on the row stays; the result flag and the path are not
    // looked at.
    if (texture) txtProfileImage->SetTexture(std::move(texture));
}

void PanelQuestRank::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_LabelTitle), FIELD(BtnReward), FIELD(BtnBack), FIELD(m_UIRankingGrid), FIELD(m_UIRankingScrollView),
         FIELD(goOrgRankingSlot), FIELD(m_UIMyRankingSlot), FIELD(m_MyRank), FIELD(m_QuestEndTime),
         FIELD(m_RankToolTip));
}

void PanelQuestRank::OnWake() {
    BtnReward->OnClick(this, &PanelQuestRank::OnClickFunction);
    BtnBack->OnClick(this, &PanelQuestRank::OnClickFunction);
    // The template is hidden so that it does not stand in the grid as an empty row of its own.
    goOrgRankingSlot->SetActive(false);
    m_ListRankingSlot.SetTemplate(goOrgRankingSlot, m_UIRankingGrid);
}

void PanelQuestRank::OnIn(bool) {
    QuestManager& quests = QuestManager::Instance();
    // Assigned ahead of the request, so the handler is in place however soon the list comes back.
    quests.CallbackRankListEvent.Assign(this, &PanelQuestRank::CreateRankingScrollView);
    if (quests.EventType() == EEventType::NORMALQUEST) {
        m_LabelTitle->SetText(Localize("Quest_Ranking_Title"));
        quests.SendSearchQuestRankingReq();
    } else if (quests.EventType() == EEventType::WEEKLYQUEST) {
        m_LabelTitle->SetText(Localize("Quest_WeeklyRanking_Title"));
        quests.SearchWeeklyQuestRankingReq();
    }
    const CommonDefine::ConfigValues& values = CommonDefine::Values();
    // The longer of the two cooldowns is the one told. With 301 and 61 the text gets (301 - 1) /
    // 60 = 5.
    m_RankToolTip->SetText(
        LocalizeFormat("Quest_info_desc", (std::max(values.MyRankCooltime, values.TotalRankCooltime) - 1) / 60));
    if (const QuestEventInfo* info = quests.GetQuestInfo(quests.EventType(), QuestManager::kCurrent)) {
        // Stopped first so that opening the panel again leaves one countdown writing the label,
        // not two.
        m_countdown.Stop();
        m_countdown = StartRoutine(QuestTime::CountDown(m_QuestEndTime, info->EndTime, Ref<UIPopupPanel>(*this)));
    }
}

// A list that arrives after the panel has closed finds no handler and rebuilds nothing.
void PanelQuestRank::OnOut() { QuestManager::Instance().CallbackRankListEvent.Clear(); }

std::string PanelQuestRank::MyRank() const { return m_MyRank->Text(); }

// Runs when the rank list event is raised. The player's own row is filled from their separate
// record first and again from the list if they are in it, so the list has the last word.
void PanelQuestRank::CreateRankingScrollView() {
    QuestManager& quests = QuestManager::Instance();
    const auto* list = quests.GetRankInfo(quests.EventType());
    const int64_t me = AccountManager::Instance().PID();
    // Without a place in the list, the player's row tells what the server last said of them, or nothing.
    const auto mine = quests.GetMyRankInfo(quests.EventType());
    if (mine) {
        m_UIMyRankingSlot->SetInfo(*mine);
        m_MyRank->SetText(RankText(mine->Rank, mine->Point));
    } else {
        m_MyRank->SetText("-");
    }
    // A missing list counts as an empty one, so the row callback, which dereferences the list, is
    // not run for it.
    const size_t count = list ? list->size() : 0;
    m_ListRankingSlot.Fill(count, "{0:000}", 0, [&](UIRankingSlot& row, size_t i) {
        const auto& record = (*list)[i];
        if (!record) return;
        row.SetInfo(*record);
        if (record->PID == me) {
            m_UIMyRankingSlot->SetInfo(*record);
            m_MyRank->SetText(RankText(record->Rank, record->Point));
        }
    });
    // A second list may come while the first is still settling, so the earlier rewind gives way to
    // the new one.
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIRankingSlot>::SettleAndRewind(m_UIRankingGrid, m_UIRankingScrollView));
}

// Both buttons end in OutNow; the reward button opens the reward table before this panel goes.
void PanelQuestRank::OnClickFunction(SceneObject& clicked) {
    if (&clicked == BtnReward.Get()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelQuestPointReward>());
    }
    OutNow();
}

void PanelQuestPointReward::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_RankBtn), FIELD(m_LabelTitle), FIELD(m_EndTime), FIELD(m_MyRack),
         FIELD(m_ScrollView), FIELD(m_Grid), FIELD(m_Contents));
}

void PanelQuestPointReward::OnWake() {
    m_CloseBtn->OnClick(this, &PanelQuestPointReward::OnClickFunction);
    m_RankBtn->OnClick(this, &PanelQuestPointReward::OnClickFunction);
    m_Contents->SetActive(false);
    m_QuestRewardList.SetTemplate(m_Contents, m_Grid);
}

void PanelQuestPointReward::SetRewardItem() {
    QuestManager& quests = QuestManager::Instance();
    const EEventType type = quests.EventType();
    if (type == EEventType::NORMALQUEST) m_LabelTitle->SetText(Localize("Quest_Reward_Title"));
    if (type == EEventType::WEEKLYQUEST) m_LabelTitle->SetText(Localize("Quest_WeeklyReward_Title"));
    const auto mine = quests.GetMyRankInfo(type);
    // A player without a record and one without points both read "-".
    m_MyRack->SetText(mine ? RankText(mine->Rank, mine->Point) : "-");
    const auto* rows = DataManager::Instance().GetQuestRankingReward(quests.SeasonID(), quests.SeasonGroupID(),
                                                                     static_cast<int>(type));
    if (rows) {
        m_QuestRewardList.Fill(rows->size(), "{0:0000}_Contents", 1,
                               [&](UIQuestRewardSlot& row, size_t i) { row.OnItemInit((*rows)[i]); });
        // The number in a cell's name is its row plus one, so row 0 carries 1. The loop indexes
        // the cells without a check and relies on Fill having made one for each row.
        for (size_t i = 0; i < rows->size(); ++i)
            m_QuestRewardList.Cells()[i]->Object().SetName(Format("{0:0000}_Contents", static_cast<int>(i) + 1));
    }
    if (const QuestEventInfo* info = quests.GetQuestInfo(type, QuestManager::kCurrent)) {
        m_countdown.Stop();
        m_countdown = StartRoutine(QuestTime::CountDown(m_EndTime, info->EndTime, Ref<UIPopupPanel>(*this)));
    }
}

void PanelQuestPointReward::OnClickFunction(SceneObject& clicked) {
    // The way back to the ranking: that panel opens first, then this one closes, as on the reward
    // button there.
    if (&clicked == m_RankBtn.Get()) {
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelQuestRank>());
    }
    OutNow();
}
