#pragma once

#include <memory>

#include "core/popups/UIPopupPanel.h"
#include "messages/RewardMessages.h"
#include "shop/screens/gifts/UIUserLevelReward.h"
#include "views/PooledList.h"

class AnimationPlayer;
class Label;
class ProgressBar;
struct CRefPack;

/// A level-up gift: the old and the new level, the experience, and the level's pack as rewards that appear one
/// after another. OK claims it, and the next level-up gift follows, or the popup closes.
class PanelPopupUserLevelUP final : public UIPopupPanel {
public:
    using Gift = std::shared_ptr<CPlayerPopUpGiftInfo>;

    void Bind(Binder& bind) override;

    void SetCallbackFinish(Callback<> CallbackFinish) { m_CallbackFinish = std::move(CallbackFinish); }
    void SetInfo(const Gift& pGiftInfo);
    void StartAniLevelUP(bool bRestart);

    const Gift& GiftInfo() const { return m_pGiftInfo; }
    /// The rows of rewards to reveal.
    int RewardRows() const { return m_RewardCount; }
    const PooledList<UIUserLevelRewardSlot>& RewardSlots() const { return m_ListUserLevelRewardSlot; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void SetLevel(int UserLevel);
    void SetExp(int UserLevel);
    void SetReward(int ItemKey, EItemType ItemType);
    void SetRewardSlot(const CRefPack& pack);
    Routine Reveal(int rows, bool bRestart);
    void OnClickOK(SceneObject&);
    void CallbackSendGiftAck(EErrorCode eErrorCode, int64_t GiftID);
    void CallbackFinishOpenPackDirection();
    void PlayUpdateMoney();

    Ref<SceneObject> goRoot;
    Ref<AnimationPlayer> m_AniLevelUp;
    Ref<Label> lbBeforeLevel, lbLevelUp, lbCurLevel, lbExp;
    Ref<ProgressBar> pbLevel;
    Ref<ScrollView> m_UIScrollView;
    Ref<Grid> m_UIGrid;
    Ref<UIUserLevelRewardSlot> goOrgRewardSlot;
    Ref<SceneObject> BtnOK;

    Gift m_pGiftInfo;
    Callback<> m_CallbackFinish;
    PooledList<UIUserLevelRewardSlot> m_ListUserLevelRewardSlot;
    RoutineHandle m_reveal;
    int m_RewardCount = 0;
    bool m_bIsCoin = false;
    bool m_bIsCash = false;
};
