#pragma once

#include <vector>

#include "core/audio/AudioManager.h"
#include "core/popups/UIPopupPanel.h"
#include "fishing/screens/battle/BattleLook.h"

class Label;
class Sprite;
class UIPopupSelectEquipInfo;
class UIPopupSelectEventInfo;
class UIPopupSelectLicenseInfo;
class UISelectLureSlot;

/// Before a battle: up to three candidate lures and the seconds left to choose one. The confirm button sends the
/// choice, and so does the countdown's end; the battle's start closes the screen, which has no other way out.
class PanelSelectLure final : public UIPopupPanel {
public:
    static constexpr int kSlotCount = 3;
    /// The countdown warns from this many whole seconds on.
    static constexpr float cstTimeWarning = 5.0f;

    void Bind(Binder& bind) override;

    /// Fills the slots and starts the countdown; called before the screen opens.
    void SetLureList(int TimeInSec, const std::vector<int32_t>& LureIDs);
    /// A slot's tap.
    void SetSelectedSlot(int nSlotIndex, int LureID);

    int SelectedLure() const { return m_LureID; }
    int RemainTime() const { return m_RemainTime; }
    bool IsTimeWarning() const { return m_IsTimeWarning; }
    /// The tooltips that every badge of the battle borrows.
    Ref<UIPopupSelectEquipInfo> EquipInfo() const { return m_UIPopupSelectEquipInfo; }
    Ref<UIPopupSelectLicenseInfo> LicenseInfo() const { return m_UIPopupSelectLicenseInfo; }
    Ref<UIPopupSelectEventInfo> EventInfo() const { return m_UIPopupSelectEventInfo; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnUpdate() override;
    void SetTimeWarning(bool on);
    void DrawRemainTime();
    void OnClickSelectLure(SceneObject&);
    void OnClickHelp(SceneObject& clicked);
    static int WholeSeconds();

    BattleLook::Countdown m_countdown;
    Ref<UIPopupSelectEquipInfo> m_UIPopupSelectEquipInfo;
    Ref<UIPopupSelectLicenseInfo> m_UIPopupSelectLicenseInfo;
    Ref<UIPopupSelectEventInfo> m_UIPopupSelectEventInfo;
    Ref<SceneObject> goTimeGroup, goSelectTimeGroup;
    Ref<Label> lbMapName;
    Ref<SceneObject> BtnSelectLure, BtnPopupSelectInfo, BtnPopupSelectInfoOff, goPopupSelectInfo;
    Refs<UISelectLureSlot> UISelectLureSlots;
    int m_LureID = -1;
    int m_SelectedSlot = -1;
    bool m_IsTime = false;
    int m_RemainTime = 0;
    int m_CurTime = 0;
    bool m_IsTimeWarning = false;
    /// Ticks each second of the warning.
    AudioManager::Clip soundTimeWarning;
};
