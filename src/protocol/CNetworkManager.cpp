/*
 * Joins the session client, the resource server and the message dispatch behind one object.
 * `Initialize` stores the address, store type and version that the resource check and `Login` use,
 * so it comes before both. Messages from the client and those given to `Receive` meet in
 * `OnRecvMessage`, which dispatches them and reports what they throw to `ExceptionHandler`. A
 * battle search that names another server starts a new connection, and `IsChangeServer` stays set
 * from then until the login answer.
 */
#include "protocol/CNetworkManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "base/files/Settings.h"
#include "base/text/Text.h"
#include "messages/AccountMessages.h"
#include "messages/BattleMessages.h"
#include "net/HttpClient.h"
#include "net/session/CNetClient.h"
#include "net/wire/CEncryptor.h"

CNetworkManager::CNetworkManager()
    : m_netClient(std::make_unique<CNetClient>(Service<Transport>(), Service<Clock>(), /*enablePingTimer=*/true,
                                               /*enableRecvedProtocolNoticeTimer=*/true,
                                               ECryptographicKeySize::KS256)) {
    // Each lambda reaches its handler through `this` when it is called, so handlers can be
    // assigned long after construction. The client is the last member and is therefore destroyed
    // before the handlers that these lambdas use.
    m_netClient->JoinServerHandler = [this] { JoinServerHandler(); };
    m_netClient->RecvMessageHandler = [this](const CMessage& message) { OnRecvMessage(message); };
    m_netClient->LeaveServerHandler = [this] { LeaveServerHandler(); };
    m_netClient->RejectServerHandler = [this] { RejectServerHandler(); };
    m_netClient->OfflineServerHandler = [this] { OfflineServerHandler(); };
    m_netClient->OnlineServerHandler = [this] { OnlineServerHandler(); };
    m_netClient->ExceptionHandler = [this](const std::exception& error) { ExceptionHandler(error); };
    m_netClient->InformationHandler = [this](const std::string& text) { InformationHandler(text); };
    m_netClient->DebugHandler = [this](const std::string& text) { DebugHandler(text); };
}

// Defined here because the header only declares `CNetClient`, and `unique_ptr` needs the complete
// type to delete it.
CNetworkManager::~CNetworkManager() = default;

bool CNetworkManager::Initialize(const std::string& resourceServerUrl, EStoreType storeType,
                                 const std::string& buildVersion) {
    try {
        // The checks throw so that each failure leaves by the same way: the catch below reports it
        // and gives false. These three run before anything is stored, so a bad argument leaves the
        // earlier settings as they were.
        if (resourceServerUrl.empty()) throw std::invalid_argument("resourceServerUrl");
        if (buildVersion.empty()) throw std::invalid_argument("buildVersion");
        if (!IsHttpUrl(resourceServerUrl)) throw NetError("Invalid resourceServerUrl:" + resourceServerUrl);

        m_resourceServerUrl = resourceServerUrl;
        StoreType = storeType;
        // `value()` throws if the text does not parse as a version. The address and the store type
        // have already been replaced by then.
        BuildVersion = CBuildVersion::FromString(buildVersion).value();
        if (std::string error; !m_netClient->Initialize(Declarations(), error)) {
            throw NetError("Failed to initialize ProtocolMethodManager. ErrorString:" + error);
        }
        return true;
    } catch (const std::exception& error) {
        ExceptionHandler(error);
        return false;
    }
}

void CNetworkManager::CheckResourceServer(int currResourceVersion, EServerGroupType forcedServerGroupType) {
    // Declared outside the try so that the handler gets a result on both paths. On a failure the
    // code is set to INVALID, even if `ReadAnswer` had already filled in a part.
    CResultResourceServer result;
    try {
        const auto request =
            ResourceCheck::WriteRequest(BuildVersion, StoreType, currResourceVersion, forcedServerGroupType);
        ResourceCheck::ReadAnswer(AskResourceServer(request), result);
    } catch (const std::exception& error) {
        result.ErrorCode = EResourceErrorCode::INVALID;
        ExceptionHandler(error);
    }
    CheckResourceServerHandler(result);
}

std::string CNetworkManager::AskResourceServer(const std::string& request) const {
    // The same phrase encrypts the request and decrypts the answer, so both directions depend on
    // this one setting.
    const std::string& passPhrase = Service<Settings>().Text(ResourceCheck::kPassPhraseSetting);
    HttpRequest post{.url = std::string(Trim(m_resourceServerUrl))};
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The server expects the Base64 as it is, not URL-encoded.
    post.body = ToBytes("MSG=" + CEncryptor::Encrypt(passPhrase, request));

    const HttpResponse response = Service<HttpClient>().Fetch(post);
    // Throws before any decryption is tried; `CheckResourceServer` catches it and turns it into an
    // INVALID result.
    if (!response.IsSuccess()) throw NetError(response.error);
    return CEncryptor::Decrypt(passPhrase, AsText(response.body));
}

void CNetworkManager::Connect(const std::string& uri) { m_netClient->Connect(uri); }

void CNetworkManager::Update() { m_netClient->Pump(); }

void CNetworkManager::UpdateWhileWaiting() { m_netClient->PumpWhileWaiting(); }

