#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/World.h"
#include "refdata/tables/CReferenceManager.h"

/// The game's door to the design data: configuration values, rows by id and queries over the tables.
///
/// Whatever is not found is null. Rows and lists given by pointer belong to the tables and stay valid.
class DataManager : public Singleton<DataManager> {
public:
    /// A text comes as a `CellText`, which also tells whether the key was there.
    template <class T>
    using ConfigValue = std::conditional_t<std::is_same_v<T, std::string>, CellText, T>;

    /// Derives the `CommonDefine` values and the shop's index from the tables. It does so once, until `Clear`.
    void Load();
    void Clear();

    /// Raised at the end of a `Load` that did its work, for those who keep settings of their own.
    Event<> Loaded;

    /// The tutorial's last step, as `Load` read it.
    int MaxTutorialStep() const { return m_MaxTutorialStep; }
    bool IsTutorialShortcut1(int ID) const;

    // `T` is int, uint8_t, float or std::string. An absent key, or a text that is no `T`, gives 0 or an absent text.

    template <class T>
    ConfigValue<T> GetCommonConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefCommonConfig(key));
    }
    template <class T>
    ConfigValue<T> GetGDPRConfig(const std::string& key) const {
        const CRefGDPRConfig* row = Tables().FindRefGDPRConfig(key);
        return ToType<ConfigValue<T>>(row ? row->value : CellText());
    }
    template <class T>
    ConfigValue<T> GetLicenseConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefLicenseConfig(key));
    }
    template <class T>
    ConfigValue<T> GetMastersConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefMastersConfig(key));
    }
    template <class T>
    ConfigValue<T> GetPushConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefPushConfig(key));
    }
    template <class T>
    ConfigValue<T> GetQuestConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefQuestConfig(key));
    }
    template <class T>
    ConfigValue<T> GetRushConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefRushConfig(key));
    }
    template <class T>
    ConfigValue<T> GetShopConfig(const std::string& key) const {
        return ValueOf<T>(Tables().FindRefShopConfig(key));
    }

    // Maps and fish

    const CRefMap* GetMapInfo(uint8_t infoID) const;
    /// The maps in the player's list in display order; nothing rather than an empty list.
    std::optional<RowList<CRefMap>> GetMapListInfo() const;
    void GetMapFirstLastID(uint8_t& FirstID, uint8_t& LastID) const;
    const CRefFish* GetFishInfo(int infoID) const;
    /// The fish of a map, with `isGet` only those whose lure the player owns; nothing rather than an empty list.
    std::optional<RowList<CRefFish>> GetFishMapListInfo(uint8_t infoID, bool isGet) const;
    /// The lure that stands for the map itself.
    const CRefFish* GetMapDefaultFish(uint8_t MapID) const;
    /// The factor by which fish of a size class are scaled for display.
    float GetFishSize(int sizeCategory) const;
    int GetFishGrade(int id) const;
    const RowList<CRefLureLevel>* GetLureLevelListInfo(int infoID) const;

    // Gear, notifications and tips

    const CRefEquip* GetEquipInfo(uint8_t EquipID) const;
    const CRefEquip* GetEquipByMapID(int MapID) const;
    const CRefEquipLevelUpGroup* GetEquipLevelUpGroup(uint8_t key, int level) const;
    const CRefEquipLevelUpGroup* GetEquipIDToEquipLevelUpGroup(uint8_t EquipID, int Level) const;
    const CRefLicenseLevelUpGroup* GetLicenseLevelUpGroup(uint8_t MapID, int Level) const;
    uint8_t GetLicenseMaxLevel(uint8_t MapID) const;
    /// Whether the player can pay for the premium licence. `CheckCost` gets its `ECostType`, or 0 for no currency.
    bool CanUpgradeLicenseCost(uint8_t LicenseID, int& CheckCost) const;
    const CRefBoosterItem* GetBoosterInfo(int boosterID) const;
    const TableMap<int32_t, const CRefPushInfo*>& GetPushInfo() const;
    /// The term of a random tip for the level, or an empty text. The flag holds no tip back.
    std::string GetRandBattleLoadingTip(int CurLevel, bool bFacebook) const;

    // Shop. The sections and product lists are the index: they last until the next `Clear`.

    /// The sections in display order.
    const OrderedMap<int32_t, const CRefShopSection*>& DicSectionInfos() const { return m_dicSectionInfos; }
    const RowList<CRefShopProduct>* GetProductList(int key) const;
    /// The product that the store knows as `key`.
    const CRefShopProduct* GetProductInfo(std::string_view key) const;
    const RowList<CRefShopProduct>* GetPopupShopList(int eSectionType) const;
    const CRefShopProduct* GetFromSectionIDToShopProduct(int SectionID) const;
    const CRefGoodsShortageOffer* GetGoodsShortageOffer(int NeedCoin) const;

    // Quests. An event type is an `EEventType`.

    const CRefQuest* GetQuest(int QuestID) const;
    const CRefQuestType* GetQuestType(int QuestType) const;
    const CRefQuestSeason* GetQuestSeason(int SeasonID, int SeasonGroupID) const;
    const CRefWeeklyQuestSeason* GetWeeklyQuestSeason(int SeasonID, int SeasonGroupID) const;
    /// Takes every event type but the weekly one for the normal one.
    const RowList<CRefQuestRankingReward>* GetListQuestRankingReward(int eventType, int SeasonID,
                                                                     int SeasonGroupID) const;
    const RowList<CRefQuestRankingReward>* GetQuestRankingReward(int SeasonID, int SeasonGroupID, int eventType) const;
    const RowList<CRefQuestPointSumReward>* GetListQuestPointSumReward(int SeasonID, int SeasonGroupID) const;
    const CRefQuestPointSumReward* GetQuestPointSumReward(int SeasonID, int SeasonGroupID, int OrderID) const;
    /// The quests of a tab by id, in list order. `QuestType` is an `EQuestCategory`; the event type plays no part.
    OrderedMap<int32_t, const CRefQuest*> GetQuestList(int QuestType, int GroupID, int m_EventType) const;
    const RowList<CRefQuestGroupList>* GetQuestGroupList(int SeasonID, int SeasonGroupID, int eventType) const;
    /// The season's name, translated, or an empty text.
    std::string GetQuestTitle(int EventType, int SeasonID, int SeasonGroupID) const;
    const RowList<CRefTutorialQuestGroup>* GetTutorialQuestList(int QuestStep) const;

    // Events

    const RowList<CRefMastersSeason>* GetMastersSeasons(int seasonID) const;
    const CRefMastersSeason* GetMastersSeason(int seasonID, int groupID) const;
    const RowList<CRefMastersReward>* GetMastersReward(int rewardGroupID) const;
    const RowList<CRefRushSeason>* GetRushSeasons(int seasonID) const;
    const CRefRushSeason* GetRushSeason(int seasonID, int groupID) const;
    const RowList<CRefRushReward>* GetRushReward(int rewardGroupID) const;
    const CRefRushFishRotation* GetRushFishRotation(int key, int fishID) const;

    // Packs

    const CRefPack* GetPack(int key) const;
    const CRefTutorialPack* GetTutorialPack(int key) const;
    /// Sorts the table's own list into display order.
    const RowList<CRefPackage>* GetPackage(int ItemID) const;
    /// The pack of a variation group for the player's highest unlocked map.
    const CRefPack* GetMapUnlockPack(int packGroupID) const;
    const CRefCoinVariationGroup* GetCoinVariation(int groupid, int unlockstage) const;
    const CRefGoldbarVariationGroup* GetGoldbarVariation(int groupid, int unlockstage) const;

private:
    static const CReferenceManager& Tables();
    template <class T>
    static T ToType(const CellText& value);
    template <class T, class Row>
    static ConfigValue<T> ValueOf(const Row* row) {
        return ToType<ConfigValue<T>>(row ? row->Value : CellText());
    }

    void InitData();
    void ReadFishingValues() const;
    void ReadLobbyValues() const;
    void SetTutorialShortcut1(std::string_view strID);
    void SortQuestPointSumRewards() const;
    void LoadSectionInfo();
    void LoadProductInfo();

    bool m_isLoadTable = false;
    OrderedMap<int32_t, const CRefShopSection*> m_dicSectionInfos;
    OrderedMap<int32_t, RowList<CRefShopProduct>> m_dicProductInfos;
    std::vector<int> m_ListTutorialShortcut1;
    int m_PopupCoinShopSectionID = 0;
    int m_PopupGoldBarShopSectionID = 0;
    int m_MaxTutorialStep = 0;
};
