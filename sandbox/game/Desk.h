#pragma once

#include <functional>
#include <map>

#include "messages/AccountMessages.h"
#include "sandbox/game/Player.h"
#include "sandbox/wire/GameServer.h"

namespace sandbox {

/// Logs players in and serves their requests: each runs in one transaction, and what it changed goes out before its
/// answer.
class Desk : public Tracked {
public:
    /// Deliberate misbehaviour, as chances for each request.
    struct Faults {
        /// The request is refused with some error code.
        double refusal = 0;
        /// Absent records and unknown ids come with the answer.
        double nonsense = 0;
    };

    Desk(GameServer& server, Realm& realm);

    /// `rule` fills in the answer or throws `Refusal`, whose code the answer then carries.
    template <class Request, class Ack>
    void Answer(void (*rule)(Player&, const Request&, Ack&)) {
        m_server.On<Request>([this, rule](Session& session, const Request& request) {
            Ack ack;
            const auto answer = [&](EErrorCode code) {
                ack.ErrorCode = code;
                session.Send(ack);
            };
            Serve(
                session, [&](Player& player) { rule(player, request, ack); }, answer);
        });
    }
    /// The same for a request without a record.
    template <class Ack>
    void Answer(EProtocolID id, void (*rule)(Player&, Ack&)) {
        m_server.On(id, [this, rule](Session& session) {
            Ack ack;
            const auto answer = [&](EErrorCode code) {
                ack.ErrorCode = code;
                session.Send(ack);
            };
            Serve(
                session, [&](Player& player) { rule(player, ack); }, answer);
        });
    }
    /// The same for a notice that the client expects no answer to: the rule's news is all it hears.
    void Notice(EProtocolID id, void (*rule)(Player&)) {
        m_server.On(id, [this, rule](Session& session) {
            Serve(
                session, [&](Player& player) { rule(player); }, [](EErrorCode) {});
        });
    }
    /// The same for a player who sits in a room, which is refused elsewhere. The rule may change the accounts of both
    /// players, which are kept or undone as one, and each player hears of what changed in theirs. Across from a
    /// scripted opponent, which has no account, `rival` is null.
    template <class Request, class Ack>
    void AnswerInRoom(void (*rule)(Player& player, Player* rival, Room& room, const Request&, Ack&)) {
        m_server.On<Request>([this, rule](Session& session, const Request& request) {
            Ack ack;
            ack.ErrorCode = ServeInRoom(
                session, [&](Player& player, Player* rival, Room& room) { rule(player, rival, room, request, ack); });
            session.Send(ack);
        });
    }

    /// The same for a notice that has no answer: a refusal is dropped.
    template <class Request>
    void Hear(void (*rule)(Player&, const Request&)) {
        m_server.On<Request>([this, rule](Session& session, const Request& request) {
            Serve(
                session, [&](Player& player) { rule(player, request); }, [](EErrorCode) {});
        });
    }
    void Hear(EProtocolID id, void (*rule)(Player&)) {
        m_server.On(id, [this, rule](Session& session) {
            Serve(
                session, [&](Player& player) { rule(player); }, [](EErrorCode) {});
        });
    }

    /// The session of the player's latest login here, and the number of that login, which grows across desks; null
    /// when they are not logged in here.
    std::pair<Session*, uint64_t> Latest(int64_t pid);
    /// Runs `rule` on the player's account in a transaction of its own, outside any request of theirs, such as when
    /// the clock ends their battle. When they are logged in here they hear of what changed. False when it refused.
    bool Settle(int64_t pid, const std::function<void(Player&)>& rule);

    /// After a login's news.
    Event<Session&, Player&> LoggedIn;

    /// At the server's midnight, starts the new day for every player logged in, who hears of what it changed.
    void TurnDay();
    /// Tells every player logged in here what `tell` has for them, outside any request of theirs.
    void TellEach(const std::function<void(Session&, const Player&)>& tell);

    /// Runs `rule` on the account of each player who is logged in and for whom `due` holds, as if the player had
    /// asked, and tells them what changed. Looks once a game second at most; the server's update drives it.
    void Tend(bool (*due)(const Realm&, const Account&), void (*rule)(Player&));

    Faults faults;

private:
    struct Visit {
        int64_t pid = 0;
        std::optional<Cast> cast;
        uint64_t login = 0;
    };

    void LogIn(Session& session, const C2GSProtocol_LoginReq& request);
    Player Admit(const C2GSProtocol_LoginReq& request, GS2CProtocol_LoginAck& ack);
    using RoomRule = std::function<void(Player&, Player*, Room&)>;

    /// Runs the rule and calls `answer` with its code, between the news that the rule wants before it and after it.
    void Serve(Session& session, const std::function<void(Player&)>& rule,
               const std::function<void(EErrorCode)>& answer);
    EErrorCode ServeInRoom(Session& session, const RoomRule& rule);
    /// Null when the session has not logged in; also gives the refusal of the desk's faults.
    Visit* Admitted(Session& session, EErrorCode& refusal);
    /// The visit and the session of a player who is logged in.
    std::pair<Visit*, Session*> FindVisit(int64_t pid);
    /// Calls `each` with the session and the visit of every player who is logged in.
    void ForEachVisit(const std::function<void(Session&, const Visit&)>& each);
    void StartDay(Account& account) const;
    /// Counted from year 1.
    int Today() const;
    void SendNonsense(Session& session);
    void TendAll();

    struct Chore {
        bool (*due)(const Realm&, const Account&);
        void (*rule)(Player&);
    };
    std::vector<Chore> m_chores;
    DateTime m_lastTended;

    GameServer& m_server;
    Realm& m_realm;
    std::map<EPeerID, Visit> m_visits;
    int m_day = -1;
};

}  // namespace sandbox
