#pragma once

#include "base/time/DateTime.h"
#include "core/popups/UIPopupPanel.h"
#include "views/PooledList.h"
#include "views/rankings/UIQuestRewardSlot.h"

class Grid;
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class UIToolTipButton;
struct CQuestRankingRecordInfo;
struct CRankingProfileInfo;
struct Texture;

/// One place of a quest ranking: the player's picture, name and level, the rank on its medal and the points.
class UIRankingSlot : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetInfo(const CQuestRankingRecordInfo& record);
    void SetProfile(const CRankingProfileInfo& profile);
    void CallbackProfileImage(bool bResult, std::shared_ptr<Texture> texture, const std::string& Path);

private:
    Ref<TextureWidget> txtProfileImage;
    Ref<Label> lbName, lbLevel, lbRank;
    Ref<Sprite> spRankBack;
    Ref<Label> lbPoint;
    int64_t m_pid = 0;
};

/// The season ranking of the normal or the weekly quests, the player's own place and the time left.
class PanelQuestRank final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    void CreateRankingScrollView();
    const PooledList<UIRankingSlot>& Rows() const { return m_ListRankingSlot; }
    std::string MyRank() const;

    void OnBackButton() override { OutNow(); }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void OnClickFunction(SceneObject& clicked);

    Ref<Label> m_LabelTitle;
    Ref<SceneObject> BtnReward, BtnBack;
    Ref<Grid> m_UIRankingGrid;
    Ref<ScrollView> m_UIRankingScrollView;
    Ref<UIRankingSlot> goOrgRankingSlot;
    Ref<UIRankingSlot> m_UIMyRankingSlot;
    Ref<Label> m_MyRank, m_QuestEndTime;
    Ref<UIToolTipButton> m_RankToolTip;
    PooledList<UIRankingSlot> m_ListRankingSlot;
    RoutineHandle m_countdown, m_rewind;
};

/// The reward table of a quest ranking, with the player's rank and the time left.
class PanelQuestPointReward final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    void SetRewardItem();
    void OnBuyCuration() { OutNow(); }
    const PooledList<UIQuestRewardSlot>& Rows() const { return m_QuestRewardList; }

    void OnBackButton() override { OutNow(); }

protected:
    void OnWake() override;
    void OnIn(bool) override { SetRewardItem(); }

private:
    void OnClickFunction(SceneObject& clicked);

    Ref<SceneObject> m_CloseBtn, m_RankBtn;
    Ref<Label> m_LabelTitle, m_EndTime, m_MyRack;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<UIQuestRewardSlot> m_Contents;
    PooledList<UIQuestRewardSlot> m_QuestRewardList;
    RoutineHandle m_countdown;
};

namespace QuestTime {

/// Writes the time left until `end` into the label every frame; at its end shows the zero text and closes `panel`.
Routine CountDown(Ref<Label> label, DateTime end, Ref<UIPopupPanel> panel);

}  // namespace QuestTime
