#pragma once

#include <optional>

#include "base/time/DateTime.h"
#include "core/SceneComponent.h"

class Label;
class Sprite;
class TextureWidget;
struct CPlayerWinningPackInfo;

/// One winning-pack slot of the battle page: empty, a locked pack, one whose unlock may start, one unlocking with
/// its countdown and immediate price, or one ready to open.
class UIWinPackSlot final : public SceneComponent {
public:
    enum class ePackState { Empty = 0, Lock = 1, PossibleUnlock = 2, UnLockTimer = 3, Unlock = 4, Max = 5 };

    void Bind(Binder& bind) override;

    /// Shows the slot; `bIsTotalSlotOpenTime` says that some slot of the page is unlocking. Null shows it empty.
    void SetInfo(const CPlayerWinningPackInfo* pCPlayerWinningPackInfo, bool bIsTotalSlotOpenTime);
    /// The price of opening the pack at once with that many whole seconds of its unlock left.
    int GetNeedCost(int UpdateRemainTimeSec) const;

    uint8_t Slot() const { return m_Slot; }
    ePackState State() const { return m_ePackState; }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnClickOpen(SceneObject&);
    void OnChangeLanguage();
    void SetPackState(ePackState state);
    void ApplyCost();
    void CountDown();

    Refs<SceneObject> goPackStateGroup;
    Ref<SceneObject> goPossibleUnlockGroup;
    Ref<Label> lbLockOpenTime;
    /// The full unlock time stands under a pack that waits for its unlock.
    Ref<SceneObject> goLockTimeGroup;
    Ref<SceneObject> goPackSlotGroup;
    Ref<Label> lbOpenCost;
    Ref<Sprite> spCostImage;
    Ref<TextureWidget> txtPackImage;
    Ref<Label> lbUpdateOpenTime;
    Ref<SceneObject> BtnOpen;

    uint8_t m_Slot = 0;
    uint8_t m_CostType = 0;
    int m_PackID = 0;
    std::optional<DateTime> m_OpenTime;
    ePackState m_ePackState = ePackState::Empty;
    bool m_bIsTotalSlotOpenTime = false;
    int m_BeforeTimeSec = 0;
    int m_TotalOpenTime = 0;
    int m_TotalOpenCost = 0;
};
