/*
 * Shows one ranked player's fish in a fixed set of bound slots and reports its closing through
 * onHide. Show fills the slots, sizes the background and turns the list and its close buttons on
 * together; Hide turns both off again but leaves the slots filled.
 */
#include "events/screens/masters/PanelPopupMastersRankingFishList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/screens/masters/PanelPopupMastersRankingFishListSlot.h"
#include "messages/RankingMessages.h"

void PanelPopupMastersRankingFishList::Bind(Binder& bind) {
    // The popup that holds the list binds it as its own `FishList`, so the slots go by another id.
    bind.Field("FishSlots", FishList);
    bind(FIELD(SpriteBack), FIELD(BtnsClose));
}

void PanelPopupMastersRankingFishList::OnWake() {
    for (const Ref<SceneObject>& button : BtnsClose) {
        button->SetActive(false);
        button->OnClick(this, [this](SceneObject&) { Hide(); });
    }
}

int PanelPopupMastersRankingFishList::Show(int rank, const RecordList<CMastersRankingFishInfo>& fishList) {
    m_rank = rank;
    int shown = 0;
    // Walks the slots, not the fish: slots past the end get null and hide, and fish beyond the
    // last slot are not shown or counted.
    for (size_t i = 0; i < FishList.size(); ++i) {
        const CMastersRankingFishInfo* fish = i < fishList.size() ? fishList[i].get() : nullptr;
        FishList[i]->Show(fish);
        if (fish) ++shown;
    }
    // Three fish give 109 * 3 + 30 = 357.
    SpriteBack->SetHeight(kSlotHeight * static_cast<float>(shown) + kMargin);
    SetActive(shown > 0);
    for (const Ref<SceneObject>& button : BtnsClose) button->SetActive(shown > 0);
    return shown;
}

void PanelPopupMastersRankingFishList::Hide() {
    for (const Ref<SceneObject>& button : BtnsClose) button->SetActive(false);
    SetActive(false);
    // Runs on each call, even when the list was already hidden.
    if (onHide) onHide();
}
