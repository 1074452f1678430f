/*
 * Lists the languages of the term table as rows and switches the game's language when one is
 * tapped. Opening remembers the current language and builds the rows; closing destroys them and
 * forgets both the selection and the remembered language. Each switch also goes to the
 * preferences, so cancelling has to store the old language again rather than just drop the new
 * one.
 */
#include "lobby/settings/PanelPopupLanguage.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "base/text/Text.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"

void PanelPopupLanguage::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(btnClose), FIELD(btnCancel), FIELD(grid), FIELD(scrollview), FIELD(transItemRoot), FIELD(objListItem));
}

void PanelPopupLanguage::OnWake() {
    btnClose->OnClick(this, &PanelPopupLanguage::OnClickBtn);
    btnCancel->OnClick(this, &PanelPopupLanguage::OnClickBtn);
}

bool PanelPopupLanguage::IsDescription(std::string_view name) {
    if (name.empty()) return true;
    // The loop has no step of its own because U8_NEXT moves i past each character. Malformed bytes
    // give a negative letter and are skipped. "English" holds only cased letters and passes as a
    // language, while a single Hangul syllable anywhere makes the name a description.
    for (int32_t i = 0; i < static_cast<int32_t>(name.size());) {
        UChar32 letter = 0;
        U8_NEXT(name.data(), i, static_cast<int32_t>(name.size()), letter);
        if (letter >= 0 && u_charType(letter) == U_OTHER_LETTER) return true;
    }
    return false;
}

std::vector<std::string> PanelPopupLanguage::Languages() {
    std::vector<std::string> languages;
    for (const std::string& name : Localization::Instance().Languages()) {
        // Trimming comes before the test, so a name of blanks alone becomes empty and is dropped.
        std::string trimmed(Trim(name));
        if (!IsDescription(trimmed)) languages.push_back(std::move(trimmed));
    }
    return languages;
}

void PanelPopupLanguage::ChangeLanguage(const std::string& language) {
    Localization::Instance().SetCurrentLanguage(language);
    Preferences::Instance().SetString(CommonDefine::playerprefs_currlanguage, language);
}

void PanelPopupLanguage::FillEntry(UIObjectLanguage& entry, const std::string& language) {
    const bool isCurrent = language == Localization::Instance().CurrentLanguage();
    entry.Init(Localize(language), language, isCurrent, {this, &PanelPopupLanguage::OnCallbackClicked});
    if (isCurrent) m_activatedLanguage = &entry;
}

void PanelPopupLanguage::OnIn(bool) {
    m_prevLanguage = Localization::Instance().CurrentLanguage();
    // The template is active only while it is copied, and is switched off again so that it does
    // not show as a row.
    objListItem->SetActive(true);
    for (const std::string& language : Languages()) {
        const Ref<UIObjectLanguage> entry = Scene::Instance().Instantiate(objListItem, *transItemRoot);
        if (!entry) continue;
        entry->Object().SetName(language);
        FillEntry(*entry, language);
    }
    objListItem->SetActive(false);
    grid->Reposition();
    scrollview->ResetPosition();
}

void PanelPopupLanguage::OnOut() {
    m_activatedLanguage = nullptr;
    m_prevLanguage.clear();
    // Without this the next opening would add a second set of rows below the old ones.
    transItemRoot->DestroyChildren();
}

void PanelPopupLanguage::OnCallbackClicked(UIObjectLanguage& entry) {
    if (m_activatedLanguage.Get() == &entry) return;
    m_activatedLanguage->SetSelect(false);
    entry.SetSelect(true);
    m_activatedLanguage = &entry;
    ChangeLanguage(entry.Keyword());
    StartRoutine(RefreshLocalize());
    onChangeCallback();
}

Routine PanelPopupLanguage::RefreshLocalize() {
    co_await NextFrame{};
    const std::vector<std::string> languages = Languages();
    size_t position = 0;
    // Rows are matched to languages by position, which relies on OnIn having created them in the
    // order Languages() returns. Children without the component do not use up a position.
    for (const auto& child : transItemRoot->Children()) {
        const Ref<UIObjectLanguage> entry = child->GetComponent<UIObjectLanguage>();
        if (!entry || position >= languages.size()) continue;
        FillEntry(*entry, languages[position++]);
    }
}

void PanelPopupLanguage::OnClickBtn(SceneObject& button) {
    // Opened in English, then German tapped, then cancel: English becomes current and is stored
    // again, and the listeners run once more. This must happen before Out, since OnOut clears the
    // remembered language. The close button skips it and keeps German.
    if (&button == btnCancel.Get() && !m_prevLanguage.empty()) {
        ChangeLanguage(m_prevLanguage);
        onChangeCallback();
    }
    Out();
}
