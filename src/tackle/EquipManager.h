#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "base/OrderedMap.h"
#include "base/World.h"
#include "messages/FishingMessages.h"
#include "messages/TackleMessages.h"

struct CRefEquipLevelUpGroup;
struct CRefFish;
struct CRefLureLevel;

/// The player's lures, rods, catch records and boosters, as the server last told them. A lure's id is its fish's id.
///
/// Queries answer null, false, 0 or an empty list when nothing matches.
class EquipManager : public Singleton<EquipManager> {
public:
    using Lure = std::shared_ptr<CPlayerLureInfo>;
    using Rod = std::shared_ptr<CPlayerEquipInfo>;

    /// Where the player is in a map's rotation of places.
    struct PlaceInfo {
        int mapID = 0;
        int order = 0;
        int games = 0;

        bool operator==(const PlaceInfo&) const = default;
    };

    void SetLureInfo(const RecordList<CPlayerLureInfo>& lures);
    void SetEquipList(const RecordList<CPlayerEquipInfo>& rods);
    void SetFishDataInfo(const RecordList<CPlayerFishInfo>& records);
    void SetMyBooster(const RecordList<CPlayerBoosterInfo>& boosters);
    void ClearData();

    // Lures
    /// The lure in use. Never null: its id is 0 while there is none.
    const Lure& MyLureInfo() const { return m_myLureInfo; }
    const OrderedMap<int, Lure>& MyLureInfoList() const { return m_MyLureInfoList; }
    Lure GetLureInfo(int fishID) const;
    int GetMySelectMap() const;
    const CRefFish* FindMyFisheByFishID(int fishID) const;
    const CRefFish* FindMyFishByGrade(int grade) const;
    const CRefFish* FindMyFishByMap(int mapID) const;
    const CRefFish* FindRandomMyFishByGrade(int grade) const;
    const CRefFish* FindRandomMyFishByMap(int mapID) const;
    const CRefFish* FindRandomMyFishByMapGrade(int mapID, int grade) const;
    std::shared_ptr<CPlayerFishInfo> GetFishDataInfo(int fishID) const;

    // The price of a lure's next level
    bool CanUpgradeMyLureCoin(int fishID) const;
    bool CanUpgradeMyLureCardAmount(int fishID) const;
    /// -1 when there is no next level.
    int GetMyLureUpgradeCoinAmount(int fishID) const;
    int GetMyLureUpgradeCardAmount(int fishID) const;
    int GetLureUpgradeCoinAmount(int fishID, int level) const;
    int GetLureUpgradeCardAmount(int fishID, int level) const;

    // Rods
    Rod GetEquipInfo(int64_t rodID) const;
    Rod GetMyEquipInfo() const { return GetEquipInfo(m_myLureInfo->LinkedEquipID); }
    const CRefEquipLevelUpGroup* GetMyEquipLevelInfo() const;
    std::vector<Rod> GetEquipInfoList(int mapID) const;
    /// The rods of that map and level, whatever their grade.
    std::vector<Rod> GetEquipMaterialInfoList(int mapID, EGrade grade, int level) const;
    /// The rod linked to the fish's lure, if it belongs to that map.
    Rod GetEquipInfoByFish(int mapID, int fishID) const;
    bool IsMyEquipByFish(int mapID, int fishID) const { return GetEquipInfoByFish(mapID, fishID) != nullptr; }
    /// The same, if the rod is also fixed to that fish.
    Rod GetEquipInfoByFixFish(int mapID, int fishID) const;
    bool IsMyEquipByFixFish(int mapID, int fishID) const { return GetEquipInfoByFixFish(mapID, fishID) != nullptr; }
    /// Whether any lure is linked to the rod.
    bool isEquip(int64_t rodID) const;
    /// The fish whose lures are linked to `EquippopupSelect`.
    std::vector<int> GetEquipSeeFish() const;

    // Places
    std::optional<PlaceInfo> GetPlaceInfo() const;
    /// Stores the place of the current map, after counting a game when `isGameResult`.
    void SetResultPlaceInfo(bool isGameResult);

    // Boosters. Their switches are preferences, shared by every account on the device.
    int GetMyBoosterCount(int id) const;
    bool IsUnlockBooster(int id) const;
    bool CanUseBooster(int id) const { return IsUnlockBooster(id) && GetMyBoosterCount(id) > 0; }
    bool GetMyBoosterCurState(int id) const;
    bool IsUsingBooster(int id) const { return CanUseBooster(id) && GetMyBoosterCurState(id); }
    /// Gives the state that was stored: a booster of which none is left stays off.
    bool OnOffMyBooster(int id, bool on);
    std::vector<uint8_t> GetMyUsingBoosterList() const;

    Rod EquippopupSelect;
    uint8_t ReDrawAddOnID = 0;

    Event<> LuresMerged;
    /// The place that `GetPlaceInfo` names must be loaded.
    Event<> PlaceChanged;

private:
    struct CBooster {
        int Count = 0;
        EBoosterState State{};
    };

    void UseLure(const Lure& lure);
    std::vector<const CRefFish*> MyFish(const std::function<bool(const CRefFish&)>& matches) const;
    const CRefLureLevel* MyNextLevel(int fishID) const;

    OrderedMap<int, Lure> m_MyLureInfoList;
    OrderedMap<int64_t, Rod> m_MyEquipInfoList;
    std::unordered_map<int, std::shared_ptr<CPlayerFishInfo>> m_FishInfos;
    std::unordered_map<int, CBooster> m_MyBooster;
    Lure m_myLureInfo = std::make_shared<CPlayerLureInfo>();
};
