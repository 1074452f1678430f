#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "messages/Fwd.h"

class UIMastersFishRow;
struct CMastersRankingFishInfo;

/// The masters' goal fish, one row each in the season's order, with the player's catch of each; rows beyond the goal
/// fish are empty.
class UIMastersFishList final : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const RecordList<CMastersRankingFishInfo>& fishList);
    void Hide() { SetActive(false); }
    void SetClosePopupEvent(Callback<> onClose);

    const Refs<UIMastersFishRow>& RowList() const { return Rows; }

private:
    Refs<UIMastersFishRow> Rows;
};
