/*
 * Keeps the player's lures, rods, fish records and boosters as the last received records, and
 * answers questions about them by joining them with the design tables. The Set methods merge by
 * id, so what a list leaves out stays as it was until ClearData. The lure in use decides the
 * selected map, and through it the fishing place, whose progress is saved in the preferences for
 * each map. Booster switches are saved there too, apart from the counts received.
 */
#include "tackle/EquipManager.h"

#include "base/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "engine/device/Preferences.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"

namespace {

// The add-on by which GetEquipInfoByFixFish knows a rod that is fixed to its fish.
constexpr uint8_t kFixedFishAddOn = 3;

// Gives 0 for a fish that the tables do not have, which callers then treat as a map id like any
// other.
int MapOfFish(int fishID) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(fishID);
    return fish ? fish->MapID : 0;
}

bool IsRodOfMap(const CPlayerEquipInfo& rod, int mapID) {
    const CRefEquip* row = DataManager::Instance().GetEquipInfo(rod.RefID);
    return row && row->MapID == mapID;
}

// The row for the level after the given one, which holds what reaching it costs: level 4 finds the
// row of level 5. Null for an unknown fish or when no higher level exists.
const CRefLureLevel* NextLevel(int fishID, int level) {
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = data.GetFishInfo(fishID);
    return fish ? FindRow(data.GetLureLevelListInfo(fish->LevelUpGroupID), &CRefLureLevel::Level, level + 1) : nullptr;
}

const CRefFish* First(const std::vector<const CRefFish*>& fish) { return fish.empty() ? nullptr : fish.front(); }

const CRefFish* AnyOf(const std::vector<const CRefFish*>& fish) {
    // The size is passed as the upper bound, which relies on Range leaving that bound out.
    return fish.empty() ? nullptr : fish[Service<Random>().Range(0, static_cast<int>(fish.size()))];
}

// Map 3 is saved under PlaceInfo_3, so every map keeps its own place and game count.
std::string PlaceKey(int mapID) { return Format("{0}_{1}", "PlaceInfo", mapID); }

/// Counts a game at the place, and tells whether it was the last one there.
bool CountGame(int mapID, EquipManager::PlaceInfo& place) {
    ++place.games;
    auto* places = CReferenceManager::Instance().FindRefMapPlaceGroup(mapID);
    if (!places) return false;
    // Sorted first, because the step to the next place below takes the front and back rows as the
    // first and last places.
    SortRows(*places, &CRefMapPlaceGroup::OrderID);
    const CRefMapPlaceGroup* row = FindRow(places, &CRefMapPlaceGroup::OrderID, place.order);
    // With a PlayAmount of 3, the first two games end here with only the count raised, and the
    // third moves on.
    if (!row || place.games < row->PlayAmount) return false;
    place.games = 0;
    // After the last place the round starts again at the first. Elsewhere the order goes up by
    // one, so the OrderIDs of a map must follow each other without gaps.
    place.order = row == places->back() ? places->front()->OrderID : place.order + 1;
    return true;
}

}  // namespace

void EquipManager::SetLureInfo(const RecordList<CPlayerLureInfo>& lures) {
    for (const Lure& lure : lures) {
        if (!lure) continue;
        // Stored before UseLure runs, so the list already holds the new record when a change of
        // place is announced.
        m_MyLureInfoList[lure->ID] = lure;
        if (lure->IsUsing) UseLure(lure);
    }
    // Raised once after the whole list, so that handlers do not see it half merged.
    LuresMerged();
}

void EquipManager::UseLure(const Lure& lure) {
    // The old id is taken before the record is replaced. A new record of the same lure still
    // replaces the old one, to bring in its count and level, but goes no further.
    const int previous = m_myLureInfo->ID;
    m_myLureInfo = lure;
    if (lure->ID == previous) return;
    // A place is loaded for the first lure, where the previous id is below 1, and for a lure of
    // another map. Changing lures within one map keeps the place. This must follow the assignment,
    // since SetResultPlaceInfo asks for the map of the current lure.
    if (previous < 1 || MapOfFish(previous) != MapOfFish(lure->ID)) SetResultPlaceInfo(false);
}

