#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "messages/Fwd.h"

class Sprite;
class PanelPopupMastersRankingFishListSlot;
struct CMastersRankingFishInfo;

/// The fish that one ranked player caught, opened below that player's row.
class PanelPopupMastersRankingFishList final : public Component {
public:
    /// The background's height for each fish, and around them.
    static constexpr float kSlotHeight = 109, kMargin = 30;

    void Bind(Binder& bind) override;

    /// Fills the slots in order; the list shows when it has at least one fish. Gives the number shown.
    int Show(int rank, const RecordList<CMastersRankingFishInfo>& fishList);
    void Hide();
    bool IsShow() const { return ActiveSelf(); }
    int Rank() const { return m_rank; }

    /// Runs when the list hides.
    std::function<void()> onHide;

protected:
    void OnWake() override;

private:
    Refs<PanelPopupMastersRankingFishListSlot> FishList;
    Ref<Sprite> SpriteBack;
    Refs<SceneObject> BtnsClose;

    int m_rank = 0;
};
