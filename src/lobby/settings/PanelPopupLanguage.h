#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "lobby/settings/UIObjectLanguage.h"

/// The choice of the game's language. A tap switches at once, so the player sees the result while choosing; the
/// close button keeps the choice and cancel goes back to the language of the opening.
class PanelPopupLanguage final : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupLanguageSetting";

    void Bind(Binder& bind) override;

    /// A name of the term table that holds descriptions rather than a language: empty, or written in a script of
    /// other letters, such as Hangul.
    static bool IsDescription(std::string_view name);
    /// The languages to offer, in the table's order, trimmed.
    static std::vector<std::string> Languages();
    /// Makes the language current and stores it for the next start.
    static void ChangeLanguage(const std::string& language);

    /// Runs after the player picks another language. Screens add themselves for the whole run.
    Event<> onChangeCallback;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { Out(); }

private:
    void OnCallbackClicked(UIObjectLanguage& entry);
    void OnClickBtn(SceneObject& button);
    Routine RefreshLocalize();
    void FillEntry(UIObjectLanguage& entry, const std::string& language);

    Ref<SceneObject> btnClose, btnCancel;
    Ref<Grid> grid;
    Ref<ScrollView> scrollview;
    Ref<SceneObject> transItemRoot;
    Ref<UIObjectLanguage> objListItem;
    Ref<UIObjectLanguage> m_activatedLanguage;
    std::string m_prevLanguage;
};
