#pragma once

#include <optional>
#include <vector>

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class AnimationPlayer;
class Label;
class Sprite;
struct CRefAddOn;

/// One add-on of a rod in the add-on redraw: its value against the kind's maximum, the prices of one draw and of a
/// group, and the playback of what the server drew. A group plays made-up lower values before the drawn one, and
/// holds back both buttons until it ends; a single draw may be drawn again while it plays.
class UIAddonRedrawProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetAddOn(const CPlayerEquipAddOnInfo* addoninfo, const CPlayerEquipInfo& equipInfo);
    /// Plays a value that the server drew for this add-on.
    void OnResultAnimation(int value, bool bIsTryOne);
    /// The draw clip's event: the value may show now.
    void OnAniEvent() { m_isAnimation = true; }

    uint8_t AddOnID() const { return m_AddOnID; }
    int AddOnValue() const { return m_AddOnValue; }
    bool IsPlayingGroup() const { return m_bIsPlayResult; }
    /// The values that a group draw plays, the drawn one among them.
    const std::vector<int>& GroupValues() const { return m_ListResultRandomValue; }

protected:
    void OnWake() override;

private:
    void OnClickFunction(SceneObject& go);
    void SetReslutRandomValue(int CurValue, int ServerValue);
    Routine OnMultiResult();
    Routine OnResult(int value, bool bIsTryOne);
    void ShowPrices();
    void ShowValue(int value);
    /// Makes the value the add-on's when it beats it; true when it did.
    bool Record(int value);
    std::string MaxText(const CRefAddOn& kind) const;

    int64_t m_EquipID = 0;
    uint8_t m_AddOnID = 0;
    int m_AddOnValue = 0;
    int m_MaxValue = 0;
    bool m_isAnimation = false;
    bool m_bIsPlayResult = false;
    std::vector<int> m_ListResultRandomValue;
    /// The value of the single playback that has not shown yet, so that a playback cut short still records it.
    std::optional<int> m_unrecorded;
    RoutineHandle m_coResult, m_coMultiResult;

    Ref<Label> m_LabelInfo, m_LabevaluelInfo, m_OnePrice, m_PackPrevPrice, m_PackPrice, m_PackCount;
    Ref<Label> m_ResultMaxValue, m_ResultValue, m_ResultAniValue;
    Ref<AnimationPlayer> m_ResultValueAnimation, m_ResultAnimation;
    std::string m_ResultAnimationClip;
    Ref<Sprite> m_GaugeBar;
    /// The kind's own icon.
    Ref<Sprite> m_AddOnIcon;
    Ref<SceneObject> m_BtnGroup, m_MaxObj, m_ResultMaxObj, m_OneRetryBtn, m_PackRetryBtn;
};
