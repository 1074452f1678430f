#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "shop/screens/packs/UIWinPackSlot.h"

class Label;
class Sprite;
class TextureWidget;
class UIPackInfo;
struct CRefPack;

/// One winning-pack slot in detail: the pack, its contents, how long it takes to unlock and what opening it at
/// once costs, and the one thing that the slot's state allows.
class PanelOpenPackInfo final : public UIPopupPanel {
public:
    using ePackState = UIWinPackSlot::ePackState;

    void Bind(Binder& bind) override;

    void SetInfo(ePackState state, uint8_t Slot, uint8_t WinningPackCostType, int PackID);
    /// Only for the slot shown; others are ignored.
    void SetPackState(int Slot, ePackState state);
    void UpdateRemainTime(int Slot, int UpdateRemainTimeSec, int NeedCost);

    /// The full unlock time and the time left, as the popup writes them.
    static std::string FullTimeText(int seconds);
    static std::string RemainTimeText(int seconds);

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnBackButton() override { OutNow(); }
    void SetPackBtn();
    void SetCostImage(uint8_t OpenCostType);
    void SetTime(int seconds);
    void SetNowOpenTime(int seconds);
    void OnClickUnlock(SceneObject&);
    void OnClickImmediateOpen(SceneObject&);
    void OnClickOpen(SceneObject&);
    void OnAnswerCloses(EErrorCode) { OutNow(); }
    void OnOpenAnswer(EErrorCode code);

    Ref<TextureWidget> m_txtPack;
    Ref<Label> m_PackName;
    Ref<UIPackInfo> m_UIPackInfo;
    Ref<Label> lbOpenTime, lbNowOpenTime, lbCost;
    Ref<Sprite> spCostImage;
    Ref<SceneObject> goOpenTimeMsg, goOpenMsg;
    Ref<SceneObject> BtnOpen, BtnUnlock, BtnImmediateOpen, BtnClose;

    const CRefPack* m_PackInfo = nullptr;
    ePackState m_ePackState = ePackState::Empty;
    uint8_t m_Slot = 0;
    uint8_t m_WinningPackCostType = 0;
    int m_PackID = 0;
    ECostType m_eECostType = ECostType::NONE;
    int m_NeedCost = 0;
    int m_TotalOpenTime = 0;
    int m_TotalOpenCost = 0;
};
