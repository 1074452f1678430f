/*
 * Fills a row with a name and a keyword, and on a tap hands the row to the callback given to
 * Initialize.
 */
#include "core/localisation/UIObjectLanguage.h"

void UIObjectLanguage::Bind(Binder& bind) { bind(FIELD(labelName), FIELD(objOn), FIELD(objOff), FIELD(sprBack)); }

void UIObjectLanguage::Initialize(std::string_view name, std::string_view keyword, std::string_view /*flag_code*/,
                                  bool is_activated, Callback<UIObjectLanguage&> callback) {
    labelName->SetText(name);
    m_callback = std::move(callback);
    m_keyword = keyword;
    Activate(is_activated);
}

// Changes the look of this row alone. A tap does not call it, so moving the highlight is left to
// the callback.
void UIObjectLanguage::Activate(bool is_activated) {
    sprBack->SetColor(is_activated ? ACTIVATED_COLOR : NORMAL_COLOR);
    objOn->SetActive(is_activated);
    objOff->SetActive(!is_activated);
}

void UIObjectLanguage::OnClickButton(SceneObject& obj) {
    if (&obj == &Object()) m_callback(*this);
}
