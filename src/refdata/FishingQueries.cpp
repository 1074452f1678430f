// The queries of DataManager over maps, fish, gear and tips.

#include "base/Random.h"
#include "base/text/Format.h"
#include "messages/Enums.h"
#include "refdata/DataManager.h"
#include "refdata/PlayerProgress.h"

namespace {

// Asked of the current world on each call rather than kept, so a change of world needs no refresh
// here. The result can be null, which is why the callers test it before use.
const PlayerProgress* Player() { return World::Current().Find<PlayerProgress>(); }

}  // namespace

const CRefMap* DataManager::GetMapInfo(uint8_t infoID) const { return Tables().FindRefMap(infoID); }

// The list is built anew on each call from the table and the player's progress, so it follows
// changes in what the player has.
std::optional<RowList<CRefMap>> DataManager::GetMapListInfo() const {
    RowList<CRefMap> maps;
    for (const auto& [id, map] : Tables().GetRefMaps()) {
        if (Player() && Player()->IsMapCheck(id)) maps.push_back(map);
    }
    // An empty list is never returned, and GetMapFirstLastID relies on that when it calls front
    // and back without a size check.
    if (maps.empty()) return std::nullopt;
    SortRows(maps, &CRefMap::OrderID);
    return maps;
}

// First and last go by display order, not by the size of the ID. With map 3 at OrderID 1 and map 1
// at OrderID 2, FirstID is 3 and LastID is 1. Both are 0 when there is no list.
void DataManager::GetMapFirstLastID(uint8_t& FirstID, uint8_t& LastID) const {
    const auto maps = GetMapListInfo();
    FirstID = maps ? maps->front()->ID : 0;
    LastID = maps ? maps->back()->ID : 0;
}

const CRefFish* DataManager::GetFishInfo(int infoID) const { return Tables().FindRefFish(infoID); }

std::optional<RowList<CRefFish>> DataManager::GetFishMapListInfo(uint8_t infoID, bool isGet) const {
    RowList<CRefFish> found;
    for (const auto& [id, fish] : Tables().GetRefFishs()) {
        // Without isGet the player is not consulted at all. With it, a missing player service
        // means that no fish matches.
        if (fish->MapID == infoID && (!isGet || (Player() && Player()->HasLure(id)))) found.push_back(fish);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

const CRefFish* DataManager::GetMapDefaultFish(uint8_t MapID) const {
    for (const auto& [id, fish] : Tables().GetRefFishs()) {
        // All three conditions must hold, and the first match in table order wins.
        if (fish->MapID == MapID && static_cast<EGrade>(fish->Grade) == EGrade::NORMAL &&
            static_cast<ELureType>(fish->LureType) == ELureType::IN_MAP_FISH) {
            return fish;
        }
    }
    return nullptr;
}

float DataManager::GetFishSize(int sizeCategory) const {
    // The size class becomes part of the key, so class 3 reads FishSelectSizeRate3. The value is a
    // percentage: 150 gives a factor of 1.5.
    const int percent = GetCommonConfig<int>(Format("FishSelectSizeRate{0}", sizeCategory));
    // An absent or unreadable value arrives as 0 and is replaced by 1, so the factor is then 0.01
    // and not zero.
    return static_cast<float>(percent == 0 ? 1 : percent) * 0.01f;
}

int DataManager::GetFishGrade(int id) const {
    const CRefFish* fish = GetFishInfo(id);
    return fish ? fish->Grade : 0;
}

const RowList<CRefLureLevel>* DataManager::GetLureLevelListInfo(int infoID) const {
    return Tables().FindRefLureLevel(infoID);
}

const CRefEquip* DataManager::GetEquipInfo(uint8_t EquipID) const { return Tables().FindRefEquip(EquipID); }

const CRefEquip* DataManager::GetEquipByMapID(int MapID) const {
    for (const auto& [id, rod] : Tables().GetRefEquips()) {
        if (rod->MapID == MapID) return rod;
    }
    return nullptr;
}

const CRefEquipLevelUpGroup* DataManager::GetEquipLevelUpGroup(uint8_t key, int level) const {
    return FindRow(Tables().FindRefEquipLevelUpGroup(key), &CRefEquipLevelUpGroup::Level, level);
}

// Takes two steps: the rod's row names its level-up group, then the level picks the row within
// that group.
const CRefEquipLevelUpGroup* DataManager::GetEquipIDToEquipLevelUpGroup(uint8_t EquipID, int Level) const {
    const CRefEquip* rod = GetEquipInfo(EquipID);
    return rod ? GetEquipLevelUpGroup(rod->EuipLevelUpGroupID, Level) : nullptr;
}

const CRefLicenseLevelUpGroup* DataManager::GetLicenseLevelUpGroup(uint8_t MapID, int Level) const {
    return FindRow(Tables().FindRefLicenseLevelUpGroup(MapID), &CRefLicenseLevelUpGroup::Level, Level);
}

uint8_t DataManager::GetLicenseMaxLevel(uint8_t MapID) const {
    uint8_t highest = 0;
    if (const auto* levels = Tables().FindRefLicenseLevelUpGroup(MapID)) {
        // Takes the maximum rather than the last row, so the rows need not be sorted by level. A
        // map without rows gives 0.
        for (const CRefLicenseLevelUpGroup* row : *levels) highest = std::max(highest, row->Level);
    }
    return highest;
}

bool DataManager::CanUpgradeLicenseCost(uint8_t LicenseID, int& CheckCost) const {
    // Reset first, so that the early returns below leave 0 and not whatever the caller passed in.
    CheckCost = 0;
    const CRefLicense* license = Tables().FindRefLicense(LicenseID);
    if (!license) return false;
    const auto currency = static_cast<ECostType>(license->PremiunCostType);
    if (currency != ECostType::COIN && currency != ECostType::GOLDBAR) return false;

    // Set before the balance is looked at, so the caller learns the currency even when the answer
    // is false because the player has too little.
    CheckCost = license->PremiunCostType;
    if (!Player()) return false;
    // Having exactly the price is enough: 500 coins pay a cost of 500.
    return (currency == ECostType::COIN ? Player()->Coin() : Player()->Goldbar()) >= license->PremiumCostAmount;
}

const CRefBoosterItem* DataManager::GetBoosterInfo(int boosterID) const {
    return Tables().FindRefBoosterItem(boosterID);
}

const TableMap<int32_t, const CRefPushInfo*>& DataManager::GetPushInfo() const { return Tables().GetRefPushInfos(); }

std::string DataManager::GetRandBattleLoadingTip(int CurLevel, bool /*bFacebook*/) const {
    RowList<CRefLoadingTip> tips;
    for (const auto& [id, tip] : Tables().GetRefLoadingTips()) {
        // Both ends belong to the range, so a tip for levels 5 to 10 is offered at 5 and at 10.
        if (tip->MinLevel <= CurLevel && CurLevel <= tip->MaxLevel) tips.push_back(tip);
    }
    if (tips.empty()) return {};
    // The index must stay below the size, so this counts on Range leaving out its upper bound:
    // three tips need a draw from 0 to 2. The check for an empty list has to come first, as there
    // would be nothing to index.
    return tips[Service<Random>().Range(0, static_cast<int>(tips.size()))]->LoadingTipName;
}
