/*
 * Fills one reusable row of the gift box and handles its clicks. OnItemInit stores the gift, which
 * the countdown and the click handler read afterwards, then writes its texts and restarts the
 * countdown. The claim button and the row's own object share one handler: the button sends the
 * claim, the row opens the item's details. While no gift is set, clicks do nothing.
 */
#include "shop/screens/UIGiftPopupProperty.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/CNetworkManager.h"
#include "refdata/DataManager.h"
#include "views/items/ItemInfo.h"

namespace {

/// An equipment key carries the rod's row in its low byte.
constexpr int kEquipRowMask = 0xFF;

}  // namespace

void UIGiftPopupProperty::Bind(Binder& bind) {
    bind(FIELD(m_GiftName), FIELD(m_ItemName), FIELD(m_ItemCount), FIELD(m_ExpireTime), FIELD(m_ReciveBtn));
}

void UIGiftPopupProperty::OnWake() {
    m_ReciveBtn->OnClick(this, &UIGiftPopupProperty::OnClickFunction);
    Object().OnClick(this, &UIGiftPopupProperty::OnClickFunction);
}

void UIGiftPopupProperty::OnItemInit(const GiftManager::Gift& gift) {
    m_GiftInfo = gift;
    if (!gift) return;
    // Shows the enumerator's own name, not a localised text; a value outside the described enum
    // gives an empty label.
    m_GiftName->SetText(boost::describe::enum_to_string(gift->GiftType, ""));
    m_ItemCount->SetText(fmt::format("x{}", gift->ItemAmount));
    // A reused row must not keep the last gift's name for an item that has none.
    const std::string name = ItemName(*gift);
    m_ItemName->SetText(name);
    m_ItemName->SetActive(!name.empty());
    // The row may still be counting down for its last gift, and two routines would then write into
    // one label.
    m_ExpireTimeTask.Stop();
    m_ExpireTimeTask = StartRoutine(ExpireTimeRoutine());
}

std::string UIGiftPopupProperty::ItemName(const CPlayerPopUpGiftInfo& gift) {
    // The currencies have no key, yet a bare count beside them would not say what it counts.
    switch (gift.ItemType) {
        case EItemType::COIN:
        case EItemType::COIN_VARIATION: return Localize("Shop_Product_Coin");
        case EItemType::GOLDBAR:
        case EItemType::GOLDBAR_VARIATION: return Localize("Shop_Product_GoldBar");
        default: break;
    }
    // Past the currencies a name is looked up by key, so a key of 0 or less has none. The empty
    // result makes OnItemInit hide the name label.
    if (gift.ItemKey <= 0) return {};
    const DataManager& data = DataManager::Instance();
    switch (gift.ItemType) {
        case EItemType::LURE:
            if (const CRefFish* fish = data.GetFishInfo(gift.ItemKey)) return Localize(fish->Name);
            break;
        case EItemType::EQUIP:
            // The mask drops all but the low byte: key 515, which is 0x203, gives row 3.
            if (const CRefEquip* rod = data.GetEquipInfo(static_cast<uint8_t>(gift.ItemKey & kEquipRowMask)))
                return Localize(rod->Name);
            break;
        case EItemType::BOOSTER:
            if (const CRefBoosterItem* booster = data.GetBoosterInfo(gift.ItemKey)) return Localize(booster->Name);
            break;
        case EItemType::PACK:
            if (const CRefPack* pack = data.GetPack(gift.ItemKey)) return Localize(pack->PackName);
            break;
        case EItemType::PACK_VARIATION:
            if (const CRefPack* pack = data.GetPack(ItemInfo::PackOfVariation(gift.ItemKey)))
                return Localize(pack->PackName);
            break;
        case EItemType::TUTORIAL_PACK:
            if (const CRefTutorialPack* pack = data.GetTutorialPack(gift.ItemKey)) return Localize(pack->PackName);
            break;
        case EItemType::PREMIUM_LICENSE:
            // The map table is asked with an 8-bit id. Without the range check a key of 300 would
            // wrap to 44 and could name another map's licence.
            if (const CRefMap* map = std::in_range<uint8_t>(gift.ItemKey)
                                         ? data.GetMapInfo(static_cast<uint8_t>(gift.ItemKey))
                                         : nullptr)
                return LocalizeFormat("Gift_PremiumLicence", Localize(map->Name));
            break;
        default: break;
    }
    return {};
}

Routine UIGiftPopupProperty::ExpireTimeRoutine() {
    if (!m_GiftInfo) co_return;
    if (!m_GiftInfo->ExpireTime) {
        m_ExpireTime->SetText("");
        co_return;
    }
    const DateTime expires = *m_GiftInfo->ExpireTime;
    for (TimeSpan left = expires - CNetworkManager::Instance().ServerTime(); left.Ticks() > 0;
         left = expires - CNetworkManager::Instance().ServerTime()) {
        // The largest unit that is not zero picks the format: with 59 minutes and 30 seconds left
        // the text uses minutes and seconds, with 1 hour and 5 minutes it uses hours and minutes.
        if (left.Days() > 0) {
            m_ExpireTime->SetText(LocalizeFormat("PublicTimeDH", left.Days(), left.Hours(), left.Minutes()));
        } else if (left.Hours() > 0) {
            m_ExpireTime->SetText(LocalizeFormat("PublicTimeHM", left.Hours(), left.Minutes()));
        } else {
            m_ExpireTime->SetText(LocalizeFormat("PublicTimeMS", left.Minutes(), left.Seconds()));
        }
        co_await NextFrame{};
    }
    // Reached once the time has run out, at once for a gift already expired; the row itself stays
    // and shows zeros.
    m_ExpireTime->SetText(LocalizeFormat("PublicTimeHM", 0, 0));
}

void UIGiftPopupProperty::OnClickFunction(SceneObject& go) {
    if (!m_GiftInfo) return;
    if (&go == m_ReciveBtn.Get()) {
        // The box refreshes itself on the answer; no popup waits for this claim.
        GiftManager::Instance().SendReceivePopUpGiftReq(m_GiftInfo->GiftID, nullptr);
    } else {
        ItemInfo::OpenItemInfoPopup(m_GiftInfo->ItemType, m_GiftInfo->ItemKey, m_GiftInfo->ItemAmount);
    }
}
