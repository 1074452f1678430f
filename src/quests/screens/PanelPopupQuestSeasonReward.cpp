/*
 * Shows one stored season reward as a grid of slots and requests it from the server.
 * SetSeasonReward reads it from QuestManager and notes its event type and season, which the claim
 * button then sends. Slots are cloned from a template as needed and reused for later rewards.
 */
#include "quests/screens/PanelPopupQuestSeasonReward.h"

#include <fmt/format.h>

#include "core/popups/LoginPopupManager.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"

void PanelPopupQuestSeasonReward::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_LabelSeasonName), FIELD(m_ScrollView), FIELD(m_Grid), FIELD(BtnClaim), FIELD(BtnClose),
         FIELD(m_Contents));
}

void PanelPopupQuestSeasonReward::OnWake() {
    BtnClaim->OnClick(this, &PanelPopupQuestSeasonReward::OnClickClaim);
    BtnClose->OnClick(this, &PanelPopupQuestSeasonReward::OnClickClose);
}

void PanelPopupQuestSeasonReward::OnIn(bool) { SetSeasonReward(); }

void PanelPopupQuestSeasonReward::PlayQueued() {
    m_isQueued = true;
    UIPopupPanelManager::PlayPopup(Ref<UIPopupPanel>(*this));
}

void PanelPopupQuestSeasonReward::OnOut() {
    // The flag is cleared before Next(), so if that step queues this panel again, its new flag
    // survives. An ordinary opening leaves the queue alone.
    if (std::exchange(m_isQueued, false)) LoginPopupManager::Instance().Next();
}

void PanelPopupQuestSeasonReward::SetSeasonReward() {
    // Reset first, so that without a stored reward the claim button sends nothing.
    m_eEventType = EEventType::NONE;
    m_SeasonID = 0;
    const PrevSeasonReward* reward = QuestManager::Instance().GetPrevSeasonReward();
    if (reward) {
        m_eEventType = reward->eventType;
        m_SeasonID = reward->seasonID;
    }
    m_LabelSeasonName->SetText(reward ? DataManager::Instance().GetQuestTitle(static_cast<int>(reward->eventType),
                                                                              reward->seasonID, reward->groupID)
                                      : std::string());
    if (!reward || reward->RewardInfos.empty() || !m_Contents || !m_Grid) return;
    m_Contents->SetActive(true);
    size_t i = 0;
    for (const auto& [point, item] : reward->RewardInfos) {
        // Three slots and five rewards mean two new clones; two rewards after that reuse the first
        // two slots, and the loop below hides the other three.
        if (i >= m_RewardList.size())
            m_RewardList.push_back(Scene::Instance().Instantiate(m_Contents, m_Grid->Object()));
        const Ref<UIQuestSeasonRewardSlot>& slot = m_RewardList[i];
        slot->SetActive(true);
        // Zero padding makes the names sort as text in point order: 500 gives 000000500_Contents,
        // ahead of 000001200_Contents.
        slot->Object().SetName(fmt::format("{0:09}_Contents", point));
        slot->OnInitItem(point, item);
        ++i;
    }
    m_Contents->SetActive(false);
    for (; i < m_RewardList.size(); ++i) m_RewardList[i]->SetActive(false);
    // Comes last, once each slot has its final name and active state.
    m_Grid->Reposition();
}

void PanelPopupQuestSeasonReward::OnClickClaim(SceneObject&) {
    if (m_eEventType != EEventType::NONE) QuestManager::Instance().SendReceiveEventRewardReq(m_eEventType, m_SeasonID);
}