void EquipManager::SetEquipList(const RecordList<CPlayerEquipInfo>& rods) {
    for (const Rod& rod : rods) {
        if (!rod) continue;
        // A list carries changes: a REMOVE entry takes the rod out by its id, and any other action
        // adds it or replaces the record held.
        if (rod->Action == EEquipAction::REMOVE) {
            m_MyEquipInfoList.erase(rod->ID);
        } else {
            m_MyEquipInfoList[rod->ID] = rod;
        }
    }
}

void EquipManager::SetFishDataInfo(const RecordList<CPlayerFishInfo>& records) {
    for (const auto& record : records) {
        if (record) m_FishInfos[record->FishID] = record;
    }
}

void EquipManager::SetMyBooster(const RecordList<CPlayerBoosterInfo>& boosters) {
    for (const auto& booster : boosters) {
        if (booster) m_MyBooster[booster->ID] = {booster->Count, booster->State};
    }
}

// Empties what was received for the player; places and booster switches saved in the preferences
// are not touched.
void EquipManager::ClearData() {
    m_MyLureInfoList.clear();
    m_MyEquipInfoList.clear();
    m_FishInfos.clear();
    m_MyBooster.clear();
    // An empty record and not null, because UseLure and GetMySelectMap read its ID without a
    // check.
    m_myLureInfo = std::make_shared<CPlayerLureInfo>();
    EquippopupSelect = nullptr;
    ReDrawAddOnID = 0;
}

EquipManager::Lure EquipManager::GetLureInfo(int fishID) const {
    const Lure* lure = m_MyLureInfoList.Find(fishID);
    return lure ? *lure : nullptr;
}

int EquipManager::GetMySelectMap() const { return MapOfFish(m_myLureInfo->ID); }

// Joins the owned lures with their fish rows and keeps those that match, in the order of the lure
// list. A lure whose fish has no row is left out, so the result holds no null pointers.
std::vector<const CRefFish*> EquipManager::MyFish(const std::function<bool(const CRefFish&)>& matches) const {
    std::vector<const CRefFish*> found;
    for (const auto& [id, lure] : m_MyLureInfoList) {
        const CRefFish* fish = DataManager::Instance().GetFishInfo(id);
        if (fish && matches(*fish)) found.push_back(fish);
    }
    return found;
}

const CRefFish* EquipManager::FindMyFisheByFishID(int fishID) const {
    // A fish known to the tables still gives null here unless the player owns its lure.
    return m_MyLureInfoList.contains(fishID) ? DataManager::Instance().GetFishInfo(fishID) : nullptr;
}

const CRefFish* EquipManager::FindMyFishByGrade(int grade) const {
    return First(MyFish([=](const CRefFish& fish) { return fish.Grade == grade; }));
}

const CRefFish* EquipManager::FindMyFishByMap(int mapID) const {
    return First(MyFish([=](const CRefFish& fish) { return fish.MapID == mapID; }));
}

const CRefFish* EquipManager::FindRandomMyFishByGrade(int grade) const {
    return AnyOf(MyFish([=](const CRefFish& fish) { return fish.Grade == grade; }));
}

const CRefFish* EquipManager::FindRandomMyFishByMap(int mapID) const {
    return AnyOf(MyFish([=](const CRefFish& fish) { return fish.MapID == mapID; }));
}

const CRefFish* EquipManager::FindRandomMyFishByMapGrade(int mapID, int grade) const {
    return AnyOf(MyFish([=](const CRefFish& fish) { return fish.MapID == mapID && fish.Grade == grade; }));
}

std::shared_ptr<CPlayerFishInfo> EquipManager::GetFishDataInfo(int fishID) const {
    const auto found = m_FishInfos.find(fishID);
    return found == m_FishInfos.end() ? nullptr : found->second;
}

