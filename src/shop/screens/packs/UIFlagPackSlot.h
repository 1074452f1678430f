#pragma once

#include <optional>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"

class Grid;
class Label;
class UIFlagPackGauge;
struct CPlayerFlagPackInfo;

/// The battle page's flag pack: a row of cells that fills with a cell a flag, a pack that a full row opens, and at
/// the day's limit a countdown to the next server day.
class UIFlagPackSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Shows the gauge, or the day's limit; null shows the limit.
    void SetInfo(const CPlayerFlagPackInfo* pCPlayerFlagPackInfo);
    /// The pack's name stands over the gauge until the tutorial is done or the gauge is full.
    void SetTutorialPackName();

    int CurFlag() const { return m_CurFlag; }
    /// The countdown to the next day runs while the day's flag packs are used up.
    bool IsCountingDown() const { return m_IsTime; }
    int MaxFlag() const { return m_MaxFlag; }
    const Refs<UIFlagPackGauge>& Cells() const { return m_ListFlagGauge; }

private:
    void OnWake() override;
    void OnFrame() override;
    bool CreateFlagGauge();
    void SetFlagState(int CurFlag);
    void DrawAt(int flags);
    void OnGaugeFilled(int index);
    void ShowOff();
    void StartRefill();
    void OnClickOpen(SceneObject&);
    bool IsFull() const { return m_CurFlag > 0 && m_CurFlag >= m_MaxFlag; }

    Ref<SceneObject> goPackName;
    Ref<Grid> m_UIGrid;
    Ref<UIFlagPackGauge> m_FirstFlagGauge, m_LastFlagGauge, m_OrgFlagGauge;
    Ref<SceneObject> BtnOpen;
    Ref<SceneObject> goOnFlagPack, goOffFlagPack;
    Ref<Label> lbRefillTime;

    int m_CurFlag = -1;
    int m_MaxFlag = -1;
    Refs<UIFlagPackGauge> m_ListFlagGauge;
    std::optional<DateTime> m_RefillTime;
    bool m_IsTime = false;
};
