#pragma once

#include "core/popups/UIPopupPanel.h"

class Toggle;
class UILicenseTabSlot;
class UIProfileInfoTabSlot;

/// The player's profile: an information tab with the player's card, the licence tab and an achievement tab that has
/// nothing yet. It always opens on the licence tab.
class PanelPopupProfile final : public UIPopupPanel {
public:
    enum class eProfileTab : int32_t { Info = 0, License = 1, Achievement = 2 };

    void Bind(Binder& bind) override;

    /// Shows the information or the licence tab; the achievement tab shows nothing.
    void SetTap(eProfileTab tab);
    /// The tab last chosen, which the next opening does not keep.
    eProfileTab CurrentTab() const { return m_eCurProfileTab; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void InitTap();
    void OnTabInfo();
    void OnTabLicense();
    void OnTabAchievement();
    void OnClickTabInfo();
    void OnClickTabLicense();
    void OnClickTabAchievement();

    Ref<SceneObject> BtnClose;
    Ref<UILicenseTabSlot> m_UILicenseTabSlot;
    Ref<UIProfileInfoTabSlot> m_UIProfileInfoTabSlot;
    Ref<Toggle> m_TabInfo, m_TabLicense, m_TabAchievement;
    eProfileTab m_eCurProfileTab = eProfileTab::License;
};
