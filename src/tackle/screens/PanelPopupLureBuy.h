#pragma once

#include <optional>

#include "core/popups/UIPopupPanel.h"
#include "messages/ShopMessages.h"
#include "views/lures/cLureUIDataInfo.h"

class Label;

/// Offers the lure cards of one slot of the shop's curation: the card, its map, how many cards the slot sells and their
/// price, or a sold-out mark. It closes on the shop's next refresh, which follows the purchase's answer whatever it
/// was.
class PanelPopupLureBuy final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// The slot to offer; the opener sets it before opening, and closing forgets it.
    void SetCuration(const CCurationSlotInfo& CurationInfo) { m_CurationInfo = CurationInfo; }
    /// Fills the popup from the slot; nothing without a slot or its fish.
    void SetCurationLureInfo();
    /// The price of the slot's cards: the first card of a fish the player lacks costs `NewFishMultiplier` cards.
    static int64_t Price(int unitPrice, int amount, int newFishMultiplier, bool isOwned);

    std::optional<CCurationSlotInfo> m_CurationInfo;

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { Out(); }
    void OnClickFunction(SceneObject& go);
    void OnBuyCuration() { Out(); }

    Ref<SceneObject> m_CloseBtn, m_BuyGoldBarBtn, m_BuyCoinBtn, m_SoldOutObj;
    /// What stands around the card count, which a sold-out slot leaves empty.
    Ref<SceneObject> m_CardAmountGroup;
    Ref<Label> m_FishName, m_ZoneIDLabel, m_CardAmount, m_PriceGoldBarCount, m_PriceCoinCount;
    cLureUIDataInfo m_LureInfo;
};
