/*
 * Shows the booster and amount that the caller hands to SetBoosterinfo, writing them straight to
 * the widgets without keeping a copy. The close button and the back button both end in OutNow.
 */
#include "tackle/screens/PanelPopupBoosterInfo.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/TackleRows.h"
#include "views/UIUtilityTables.h"

void PanelPopupBoosterInfo::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_BoosterName), FIELD(m_BoosterInfo), FIELD(m_BoosterCount), FIELD(m_BoosterIcon));
}

void PanelPopupBoosterInfo::OnWake() { m_CloseBtn->OnClick(this, &PanelPopupBoosterInfo::OnClickFunction); }

void PanelPopupBoosterInfo::SetBoosterinfo(const CRefBoosterItem& booster, int amount) {
    m_BoosterName->SetText(Localize(booster.Name));
    m_BoosterInfo->SetText(UIUtility::SetBoosterDesc(&booster));
    // The texture is set only when the load gives an icon; the name, description and amount do not
    // depend on it.
    if (auto icon = ResourceManager::LoadIcon(booster.AssetID)) m_BoosterIcon->SetTexture(std::move(icon));
    m_BoosterCount->SetText(fmt::format("x{}", amount));
}

void PanelPopupBoosterInfo::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) OutNow();
}
