/*
 * Keeps the player's identity in step between memory and the device's credential store, and holds
 * the money, level and maps that the server reports. Loading prefers the single JSON record and
 * falls back to the two older parts, which it converts. A login while the id is 0 takes the id and
 * key from the answer and stores them. Logging out loads the identity again from the store before
 * it raises its events, so a changed identity must be saved first.
 */
#include "protocol/AccountManager.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/text/Parse.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/Preferences.h"
#include "messages/AccountMessages.h"
#include "protocol/CNetworkManager.h"
#include "refdata/DataManager.h"

namespace {

/// The player id and its access key, one record, so that no kill can keep one without the other.
constexpr std::string_view kIdentityName = "ataccount";
// Where an older game kept the two apart: the key in the credentials, the id in the preferences.
constexpr std::string_view kPidPreference = "AccountPID";
constexpr std::string_view kAccessKeyName = "ataccesskey";
constexpr char kNoAccessKey[] = "0";

struct Identity {
    int64_t pid = 0;
    std::string accessKey = kNoAccessKey;
};

/// A player id kept as a number or as its decimal text.
std::optional<int64_t> PidOf(const nlohmann::json& value) {
    // `is_number_integer` is also true for unsigned numbers. They are left to the next test, so
    // that one above INT64_MAX is refused instead of turning negative.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(INT64_MAX)) return value.get<int64_t>();
    if (value.is_string()) return ParseNumber<int64_t>(value.get<std::string>());
    return std::nullopt;
}

std::optional<Identity> ReadIdentity(CredentialStore& store) {
    const std::optional<std::string> text = store.Read(kIdentityName);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so a damaged record reads as an absent one.
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const std::optional<int64_t> pid = PidOf(record.value("PID", nlohmann::json()));
    const auto key = record.find("AccessKey");
    if (!pid || key == record.end() || !key->is_string()) return std::nullopt;
    return Identity{*pid, key->get<std::string>()};
}

bool WriteIdentity(CredentialStore& store, const Identity& identity) {
    const nlohmann::json record{{"PID", std::to_string(identity.pid)}, {"AccessKey", identity.accessKey}};
    // `dump` would throw on text that is not valid UTF-8; the replace handler substitutes a
    // replacement character instead.
    return store.Write(kIdentityName, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// The older two-part form, read once: a key without its id, or an id without its key, cannot log in.
std::optional<Identity> ReadOlderIdentity(CredentialStore& store) {
    const Preferences& preferences = Preferences::Instance();
    const int64_t number = preferences.GetLong(kPidPreference);
    // A numeric preference wins. At 0 the same name is tried as text, and text that is no number
    // leaves 0, which counts as no account.
    const int64_t pid = number != 0 ? number : ParseNumber<int64_t>(preferences.GetString(kPidPreference)).value_or(0);
    const std::optional<std::string> key = store.Read(kAccessKeyName);
    if (pid == 0 || !key || *key == kNoAccessKey) return std::nullopt;
    return Identity{pid, *key};
}

// Tests from the top grade down, so a pack with `MinEpicAmount` 1 and `MinRareAmount` 3 is EPIC.
EGrade BestGradeOf(const CRefPack& pack) {
    if (pack.MinLegendaryAmount >= 1) return EGrade::LEGENDARY;
    if (pack.MinEpicAmount >= 1) return EGrade::EPIC;
    if (pack.MinRareAmount >= 1) return EGrade::RARE;
    if (pack.MinUncommonAmount >= 1) return EGrade::UNCOMMON;
    return EGrade::NORMAL;
}

}  // namespace

void AccountManager::Load() {
    CredentialStore& store = Service<CredentialStore>();
    std::optional<Identity> identity = ReadIdentity(store);
    if (!identity) {
        // An older identity is used even if the new record cannot be written; the old parts then
        // stay, and the next `Load` tries the conversion again.
        identity = ReadOlderIdentity(store);
        // The new record first: a kill before the old parts go leaves both, and the record wins.
        if (identity && WriteIdentity(store, *identity)) {
            store.Erase(kAccessKeyName);
            Preferences::Instance().DeleteKey(kPidPreference);
        }
    }
    // With neither form present the id is 0 and the key is "0", which `Login` takes to mean that
    // there is no account yet.
    const Identity kept = identity.value_or(Identity{});
    m_PID = kept.pid;
    m_AccessKey = kept.accessKey;
}

// Memory is set first, so the identity serves until the next `Load` even if the write fails; that
// `Load` goes back to what the device holds.
void AccountManager::Save(int64_t pid, const std::string& accessKey) {
    m_PID = pid;
    m_AccessKey = accessKey;
    if (!WriteIdentity(Service<CredentialStore>(), {pid, accessKey})) {
        Log::Error("the account could not be stored; this account will not be remembered");
    }
}

void AccountManager::Login(const GS2CProtocol_LoginAck& packet) {
    m_isLoggedIn = true;
    m_VIPGroupID = packet.VIPGroupID;
    // An account that already has an id keeps its own id and key, whatever the answer carries.
    if (m_PID == 0) {
        m_isNewUser = true;
        Save(packet.PID, packet.AccessKey);
    }
    LoggedIn(packet);
}

void AccountManager::SetPlayerInfo(const GS2CProtocol_NotifyPlayerInfo& packet) {
    // Compared before the fields are overwritten, or both would be false. `ClearData` leaves the
    // amounts at 0, so the first positive balance after it counts as an increase.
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
    // `IsCoinRewardMax` compares the day of this time with the server's current one before it
    // relies on the count.
    m_DailyRewardCoinResetTime = CNetworkManager::Instance().ServerTime();
    SetPlayerInfoEvent();
    CallbackUpdateMoney(coinIncreased, goldBarIncreased);
}

void AccountManager::SetMapInfo(const MapList& maps) {
    // Taken before the loop can raise `m_MaxUnLockMap`, so that the check below knows where the
    // newly reached maps begin.
    const int previous = m_MaxUnLockMap;
    for (const auto& map : maps) {
        if (!map) continue;
        // A known map is replaced and a null one was skipped above, so the list has one entry for
        // each id and can be searched without null tests.
        const auto held = std::find_if(m_mapInfos.begin(), m_mapInfos.end(),
                                       [&](const auto& each) { return each->MapID == map->MapID; });
        if (held == m_mapInfos.end()) {
            m_mapInfos.push_back(map);
        } else {
            *held = map;
        }
        // The maximum only rises here; `ClearData` is what returns it to 0.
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
        // The window reaches one map past the highest unlocked one. With `prevUnlockMap` 2 and a
        // maximum of 3, the rows of maps 3 and 4 pass; if nothing was unlocked, 3 and 3 still let
        // map 4 through.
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

// The pointer is borrowed from the list, so don't keep it across `SetMapInfo`, which may replace
// the entry.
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
    // The stored identity outlives a logout. It is back in place before `Cleared` runs, so the
    // handlers of that event see the identity that the next login will use.
    Load();
    Cleared(bCloseAllUI);
}

void AccountManager::Logout() {
    ClearData(true);
    LoggedOut();
}

void AccountManager::ChangeAccount(int64_t pid, const std::string& accessKey) {
    ChangingAccount();
    // Must come before `Logout`, whose `Load` would otherwise bring the previous account back.
    Save(pid, accessKey);
    Logout();
}

void AccountManager::ResetGuestAccount(bool bRelogin, bool bCloseAllUI) {
    Preferences::Instance().DeleteAll();
    Service<CredentialStore>().Erase(kAccessKeyName);
    Service<CredentialStore>().Erase(kIdentityName);
    // Writes a record with id 0. `ReadIdentity` accepts it, so `Load` does not turn to the older
    // form, and the next `Login` takes a new id from the server.
    Save(0, kNoAccessKey);
    ResettingToGuest();
    // Both ways clear the state, but `Logout` asks to close every popup whatever `bCloseAllUI`
    // says, and also raises `LoggedOut`.
    if (bRelogin) {
        Logout();
    } else {
        ClearData(bCloseAllUI);
    }
}