// Null both for a lure not owned and for one at its top level; the methods below turn it into
// false, -1 or 0.
const CRefLureLevel* EquipManager::MyNextLevel(int fishID) const {
    const Lure lure = GetLureInfo(fishID);
    return lure ? NextLevel(fishID, lure->Level) : nullptr;
}

bool EquipManager::CanUpgradeMyLureCoin(int fishID) const {
    const CRefLureLevel* next = MyNextLevel(fishID);
    return next && AccountManager::Instance().isCoin(next->UpgradeCoinAmount);
}

bool EquipManager::CanUpgradeMyLureCardAmount(int fishID) const {
    const CRefLureLevel* next = MyNextLevel(fishID);
    // A next level exists only for an owned lure, so the record can be read here without another
    // check.
    return next && GetLureInfo(fishID)->Count >= next->UpgradeCardAmount;
}

int EquipManager::GetMyLureUpgradeCoinAmount(int fishID) const {
    const CRefLureLevel* next = MyNextLevel(fishID);
    // -1 says that there is no next level, which keeps it apart from an upgrade that costs 0
    // coins.
    return next ? next->UpgradeCoinAmount : -1;
}

int EquipManager::GetMyLureUpgradeCardAmount(int fishID) const {
    const CRefLureLevel* next = MyNextLevel(fishID);
    return next ? next->UpgradeCardAmount : 0;
}

// Works from the level passed in and not the player's own, so it also serves lures the player does
// not have.
int EquipManager::GetLureUpgradeCoinAmount(int fishID, int level) const {
    const CRefLureLevel* next = NextLevel(fishID, level);
    return next ? next->UpgradeCoinAmount : 0;
}

int EquipManager::GetLureUpgradeCardAmount(int fishID, int level) const {
    const CRefLureLevel* next = NextLevel(fishID, level);
    return next ? next->UpgradeCardAmount : 0;
}

EquipManager::Rod EquipManager::GetEquipInfo(int64_t rodID) const {
    const Rod* rod = m_MyEquipInfoList.Find(rodID);
    return rod ? *rod : nullptr;
}

const CRefEquipLevelUpGroup* EquipManager::GetMyEquipLevelInfo() const {
    const DataManager& data = DataManager::Instance();
    const Rod rod = GetMyEquipInfo();
    const CRefEquip* row = rod ? data.GetEquipInfo(rod->RefID) : nullptr;
    return row ? data.GetEquipLevelUpGroup(row->EuipLevelUpGroupID, rod->Level) : nullptr;
}

std::vector<EquipManager::Rod> EquipManager::GetEquipInfoList(int mapID) const {
    std::vector<Rod> rods;
    for (const auto& [id, rod] : m_MyEquipInfoList) {
        // A rod record names only its table row, so the map has to be looked up there; a rod
        // without a row belongs to no map.
        if (IsRodOfMap(*rod, mapID)) rods.push_back(rod);
    }
    return rods;
}

std::vector<EquipManager::Rod> EquipManager::GetEquipMaterialInfoList(int mapID, EGrade /*grade*/, int level) const {
    std::vector<Rod> rods = GetEquipInfoList(mapID);
    // Only rods of exactly this level stay: for level 2, those of level 1 and 3 are both dropped.
    std::erase_if(rods, [level](const Rod& rod) { return rod->Level != level; });
    return rods;
}

// The link is kept on the lure, so the way goes from fish to lure to rod. A linked rod of another
// map counts as none.
EquipManager::Rod EquipManager::GetEquipInfoByFish(int mapID, int fishID) const {
    const Lure lure = GetLureInfo(fishID);
    const Rod rod = lure ? GetEquipInfo(lure->LinkedEquipID) : nullptr;
    return rod && IsRodOfMap(*rod, mapID) ? rod : nullptr;
}

