/*
 * Shows one lure of the pick and reports taps on it. SetInfo fills the card and stores the
 * callback, and each button leads to the same handler, which calls it with the slot's index and
 * fish. The slot never selects itself: its owner switches the highlight through OnOffSelectSlot.
 */
#include "fishing/screens/battle/UISelectLureSlot.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"
#include "fishing/GameController.h"
#include "refdata/tables/FishRows.h"
#include "tackle/EquipManager.h"
#include "views/PlaceTint.h"
#include "views/lures/UILureInfoSlot.h"

namespace {

/// The level at which the battle lends a lure.
constexpr int kLentLevel = 1;

}  // namespace

void UISelectLureSlot::Bind(Binder& bind) {
    bind(FIELD(m_BattleBack1), FIELD(m_BattleBack2), FIELD(m_UILureInfoSlot), FIELD(BtnSelectLureSlot),
         FIELD(BtnEquipSlot), FIELD(BtnLicenseSlot), FIELD(BtnEventSlot), FIELD(spBack));
}

void UISelectLureSlot::OnWake() {
    for (const Ref<SceneObject>& button : {BtnSelectLureSlot, BtnEquipSlot, BtnLicenseSlot})
        button->OnClick(this, &UISelectLureSlot::OnClickSlot);
    for (const Ref<SceneObject>& button : BtnEventSlot) button->OnClick(this, &UISelectLureSlot::OnClickSlot);
}

void UISelectLureSlot::SetInfo(int SlotIndex, int FishID, Selected pCallback) {
    m_FishID = FishID;
    m_nSlotIndex = SlotIndex;
    // Filled first, so that the lent level and empty card count below are what remains for a lure
    // the player lacks.
    m_UILureInfoSlot->SetInfo(FishID);
    // A lure that the player does not own is lent for the battle at its first level, with none of its cards.
    if (!EquipManager::Instance().GetLureInfo(FishID)) m_UILureInfoSlot->SetCardCount(FishID, 0, kLentLevel, nullptr);
    const CRefPlace* place = GameController::Instance().PlaceInfo();
    PlaceTint::FromPlace(*m_BattleBack1, place, &CRefPlace::PlayBackColor1, "#D4D4D4");
    PlaceTint::FromPlace(*m_BattleBack2, place, &CRefPlace::PlayBackColor2, "#191919");
    m_UILureInfoSlot->SetSelectEquipSlot(SlotIndex, FishID);
    // A slot filled again starts unselected, whatever it showed before.
    OnOffSelectSlot(false);
    m_CallbackSelectedLure = std::move(pCallback);
}

void UISelectLureSlot::OnOffSelectSlot(bool on) { spBack->SetActive(on); }

// The highlight object is itself the record of the choice; there is no separate flag to keep in
// step.
bool UISelectLureSlot::IsSelected() const { return spBack->ActiveSelf(); }

// SetInfo must have stored a callback before the first tap.
void UISelectLureSlot::OnClickSlot(SceneObject&) { m_CallbackSelectedLure(m_nSlotIndex, m_FishID); }
