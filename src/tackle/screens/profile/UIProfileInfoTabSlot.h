#pragma once

#include <string>

#include "core/SceneComponent.h"

class Label;
class TextureWidget;
class UIProfileSlot;

/// The profile's information tab: the player's card, game id, whether the account is protected by a link, and a
/// banner that leads to another game. The profile popup drives it.
class UIProfileInfoTabSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// While the popup is open, each confirmed account link redraws the protection.
    void OnIn(bool isFirstCall);
    void OnOut();
    /// Shows the tab, filled afresh, or hides it.
    void OnTab(bool on);

    void SetProfile();
    void SetBtnSecured();
    /// Fetches the banner's picture, once for each configured address.
    void GetCrossImage();
    void OpenCrossWeb();

    /// The address of the banner picture now shown; empty until one has come.
    const std::string& CrossUrl() const { return strCrossUrl; }

private:
    void OnWake() override;
    void OnClickSecured();

    Ref<UIProfileSlot> m_UIProfileSlot;
    Ref<Label> lbGameID;
    Ref<SceneObject> goUnSecuredGroup, goSecuredGroup;
    Ref<SceneObject> BtnUnSecured, BtnSecured, BtnOpenCross;
    Ref<TextureWidget> txtCrossImage;
    std::string strCrossUrl;
};
