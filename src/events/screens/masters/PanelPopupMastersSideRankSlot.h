#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "messages/Fwd.h"

class PanelPopupMastersRankingFishList;
struct CMastersRankingFishInfo;

/// A rank beside the masters ranking whose tap shows the fish caught at that rank.
class PanelPopupMastersSideRankSlot final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Fills the fish list and keeps it hidden until the slot is tapped.
    void SetInfo(int rank, const RecordList<CMastersRankingFishInfo>& fishList);

protected:
    void OnWake() override;

private:
    Ref<SceneObject> BtnClickSlot;
    Ref<PanelPopupMastersRankingFishList> FishList;

    int m_rank = 0;
    RecordList<CMastersRankingFishInfo> m_fishList;
};
