/*
 * Shows a stored curation slot and turns a press on a buy button into a purchase request. The slot
 * must be stored before OnIn runs, since OnIn fills the popup from it and OnOut drops it again. A
 * buy press does not close anything itself: the popup stays up until the shop's refresh event
 * reaches OnBuyCuration, which is why OnIn adds that handler and OnOut removes it.
 */
#include "tackle/screens/PanelPopupLureBuy.h"

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "core/util/Utility.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/news/ShopNews.h"
#include "protocol/requests/ShopRequests.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

void PanelPopupLureBuy::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_BuyGoldBarBtn), FIELD(m_BuyCoinBtn), FIELD(m_SoldOutObj), FIELD(m_FishName),
         FIELD(m_ZoneIDLabel), FIELD(m_CardAmount), FIELD(m_PriceGoldBarCount), FIELD(m_PriceCoinCount),
         FIELD(m_LureInfo));
    bind.Field("m_CardAmountGroup", m_CardAmountGroup);
}

void PanelPopupLureBuy::OnWake() {
    for (const Ref<SceneObject>& button : {m_CloseBtn, m_BuyGoldBarBtn, m_BuyCoinBtn}) {
        button->OnClick(this, &PanelPopupLureBuy::OnClickFunction);
    }
}

void PanelPopupLureBuy::OnIn(bool) {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Add(this, &PanelPopupLureBuy::OnBuyCuration);
    SetCurationLureInfo();
}

void PanelPopupLureBuy::OnOut() {
    ShopNews::Instance().OnShopRefreshDelegateEvent.Remove(this, &PanelPopupLureBuy::OnBuyCuration);
    m_CurationInfo.reset();
    UIPopupPanel::OnOut();
}

// A new fish's first card counts as newFishMultiplier cards and the rest as one each. At 100 a
// card, 5 cards and a multiplier of 10, an owner pays 500 and a new buyer 100 * (10 + 5 - 1) =
// 1400. The sum and product are widened to 64 bits first, so large prices do not overflow int.
int64_t PanelPopupLureBuy::Price(int unitPrice, int amount, int newFishMultiplier, bool isOwned) {
    const int64_t cards = isOwned ? amount : int64_t{newFishMultiplier} + amount - 1;
    return int64_t{unitPrice} * cards;
}

void PanelPopupLureBuy::SetCurationLureInfo() {
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = m_CurationInfo ? data.GetFishInfo(m_CurationInfo->LureID) : nullptr;
    if (!fish) return;
    m_FishName->SetText(Localize(fish->Name));
    if (const CRefMap* map = data.GetMapInfo(fish->MapID)) m_ZoneIDLabel->SetText(Localize(map->Name));
    const CRefCuration* curation = CReferenceManager::Instance().FindRefCuration(fish->Grade);
    // The unit prices and the multiplier come from the row for the fish's grade, so without it
    // only the names are filled in.
    if (!curation) return;

    const bool isOwned = static_cast<bool>(EquipManager::Instance().GetLureInfo(fish->FishID));
    m_LureInfo.SetLureInfo(fish->FishID);
    if (!isOwned) m_LureInfo.SetActive(false);

    const CCurationSlotInfo& slot = *m_CurationInfo;
    m_SoldOutObj->SetActive(slot.IsPurchased);
    m_CardAmountGroup->SetActive(!slot.IsPurchased);
    // A sold-out slot ends here with both buy buttons hidden, so no price is worked out for it.
    if (slot.IsPurchased) {
        m_CardAmount->SetText("");
        m_BuyCoinBtn->SetActive(false);
        m_BuyGoldBarBtn->SetActive(false);
        return;
    }
    m_CardAmount->SetText(fmt::format("x{}", slot.Amount));
    const bool isCoin = slot.CostType == ECostType::COIN;
    m_BuyCoinBtn->SetActive(isCoin);
    m_BuyGoldBarBtn->SetActive(!isCoin);
    const int unit = isCoin ? curation->CoinPrice : curation->GoldbarPrice;
    const Ref<Label>& label = isCoin ? m_PriceCoinCount : m_PriceGoldBarCount;
    label->SetText(Utility::GetNumberChange(Price(unit, slot.Amount, curation->NewFishMultiplier, isOwned)));
}

void PanelPopupLureBuy::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) return Out();
    // Reading the slot from an empty optional would be undefined, hence the check.
    if ((&go == m_BuyGoldBarBtn.Get() || &go == m_BuyCoinBtn.Get()) && m_CurationInfo) {
        ShopRequests::Instance().SendBuyCurationReq(m_CurationInfo->Slot);
    }
}
