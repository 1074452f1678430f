#pragma once

#include <vector>

#include "base/Callback.h"
#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"
#include "views/events/ItemRewardInfo.h"

class AnimationPlayer;
class Label;
class Sprite;
class UIEventRewardItemRow;
struct CRewardItemInfo;

/// The claim of a ranking reward: the rank won and what it earns, and one button that claims exactly that reward. One
/// class on the layouts of the quests, the rush and the masters. The back key does nothing here: the reward waits.
class PanelPopupEventClaimReward final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Takes the reward to claim; `onClose` runs once the popup has gone and the popup queue has moved on.
    void Init(int rank, const std::shared_ptr<CRewardItemInfo>& rewardItem, EEventType eventType,
              EEventRewardType eventRewardType, int64_t roundID, Callback<> onClose);
    /// Up to three items in the centre row, four in two rows of two, more in two rows of three.
    void ShowItemList(const std::vector<ItemRewardInfo>& showItemList);
    void HideItemList();

    EEventType EventType() const { return m_eventType; }
    int64_t RoundID() const { return m_roundID; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void PlayGrid();
    void OnClickFunction(SceneObject& go);
    void OnReceiveEventRewardAck(EErrorCode code);

    Ref<Label> LabelRank;
    Ref<Sprite> TextureRank;
    Ref<SceneObject> BtnClaim;
    Ref<UIEventRewardItemRow> CenterRow;
    Ref<UIEventRewardItemRow> UpRow;
    Ref<UIEventRewardItemRow> DownRow;
    Ref<AnimationPlayer> AnimationGrid;

    EEventType m_eventType = EEventType::NONE;
    EEventRewardType m_eventRewardType = EEventRewardType::NONE;
    int64_t m_roundID = 0;
    Callback<> m_onClose;
};
