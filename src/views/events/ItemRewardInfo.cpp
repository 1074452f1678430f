/*
 * Expands a reward into the items to display, looking up rows only for a package.
 */
#include "views/events/ItemRewardInfo.h"

#include "refdata/DataManager.h"

std::vector<ItemRewardInfo> RewardItemsOf(EItemType type, int key, int amount) {
    if (type != EItemType::PACKAGE) return {{type, key, amount}};
    std::vector<ItemRewardInfo> items;
    if (const RowList<CRefPackage>* rows = DataManager::Instance().GetPackage(key)) {
        for (const CRefPackage* row : *rows) {
            // Goes one level deep: a row that is itself a package stays a single item.
            items.push_back({static_cast<EItemType>(row->ItemType), row->ItemKey, row->ItemAmount});
        }
    }
    return items;
}
