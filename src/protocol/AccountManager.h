#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/World.h"
#include "base/time/DateTime.h"
#include "messages/Enums.h"
#include "messages/Fwd.h"

/// Who the player is, what they have earned and which maps they have reached. Also the one way to log out.
class AccountManager : public Singleton<AccountManager> {
public:
    using MapList = RecordList<CPlayerMapInfo>;

    /// The pictures that the reward of one map can show, by asset name.
    struct MapIcons {
        std::vector<std::string> packs;
        std::vector<std::string> fish;
    };

    AccountManager() { Load(); }

    int64_t PID() const { return m_PID; }
    const std::string& AccessKey() const { return m_AccessKey; }
    int64_t Coin() const { return m_Coin; }
    int64_t GoldBar() const { return m_GoldBar; }
    int Level() const { return m_Level; }
    int Exp() const { return m_Exp; }
    const std::string& CountryCode() const { return m_CountryCode; }
    int Trophy() const { return m_Trophy; }
    int BattleRank() const { return m_BattleRank; }
    EPlayerState PlayerState() const { return m_ePlayerState; }
    int MaxUnLockMap() const { return m_MaxUnLockMap; }
    bool IsNewUser() const { return m_isNewUser; }
    uint8_t VIPGroupID() const { return m_VIPGroupID; }
    const MapList& GetMapList() const { return m_mapInfos; }

    /// Both the login answer and the lures, which come last, have arrived.
    bool IsLoggedIn() const { return m_isLoggedIn && m_isLureInfo; }
    bool CheckPlayerState(EPlayerState state) const { return m_ePlayerState == state; }
    bool isCoin(int64_t coin) const { return m_Coin >= coin; }
    bool IsCoinCheck(int64_t price) const { return isCoin(price); }
    bool IsCashCheck(int64_t price) const { return m_GoldBar >= price; }
    /// Whether the map is listed, locked or not.
    bool IsMapCheck(int mapID) const { return FindMap(mapID) != nullptr; }
    bool IsOpenMap(int mapID) const;
    /// Whether single play has paid all of today's coins.
    bool IsCoinRewardMax() const;

    void Initialize() { Load(); }
    /// Reads the identity that the device keeps.
    void Load();
    void Save(int64_t pid, const std::string& accessKey);

    void Login(const GS2CProtocol_LoginAck& packet);
    void OnLoginLure() { m_isLureInfo = true; }
    void SetPlayerInfo(const GS2CProtocol_NotifyPlayerInfo& packet);
    void SetMapInfo(const MapList& maps);
    /// Asks for the icons of the maps that have come within reach since `prevUnlockMap`.
    void CheckMapAssetData(int prevUnlockMap) const;

    void ClearData(bool bCloseAllUI);
    void Logout();
    void ChangeAccount(int64_t pid, const std::string& accessKey);
    /// Forgets the identity and every preference, so that the next login makes a new account.
    void ResetGuestAccount(bool bRelogin, bool bCloseAllUI);

    bool IsRecommandUpdate = false;

    /// Whether the coins grew, and whether the gold bars did.
    Callback<bool, bool> CallbackUpdateMoney;
    Event<> SetPlayerInfoEvent;
    Event<const GS2CProtocol_LoginAck&> LoggedIn;
    Event<const MapIcons&> IconsWanted;
    /// Everything that holds the player's state must drop it. The argument asks to close every popup too.
    Event<bool> Cleared;
    /// After `Cleared`: time to return to the title.
    Event<> LoggedOut;
    Event<> ChangingAccount;
    Event<> ResettingToGuest;

private:
    const CPlayerMapInfo* FindMap(int mapID) const;

    bool m_isLoggedIn = false;
    bool m_isLureInfo = false;
    bool m_isNewUser = false;
    int64_t m_PID = 0;
    std::string m_AccessKey;
    int64_t m_Coin = 0;
    int64_t m_GoldBar = 0;
    int m_Level = 0;
    int m_Exp = 0;
    std::string m_CountryCode;
    int m_Trophy = 0;
    int m_BattleRank = 0;
    EPlayerState m_ePlayerState{};
    int m_MaxUnLockMap = 0;
    int m_DailyRewardCoin = 0;
    DateTime m_DailyRewardCoinResetTime;
    uint8_t m_VIPGroupID = 0;
    MapList m_mapInfos;
};
