#include "protocol/AccountManager.h"

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/text/Parse.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/Preferences.h"
#include "messages/AccountMessages.h"
#include "protocol/CNetworkManager.h"
#include "refdata/DataManager.h"

namespace {

constexpr std::string_view kPidPreference = "AccountPID";
constexpr std::string_view kAccessKeyName = "ataccesskey";
constexpr char kNoAccessKey[] = "0";

EGrade BestGradeOf(const CRefPack& pack) {
    if (pack.MinLegendaryAmount >= 1) return EGrade::LEGENDARY;
    if (pack.MinEpicAmount >= 1) return EGrade::EPIC;
    if (pack.MinRareAmount >= 1) return EGrade::RARE;
    if (pack.MinUncommonAmount >= 1) return EGrade::UNCOMMON;
    return EGrade::NORMAL;
}

}  // namespace

void AccountManager::Load() {
    m_PID = ParseNumber<int64_t>(Preferences::Instance().GetString(kPidPreference)).value_or(0);
    m_AccessKey = Service<CredentialStore>().Read(kAccessKeyName).value_or(kNoAccessKey);
}

void AccountManager::Save(int64_t pid, const std::string& accessKey) {
    m_PID = pid;
    m_AccessKey = accessKey;
    // The key goes first: an id stored without its key could never log in again.
    if (!Service<CredentialStore>().Write(kAccessKeyName, accessKey)) {
        Log::Error("the access key could not be stored; this account will not be remembered");
        return;
    }
    Preferences::Instance().SetString(kPidPreference, std::to_string(pid));
}

void AccountManager::Login(const GS2CProtocol_LoginAck& packet) {
    m_isLoggedIn = true;
    m_VIPGroupID = packet.VIPGroupID;
    if (m_PID == 0) {
        m_isNewUser = true;
        Save(packet.PID, packet.AccessKey);
    }
    LoggedIn(packet);
}

void AccountManager::SetPlayerInfo(const GS2CProtocol_NotifyPlayerInfo& packet) {
    const bool coinIncreased = packet.Coin > m_Coin;
    const bool goldBarIncreased = packet.GoldBar > m_GoldBar;
    m_Coin = packet.Coin;
    m_GoldBar = packet.GoldBar;
    m_Level = packet.Level;
    m_Exp = packet.Exp;
    m_CountryCode = packet.CountryCode;
    m_Trophy = packet.Trophy;
    m_BattleRank = packet.BattleRank;
    m_ePlayerState = packet.State;
    m_DailyRewardCoin = packet.DailyCoinRewrdCnt;
    m_DailyRewardCoinResetTime = CNetworkManager::Instance().ServerTime();
    SetPlayerInfoEvent();
    CallbackUpdateMoney(coinIncreased, goldBarIncreased);
}

void AccountManager::SetMapInfo(const MapList& maps) {
    const int previous = m_MaxUnLockMap;
    for (const auto& map : maps) {
        if (!map) continue;
        const auto held = std::find_if(m_mapInfos.begin(), m_mapInfos.end(),
                                       [&](const auto& each) { return each->MapID == map->MapID; });
        if (held == m_mapInfos.end()) {
            m_mapInfos.push_back(map);
        } else {
            *held = map;
        }
        if (map->State == EMapState::UNLOCKED) m_MaxUnLockMap = std::max<int>(m_MaxUnLockMap, map->MapID);
    }
    CheckMapAssetData(previous);
}

void AccountManager::CheckMapAssetData(int prevUnlockMap) const {
    const DataManager& data = DataManager::Instance();
    const CReferenceManager& tables = CReferenceManager::Instance();
    const auto* rows = tables.FindRefPackVariationGroup(data.GetCommonConfig<int>("UnlockRewardPackGroup"));
    if (!rows) return;

    std::vector<EGrade> grades;
    OrderedMap<int, MapIcons> iconsByMap;
    for (const CRefPackVariationGroup* row : *rows) {
        const CRefPack* pack = data.GetPack(row->PackID);
        if (!pack || row->MapID <= prevUnlockMap || row->MapID > m_MaxUnLockMap + 1) continue;
        grades.push_back(BestGradeOf(*pack));
        iconsByMap[row->MapID].packs.push_back(pack->AssetID);
    }
    for (const auto& [id, fish] : tables.GetRefFishs()) {
        MapIcons* icons = iconsByMap.Find(fish->MapID);
        if (!icons || fish->MapID < 1 || grades.size() < static_cast<size_t>(fish->MapID)) continue;
        if (grades[fish->MapID - 1] < static_cast<EGrade>(fish->Grade)) icons->fish.push_back(fish->AssetID);
    }
    for (const auto& [mapID, icons] : iconsByMap) IconsWanted(icons);
}

const CPlayerMapInfo* AccountManager::FindMap(int mapID) const {
    for (const auto& map : m_mapInfos) {
        if (map->MapID == mapID) return map.get();
    }
    return nullptr;
}

bool AccountManager::IsOpenMap(int mapID) const {
    const CPlayerMapInfo* map = FindMap(mapID);
    return map && map->State == EMapState::UNLOCKED;
}

bool AccountManager::IsCoinRewardMax() const {
    if (m_DailyRewardCoinResetTime.Day() != CNetworkManager::Instance().ServerTime().Day()) return false;
    return m_DailyRewardCoin >= DataManager::Instance().GetCommonConfig<int>("SinglePlay_CoinReward_Limit");
}

void AccountManager::ClearData(bool bCloseAllUI) {
    m_isNewUser = IsRecommandUpdate = m_isLoggedIn = m_isLureInfo = false;
    m_MaxUnLockMap = m_Level = m_Exp = 0;
    m_Coin = m_GoldBar = 0;
    Load();
    Cleared(bCloseAllUI);
}

void AccountManager::Logout() {
    ClearData(true);
    LoggedOut();
}

void AccountManager::ChangeAccount(int64_t pid, const std::string& accessKey) {
    ChangingAccount();
    Save(pid, accessKey);
    Logout();
}

void AccountManager::ResetGuestAccount(bool bRelogin, bool bCloseAllUI) {
    Preferences::Instance().DeleteAll();
    Service<CredentialStore>().Erase(kAccessKeyName);
    Save(0, kNoAccessKey);
    ResettingToGuest();
    if (bRelogin) {
        Logout();
    } else {
        ClearData(bCloseAllUI);
    }
}
