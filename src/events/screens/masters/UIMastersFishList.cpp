/*
 * Matches the season's goal fish with the player's catches and gives each goal fish a row, caught
 * or not. The season's list sets the order; the catches are only searched by FishID.
 */
#include "events/screens/masters/UIMastersFishList.h"

#include "engine/scene/Binder.h"
#include "events/MastersManager.h"
#include "events/screens/masters/UIMastersFishRow.h"
#include "messages/RankingMessages.h"
#include "refdata/tables/Rows.h"

void UIMastersFishList::Bind(Binder& bind) { bind(FIELD(Rows)); }

void UIMastersFishList::SetClosePopupEvent(Callback<> onClose) {
    for (const auto& row : Rows) row->SetClosePopupEvent(onClose);
}

void UIMastersFishList::Show(const RecordList<CMastersRankingFishInfo>& fishList) {
    size_t filled = 0;
    for (const CRefFish* fish : MastersManager::Instance().RefFishList()) {
        // A null entry takes no row, so the filled rows stay without gaps.
        if (!fish) continue;
        if (filled >= Rows.size()) break;
        const CMastersRankingFishInfo* caught = nullptr;
        for (const auto& entry : fishList) {
            if (entry && entry->FishID == fish->FishID) {
                caught = entry.get();
                // The first entry with the fish's ID wins; later ones are ignored.
                break;
            }
        }
        Rows[filled++]->SetFish(*fish, caught);
    }
    for (size_t i = filled; i < Rows.size(); ++i) Rows[i]->Empty();
    SetActive(true);
}
