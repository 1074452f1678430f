#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"
#include "messages/Fwd.h"
#include "net/wire/CMessage.h"
#include "protocol/news/EventNews.h"
#include "protocol/news/FishingNews.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/news/QuestNews.h"
#include "protocol/news/ShopNews.h"
#include "protocol/news/TackleNews.h"
#include "protocol/requests/BattleRequests.h"
#include "protocol/requests/EventRequests.h"
#include "protocol/requests/FishingRequests.h"
#include "protocol/requests/PlayerRequests.h"
#include "protocol/requests/ShopRequests.h"
#include "protocol/requests/TackleRequests.h"

/// The game's end of the conversation with its server: it pumps the connection, logs in and sends every request.
///
/// The answers are routed to their managers in `app/wiring`, which also raises the news of each feature that this
/// class gathers. A screen that only listens includes the feature's header of `protocol/news/`.
class FishingNetwork : public SingletonComponent<FishingNetwork>,
                       public FishingNews,
                       public TackleNews,
                       public ShopNews,
                       public QuestNews,
                       public EventNews,
                       public PlayerNews,
                       public FishingRequests,
                       public TackleRequests,
                       public PlayerRequests,
                       public BattleRequests,
                       public ShopRequests,
                       public EventRequests {
public:
    using SingletonComponent<FishingNetwork>::Instance;

    DateTime ServerTime() const;
    /// From a lost session or a refused login until the next successful login.
    bool IsLeaveServer() const { return m_bIsLeaveServer; }

    /// The login follows by itself once the session is joined.
    void Connect(const std::string& serverUri, bool bIsChangeServer);
    void Login();
    void OnDisconnectOk();

    /// Sends any request, and raises the blocker that `FOR_EACH_BLOCKING_REQUEST` gives it until its answer comes. The
    /// named senders of each feature use it.
    void Send(EncodedRecord request);
    /// The same for a request that has no record.
    void Send(EProtocolID request);

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnWoken();

    void OnJoinServer();
    void OnLeaveServer();
    void OnlineServer();
    void OfflineServer();
    void OnLoginAckEvent(const GS2CProtocol_LoginAck& ack);
    void OpenPopupDisconnect();

    bool m_bIsLeaveServer = false;
    /// The notice of a lost session stays until the player answers it or a new session starts.
    bool m_isDisconnectOwed = false;
};
