#pragma once

#include <memory>
#include <string>

#include "core/popups/UIPopupPanel.h"

class AudioClip;
class Grid;
class Label;
class Sprite;

/// Presents a landed fish in stages: name, grade and stars, then points and size, then coins and the day's coin limit.
/// Everything comes from the controller's hook result and the tables; closing it puts the fishing scene to rest.
class PanelResult final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;
    /// The back key does not leave this screen.
    void OnBackButton() override {}
    /// Tints the backgrounds with the place's colours.
    void SetPlaceID();

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnClickFunction(SceneObject& go);
    void ShowContinue();
    float Duration(int value) const;
    Routine OnResultStartAni();
    Routine OnResultPointAni();
    Routine OnResultLengthAni();
    Routine OnResultCoinAni(float time);
    Routine PlayClip(std::string name);

    Ref<SceneObject> m_AddBtn, m_Continue;
    Ref<Label> m_FishName;
    Refs<SceneObject> m_FishStarArray;
    Ref<Label> m_FishGrade;
    Ref<Sprite> m_GradeBack;
    Ref<Label> m_FishSize, m_PlayerPoint, m_PlayerCoin;
    Ref<SceneObject> m_FishTouchBtn;
    Ref<AnimationPlayer> m_ResultAni;
    std::string m_ResultAniClip1 = "Stage1", m_ResultAniClip2 = "Stage2", m_ResultAniClip3 = "Stage3";
    Ref<Sprite> m_CoinRewardLimitGauge;
    Ref<Label> m_CoinRewardLimitCount;
    Ref<AnimationPlayer> m_BtnAni;
    std::string m_BtnAniClip = "ButtonsIn";
    Ref<Grid> m_BadgeGrid;
    Ref<SceneObject> m_NewBadge, m_NewRecordBadge, m_CoinGroup;
    Ref<Label> m_FishSizeMeasure;
    std::shared_ptr<AudioClip> m_PointAudioClip, m_CoinAudioClip;
    Ref<Sprite> m_SpriteBack1, m_SpriteBack2;
    bool m_isAniStart = false;
};
