/*
 * Fills the bubble's two texts from the booster's reference row, with either its effect or its
 * unlock level. Both ways look the row up first and return before touching a label when there is
 * none.
 */
#include "views/boosters/UIBoosterInfo.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"

void UIBoosterInfo::Bind(Binder& bind) { bind(FIELD(lbTitle), FIELD(lbDesc)); }

void UIBoosterInfo::SetInfo(int id) {
    const CRefBoosterItem* row = DataManager::Instance().GetBoosterInfo(id);
    if (!row) return;
    lbTitle->SetText(Localize(row->Name));
    // Both effect values go to the formatter, and the localised description decides which of them
    // it shows.
    lbDesc->SetText(LocalizeFormat(row->Description, row->EffectValue, row->EffectValue2));
}

void UIBoosterInfo::SetUnLockLevelInfo(int id) {
    const CRefBoosterItem* row = DataManager::Instance().GetBoosterInfo(id);
    if (!row) return;
    lbTitle->SetText(Localize(row->Name));
    lbDesc->SetText(LocalizeFormat("Booster_Locked", static_cast<int>(row->UnlockLevel)));
}