void CNetworkManager::WakeOnNews(std::function<void()> wake) { m_netClient->NewsHandler = std::move(wake); }

void CNetworkManager::Close(bool isImmediately) { m_netClient->Close(isImmediately); }

void CNetworkManager::SendProtocol(EncodedRecord record) { m_netClient->SendProtocol(std::move(record)); }

void CNetworkManager::SendProtocol(EProtocolID id) { m_netClient->SendProtocol(id); }

void CNetworkManager::Login(int64_t pid, const std::string& accessKey, const std::string& pushID) {
    // The flag is sent as it stands: true on the login that follows a switch of server, false
    // otherwise. The version and store type are those that `Initialize` kept.
    SendProtocol(C2GSProtocol_LoginReq{.PID = pid,
                                       .AccessKey = accessKey,
                                       .BuildVersion = BuildVersion.ToDetailString(),
                                       .StoreType = StoreType,
                                       .PushID = pushID,
                                       .IsChangeServer = IsChangeServer});
}

// Takes the same path as a message from the network, so what its dispatch throws goes to
// `ExceptionHandler` and not to the caller.
void CNetworkManager::Receive(EncodedRecord record) { OnRecvMessage(CMessage::FromProtocolData(std::move(record))); }

DateTime CNetworkManager::ServerTime() const { return m_netClient->ServerTime(); }

std::string CNetworkManager::ServerUri() const {
    // The scheme is always ws, and only the remote address and port appear, whatever else the URI
    // given to `Connect` held.
    return fmt::format("ws://{}:{}", m_netClient->RemoteIP(), m_netClient->RemotePort());
}

int CNetworkManager::LastLatencyMs() const { return m_netClient->LastLatencyMs(); }

int CNetworkManager::AvgLatencyMs() const { return m_netClient->AvgLatencyMs(); }

void CNetworkManager::OnRecvMessage(const CMessage& message) {
    // Keeps an exception from one message out of whoever delivered it, the client or the caller of
    // `Receive`. A `HandlerError` is reported in a wording of its own.
    try {
        m_netClient->Methods().Dispatch(message, m_netClient->CryptoSharedKey());
    } catch (const HandlerError& error) {
        ExceptionHandler(NetError(fmt::format("An occurred exception: {}\r\n", error.what())));
    } catch (const std::exception& error) {
        ExceptionHandler(error);
    }
}

void CNetworkManager::OnLoginAck(const GS2CProtocol_LoginAck& ack) {
    // Reset before the event, so its listeners already see the switch as over. This happens on a
    // refused login too, since `ErrorCode` is not looked at here.
    IsChangeServer = false;
    LoginAckEvent(ack);
}

void CNetworkManager::OnNotifyResultSearchBattleInfo(const GS2CProtocol_NotifyResultSearchBattleInfo& info) {
    // Listeners hear of the result only if it leads to no switch: on an error, or on success
    // without an address. Otherwise the new connection takes the place of the event.
    if (info.ErrorCode != EErrorCode::SUCCESS || info.ChangeServerUrl.empty())
        return NotifyResultSearchBattleInfo(info);
    // Set before `Connect`, so that the login sent once the new session is joined carries it.
    IsChangeServer = true;
    Connect(info.ChangeServerUrl);
}

// Coins and gold bars need no key to tell one from another, so 0 fills its place.
void CNetworkManager::CheatAddCoin(int amount) { CheatRewardItem(EItemType::COIN, 0, amount); }

void CNetworkManager::CheatAddGoldBar(int amount) { CheatRewardItem(EItemType::GOLDBAR, 0, amount); }

void CNetworkManager::CheatAddLure(int lureID, int amount) { CheatRewardItem(EItemType::LURE, lureID, amount); }

void CNetworkManager::CheatAddEquip(uint8_t equipID, int amount) { CheatRewardItem(EItemType::EQUIP, equipID, amount); }

void CNetworkManager::CheatAddBooster(uint8_t boosterID, int amount) {
    CheatRewardItem(EItemType::BOOSTER, boosterID, amount);
}

void CNetworkManager::CheatOpenPack(int packID) { CheatRewardItem(EItemType::PACK, packID, 1); }

void CNetworkManager::CheatChangeLevel(int level) {
    SendProtocol(C2GSProtocol_CheatReq{ECheatCommand::CHANGE_LEVEL, {{CCheatKey::Level, std::to_string(level)}}});
}

void CNetworkManager::TutorialSkip() { SendProtocol(C2GSProtocol_CheatReq{ECheatCommand::TUTORIAL_SKIP}); }

void CNetworkManager::VerifyPackVariation() {
    SendProtocol(C2GSProtocol_CheatReq{ECheatCommand::VERIFY_PACK_VARIATION});
}

// All three values travel as text: `CheatAddLure(5, 10)` sends "LURE", "5" and "10". A type with
// no described name would go out as an empty string.
void CNetworkManager::CheatRewardItem(EItemType type, int key, int amount) {
    SendProtocol(C2GSProtocol_CheatReq{ECheatCommand::REWARD_ITEM,
                                       {{CCheatKey::ItemType, boost::describe::enum_to_string(type, "")},
                                        {CCheatKey::ItemKey, std::to_string(key)},
                                        {CCheatKey::ItemAmount, std::to_string(amount)}}});
}
