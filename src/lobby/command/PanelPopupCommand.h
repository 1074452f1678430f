#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextInput.h"
#include "messages/ErrorCode.h"

/// The developers' console: the player's id, test group and event seasons, and commands that make the server grant
/// coins, gold bars, lures, rods, boosters or a pack, set the tutorial, or check the pack tables. A release build
/// grants nothing.
class PanelPopupCommand final : public UIPopupPanel {
public:
    enum class eCheatType : int32_t { None, Coin, GoldBar, Lure, Equip, Pack, Booster, Tutorial };

    void Bind(Binder& bind) override;

    void SendCheat();
    /// A mistake in the input, written where the server's answers go.
    void OnError(EErrorCode error);
    void OnReciveError(EErrorCode error);
    void SetABTest();
    void SetSeasonID();

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void OnClickFunction(SceneObject& go);
    /// Opens the profile.
    void OnClickLicenseTest();
    void OnClickCheckFunction(SceneObject& go);
    void Send(eCheatType type, const std::vector<int32_t>& numbers);

    eCheatType m_CheatSendType = eCheatType::None;

    Ref<SceneObject> m_CloseBtn, m_SendBtn, m_MapSelectBtn, m_LanguageChangeBtn, m_VerifyPackVariationBtn,
        m_BtnLicenseTest;
    Refs<SceneObject> m_CheckBtnArray, m_CheckObjArray;
    Ref<TextInput> m_MsgInput;
    Ref<Label> m_LabelError, m_Pid, m_ABTest, m_EventSeasonID;
};