EquipManager::Rod EquipManager::GetEquipInfoByFixFish(int mapID, int fishID) const {
    Rod rod = GetEquipInfoByFish(mapID, fishID);
    // Being linked is not enough: the rod must name this same fish and also carry the fixing
    // add-on, checked below.
    if (!rod || rod->FishID != fishID) return nullptr;
    for (const auto& addOn : rod->AddOnInfos) {
        if (addOn && addOn->ID == kFixedFishAddOn) return rod;
    }
    return nullptr;
}

bool EquipManager::isEquip(int64_t rodID) const {
    // Rods do not know who uses them, so the links of all owned lures are searched.
    return std::any_of(m_MyLureInfoList.begin(), m_MyLureInfoList.end(),
                       [rodID](const auto& entry) { return entry.second->LinkedEquipID == rodID; });
}

std::vector<int> EquipManager::GetEquipSeeFish() const {
    std::vector<int> fish;
    for (const auto& [id, lure] : m_MyLureInfoList) {
        // With no rod selected in the popup, no fish is listed.
        if (EquippopupSelect && lure->LinkedEquipID == EquippopupSelect->ID) fish.push_back(id);
    }
    return fish;
}

// Reads back what SetResultPlaceInfo wrote: 3/2/5 is map 3, place 2, 5 games played there. An
// empty piece counts as 0, while text that is no number, or other than three pieces, gives
// nothing, and the caller starts afresh.
std::optional<EquipManager::PlaceInfo> EquipManager::GetPlaceInfo() const {
    const std::string stored = Preferences::Instance().GetString(PlaceKey(GetMySelectMap()));
    std::vector<int> numbers;
    for (std::string_view piece : Split(stored, "/")) {
        const std::optional<int> number = piece.empty() ? 0 : ParseNumber<int>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 3) return std::nullopt;
    return PlaceInfo{numbers[0], numbers[1], numbers[2]};
}

void EquipManager::SetResultPlaceInfo(bool isGameResult) {
    const int mapID = GetMySelectMap();
    PlaceInfo place = GetPlaceInfo().value_or(PlaceInfo{.mapID = mapID, .order = 1});
    // Without a game result CountGame is not called, so the count stays and the place is just
    // announced. After a game, it is announced only when the count there was full.
    const bool mustLoad = !isGameResult || CountGame(mapID, place);
    // Saved before the event, so that a handler calling GetPlaceInfo reads the new place.
    Preferences::Instance().SetString(PlaceKey(mapID), Format("{0}/{1}/{2}", place.mapID, place.order, place.games));
    if (mustLoad) PlaceChanged();
}

int EquipManager::GetMyBoosterCount(int id) const {
    const auto found = m_MyBooster.find(id);
    return found == m_MyBooster.end() ? 0 : found->second.Count;
}

bool EquipManager::IsUnlockBooster(int id) const {
    const auto found = m_MyBooster.find(id);
    return found != m_MyBooster.end() && found->second.State == EBoosterState::UNLOCKED;
}

bool EquipManager::GetMyBoosterCurState(int id) const { return Preferences::Instance().GetInt(std::to_string(id)) > 0; }

bool EquipManager::OnOffMyBooster(int id, bool on) {
    // A booster of which none is left cannot be switched on: asking for on with a count of 0 saves
    // off and returns false, so callers should show the returned state and not the one they asked
    // for.
    const bool isOn = on && GetMyBoosterCount(id) > 0;
    Preferences::Instance().SetInt(std::to_string(id), isOn ? 1 : 0);
    return isOn;
}

std::vector<uint8_t> EquipManager::GetMyUsingBoosterList() const {
    std::vector<uint8_t> ids;
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefBoosterItems()) {
        // Goes through all boosters of the tables and takes those whose saved switch is on. Ids
        // are narrowed to a byte, so they must not exceed 255.
        if (GetMyBoosterCurState(id)) ids.push_back(static_cast<uint8_t>(id));
    }
    return ids;
}
