// The queries of DataManager over the shop and the packs.

#include "messages/Enums.h"
#include "refdata/DataManager.h"
#include "refdata/PlayerProgress.h"

const RowList<CRefShopProduct>* DataManager::GetProductList(int key) const { return m_dicProductInfos.Find(key); }

const CRefShopProduct* DataManager::GetProductInfo(std::string_view key) const {
    // The index is keyed by section and not by store id, so this walks the products section by
    // section until one matches.
    for (const auto& [section, products] : m_dicProductInfos) {
        for (const CRefShopProduct* product : products) {
            // A product without a store id is passed over before the comparison, so no key can
            // match it.
            if (!product->ProductID.IsAbsent() && product->ProductID == key) return product;
        }
    }
    return nullptr;
}

const RowList<CRefShopProduct>* DataManager::GetPopupShopList(int eSectionType) const {
    const auto type = static_cast<ESectionType>(eSectionType);
    // Zero stands for no section. It remains for any type other than the two popups, and also when
    // the popup's section member still has its initial 0.
    int section = 0;
    if (type == ESectionType::POPUP_GOLDBAR_SHOP) section = m_PopupGoldBarShopSectionID;
    if (type == ESectionType::POPUP_COIN_SHOP) section = m_PopupCoinShopSectionID;
    return section > 0 ? GetProductList(section) : nullptr;
}

const CRefShopProduct* DataManager::GetFromSectionIDToShopProduct(int SectionID) const {
    // Scans the product table itself and not the index, so it does not depend on Load having built
    // one. The first row of the section in table order is returned.
    for (const auto& [id, product] : Tables().GetRefShopProducts()) {
        if (product->SectionID == SectionID) return product;
    }
    return nullptr;
}

const CRefGoodsShortageOffer* DataManager::GetGoodsShortageOffer(int NeedCoin) const {
    for (const auto& [id, offer] : Tables().GetRefGoodsShortageOffers()) {
        // Both bounds are included, so an offer from 100 to 200 covers a need of 100 and of 200.
        // Where ranges overlap, the first in table order wins.
        if (offer->AmountFrom <= NeedCoin && NeedCoin <= offer->AmountTo) return offer;
    }
    return nullptr;
}

const CRefPack* DataManager::GetPack(int key) const { return Tables().FindRefPack(key); }

const CRefTutorialPack* DataManager::GetTutorialPack(int key) const { return Tables().FindRefTutorialPack(key); }

const RowList<CRefPackage>* DataManager::GetPackage(int ItemID) const {
    RowList<CRefPackage>* items = Tables().FindRefPackage(ItemID);
    // The list is not a copy, so sorting changes the order for everyone who holds a pointer to it,
    // even though this method is const.
    if (items) SortRows(*items, &CRefPackage::OrderID);
    return items;
}

const CRefPack* DataManager::GetMapUnlockPack(int packGroupID) const {
    const auto* player = World::Current().Find<PlayerProgress>();
    // The map must match exactly: a group with rows for maps 1 and 3 gives null at map 2, not the
    // row of map 1. Without a player, map 0 is looked up.
    const auto* variation = FindRow(Tables().FindRefPackVariationGroup(packGroupID), &CRefPackVariationGroup::MapID,
                                    player ? player->MaxUnLockMap() : 0);
    return variation ? GetPack(variation->PackID) : nullptr;
}

// The unlock stage is compared with the row's MapID, again as an exact match with no fallback to a
// lower stage.
const CRefCoinVariationGroup* DataManager::GetCoinVariation(int groupid, int unlockstage) const {
    return FindRow(Tables().FindRefCoinVariationGroup(groupid), &CRefCoinVariationGroup::MapID, unlockstage);
}

const CRefGoldbarVariationGroup* DataManager::GetGoldbarVariation(int groupid, int unlockstage) const {
    return FindRow(Tables().FindRefGoldbarVariationGroup(groupid), &CRefGoldbarVariationGroup::MapID, unlockstage);
}
