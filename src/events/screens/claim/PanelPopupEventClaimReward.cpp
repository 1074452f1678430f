#include "events/screens/claim/PanelPopupEventClaimReward.h"

#include "core/popups/LoginPopupManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "messages/RewardMessages.h"
#include "protocol/news/EventNews.h"
#include "protocol/requests/EventRequests.h"
#include "views/events/UIEventRewardItemRow.h"

namespace {

constexpr size_t kCenterMost = 3, kPairs = 4, kRowMost = 3;

void ShowIn(const Ref<UIEventRewardItemRow>& row, std::vector<ItemRewardInfo> items) {
    if (row) row->Show(items);
}

}  // namespace

void PanelPopupEventClaimReward::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(LabelRank), FIELD(TextureRank), FIELD(BtnClaim), FIELD(CenterRow), FIELD(UpRow), FIELD(DownRow),
         FIELD(AnimationGrid));
}

void PanelPopupEventClaimReward::OnWake() { BtnClaim->OnClick(this, &PanelPopupEventClaimReward::OnClickFunction); }

void PanelPopupEventClaimReward::Init(int rank, const std::shared_ptr<CRewardItemInfo>& rewardItem,
                                      EEventType eventType, EEventRewardType eventRewardType, int64_t roundID,
                                      Callback<> onClose) {
    m_eventType = eventType;
    m_eventRewardType = eventRewardType;
    m_roundID = roundID;
    m_onClose = std::move(onClose);
    LabelRank->SetText(std::to_string(rank));
    HideItemList();
    if (!rewardItem) return;
    ShowItemList(RewardItemsOf(rewardItem->Type, rewardItem->Key, rewardItem->Amount));
}

void PanelPopupEventClaimReward::ShowItemList(const std::vector<ItemRewardInfo>& showItemList) {
    HideItemList();
    if (showItemList.empty()) return;
    const auto first = showItemList.begin();
    if (showItemList.size() <= kCenterMost) {
        ShowIn(CenterRow, showItemList);
    } else if (showItemList.size() == kPairs) {
        ShowIn(UpRow, {first, first + 2});
        ShowIn(DownRow, {first + 2, showItemList.end()});
    } else {
        const size_t last = std::min(showItemList.size(), 2 * kRowMost);
        ShowIn(UpRow, {first, first + kRowMost});
        ShowIn(DownRow, {first + kRowMost, first + static_cast<std::ptrdiff_t>(last)});
    }
    PlayGrid();
}

void PanelPopupEventClaimReward::OnIn(bool) { PlayGrid(); }

void PanelPopupEventClaimReward::PlayGrid() {
    // A clip plays only on screen: items given before the popup comes in are shown as it does.
    if (AnimationGrid && AnimationGrid->ActiveInHierarchy()) AnimationGrid->Play();
}

void PanelPopupEventClaimReward::HideItemList() {
    for (const Ref<UIEventRewardItemRow>& row : {CenterRow, UpRow, DownRow}) {
        if (row) row->Hide();
    }
}

void PanelPopupEventClaimReward::OnClickFunction(SceneObject& go) {
    if (&go != BtnClaim.Get() || m_eventType == EEventType::NONE) return;
    // One answer slot: a later claim takes the place of an earlier one.
    EventNews& news = EventNews::Instance();
    news.OnEventRewardReceiveEvent.RemoveAll(this);
    news.OnEventRewardReceiveEvent.Add(this, &PanelPopupEventClaimReward::OnReceiveEventRewardAck);
    EventRequests::Instance().SendReceiveEventRewardReq(m_eventType, m_eventRewardType, m_roundID);
}

void PanelPopupEventClaimReward::OnReceiveEventRewardAck(EErrorCode code) {
    EventNews::Instance().OnEventRewardReceiveEvent.RemoveAll(this);
    // A reward that the server does not know is gone for good; any other refusal leaves the claim to try again.
    if (code == EErrorCode::SUCCESS || code == EErrorCode::EVENT_NOT_FOUND_REWARD) OutNow();
}

void PanelPopupEventClaimReward::OnOut() {
    // The next reward may open this very popup again, so the queue moves on only once it is switched off.
    AfterClosing({this, [onClose = std::exchange(m_onClose, {})] {
                      LoginPopupManager::Instance().Next();
                      onClose();
                  }});
}
