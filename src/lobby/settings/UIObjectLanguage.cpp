/*
 * Shows one language entry and reports a press to its owner with the entry itself, from which the
 * owner can read Keyword.
 */
#include "lobby/settings/UIObjectLanguage.h"

void UIObjectLanguage::Bind(Binder& bind) { bind(FIELD(lbName), FIELD(goSelected)); }

void UIObjectLanguage::OnWake() { Object().OnClick(this, &UIObjectLanguage::OnClick); }

void UIObjectLanguage::Init(const std::string& displayName, const std::string& keyword, bool isSelected,
                            Callback<UIObjectLanguage&> onClicked) {
    lbName->SetText(displayName);
    m_keyword = keyword;
    m_onClicked = std::move(onClicked);
    SetSelect(isSelected);
}

void UIObjectLanguage::SetSelect(bool isSelected) { goSelected->SetActive(isSelected); }

// The press leaves the selected mark alone; SetSelect changes it.
void UIObjectLanguage::OnClick() { m_onClicked(*this); }
