#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/World.h"
#include "base/time/DateTime.h"
#include "net/ResourceCheck.h"
#include "net/wire/CMessage.h"
#include "protocol/MessageEvents.h"

class CNetClient;
struct ProtocolDeclarations;
enum class EItemType;

/// The one object through which the game talks to its servers.
///
/// It uses the world's `Clock`, `Transport`, `HttpClient` and `Settings`. Every handler and message event runs inside
/// `Update`, except `ExceptionHandler`, which may run on any thread.
class CNetworkManager : public Singleton<CNetworkManager>, public MessageEvents {
public:
    CNetworkManager();
    ~CNetworkManager();

    /// Stores the settings and prepares the dispatch. A failure goes to `ExceptionHandler` and gives false.
    bool Initialize(const std::string& resourceServerUrl, EStoreType storeType, const std::string& buildVersion);
    /// Blocks until the resource server has answered or failed, and calls `CheckResourceServerHandler` once.
    void CheckResourceServer(int currResourceVersion, EServerGroupType forcedServerGroupType);

    /// Starts a new session. An address that cannot be opened ends in `LeaveServerHandler`.
    void Connect(const std::string& uri);
    /// Once a frame: moves the session on until it has nothing left to do.
    void Update();
    /// Between frames, whenever news has come: takes in the server's messages, and sends no more than the frame allows.
    void UpdateWhileWaiting();
    /// Has `wake` called on any thread whenever something waits for `Update`. Comes before `Connect`.
    void WakeOnNews(std::function<void()> wake);
    void Close(bool isImmediately);

    /// Takes any request record.
    void SendProtocol(EncodedRecord record);
    /// For the requests that have no record.
    void SendProtocol(EProtocolID id);
    void Login(int64_t pid, const std::string& accessKey, const std::string& pushID);
    /// Handles a server's message as though it had just come, on the main thread.
    void Receive(EncodedRecord record);

    /// The clock of record for every countdown; the device's UTC until a server has told its time.
    DateTime ServerTime() const;
    std::string ServerUri() const;
    int LastLatencyMs() const;
    int AvgLatencyMs() const;

    void CheatAddCoin(int amount);
    void CheatAddGoldBar(int amount);
    void CheatAddLure(int lureID, int amount);
    void CheatAddEquip(uint8_t equipID, int amount);
    void CheatAddBooster(uint8_t boosterID, int amount);
    void CheatOpenPack(int packID);
    void CheatChangeLevel(int level);
    void TutorialSkip();
    void VerifyPackVariation();

    EStoreType StoreType{};
    CBuildVersion BuildVersion;
    /// From a switch to a battle server until the next login answer.
    bool IsChangeServer = false;

    Callback<> JoinServerHandler;
    Callback<> LeaveServerHandler;
    Callback<> RejectServerHandler;
    Callback<> OfflineServerHandler;
    Callback<> OnlineServerHandler;
    Callback<const std::exception&> ExceptionHandler;
    Callback<const std::string&> InformationHandler;
    Callback<const std::string&> DebugHandler;
    Callback<const CResultResourceServer&> CheckResourceServerHandler;
    /// The answer to a request that blocked input has come, whether it succeeded or not.
    Callback<> UnblockHandler;

private:
    ProtocolDeclarations Declarations();
    std::string AskResourceServer(const std::string& request) const;
    void CheatRewardItem(EItemType type, int key, int amount);

    void OnRecvMessage(const CMessage& message);
    void OnLoginAck(const GS2CProtocol_LoginAck& ack);
    void OnNotifyResultSearchBattleInfo(const GS2CProtocol_NotifyResultSearchBattleInfo& info);

    std::string m_resourceServerUrl;
    std::unique_ptr<CNetClient> m_netClient;
};
