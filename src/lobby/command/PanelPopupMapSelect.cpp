/*
 * Builds the place list from GameController::MAPPATH and loads the place whose row is clicked.
 * Each row is a copy of the layout's m_Contents and keeps its index in that table, which the click
 * hands to the controller. A click closes the panel only if the controller accepts the load.
 */
#include "lobby/command/PanelPopupMapSelect.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "fishing/GameController.h"

void UIMapSelectProperty::Bind(Binder& bind) { bind(FIELD(m_MapName)); }

void UIMapSelectProperty::OnWake() { Object().OnClick(this, &UIMapSelectProperty::OnClickFunction); }

void UIMapSelectProperty::SetMapInfo(std::string_view mapname, int index) {
    m_MapID = index;
    m_MapName->SetText(mapname);
}

void UIMapSelectProperty::OnClickFunction() {
    if (!GameController::Instance().OnMapLoad(m_MapID)) return;
    if (const auto picker = Object().GetComponentInParent<PanelPopupMapSelect>()) picker->OutNow();
}

void PanelPopupMapSelect::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_OKBtn), FIELD(m_Scroll), FIELD(m_Grid), FIELD(m_Contents));
}

void PanelPopupMapSelect::OnWake() {
    m_OKBtn->OnClick(this, [this] { OutNow(); });
}

void PanelPopupMapSelect::OnIn(bool isFirstCall) {
    // Rows are made on the first opening and kept; building them again would list each place
    // twice.
    if (!isFirstCall || !m_Contents || !m_Grid) return;
    // The template is active while it is copied and hidden afterwards, so it does not stand in the
    // list as an empty row.
    m_Contents->SetActive(true);
    for (size_t i = 0; i < GameController::MAPPATH.size(); ++i) {
        // A path without a slash stays whole, because npos + 1 wraps to 0.
        const std::string_view path = GameController::MAPPATH[i];
        // A name may carry the folder of its resource; the row shows the name alone.
        const std::string_view name = path.substr(path.find_last_of('/') + 1);
        const Ref<UIMapSelectProperty> row = Scene::Instance().Instantiate(m_Contents, m_Grid->Object());
        row->Object().SetName(fmt::format("{:02}_Con", i));
        row->SetMapInfo(name, static_cast<int>(i));
    }
    m_Contents->SetActive(false);
}
