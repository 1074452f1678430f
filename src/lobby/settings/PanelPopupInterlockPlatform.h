#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/widgets/Label.h"
#include "messages/Enums.h"

/// The link conflict: the provider's account belongs to another game account. Shows both accounts side by side and
/// asks whether to switch to the other one. Only its two buttons end it.
class PanelPopupInterlockPlatform final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupLoginAccount";

    void Bind(Binder& bind) override;

    /// The other account's platform and standing, with the actions of the two answers.
    void SetInfo(EPlatform platform, int trophies, int64_t coins, int64_t goldBars, Callback<EPlatform> onYes,
                 Callback<> onNo);

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void SetPlatform(EPlatform other);
    void ShowCurrent(EPlatform current);
    void ShowGuestMessage();
    void OnClickNo();
    void OnClickYes();

    EPlatform m_eNewEPlatform = EPlatform::NONE;
    Callback<EPlatform> m_pOkCallback;
    Callback<> m_pCancelCallback;

    Ref<SceneObject> goMsgOS, goMsgGuest, btnNo, btnYes;
    Ref<Label> lbGuestMsg;
    Ref<SceneObject> goCurGuest, goCurApple, goCurFacebook, goCurGoogle;
    Ref<SceneObject> goNewApple, goNewFacebook, goNewGoogle, goNewAppleBox, goNewFacebookBox, goNewGoogleBox;
    Ref<Label> lbCurOS, lbCurTrophy, lbCurCoin, lbCurCash, lbNewOS, lbNewTrophy, lbNewCoin, lbNewCash;
};
