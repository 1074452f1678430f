/*
 * Turns a session's messages into changes of a player's account and sends back what changed.
 * Logging in records a visit under the session's peer ID, and Serve and ServeInRoom start from
 * that visit. These two, Settle and TurnDay follow one course: begin a transaction, take a
 * snapshot of the account, bring its day up to date, change and save it, commit, and only then
 * send news made from the snapshot and the result. A Refusal thrown by a rule leaves before the
 * commit, so no news goes out.
 */
#include "sandbox/game/Desk.h"

#include "messages/Catalogue.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/News.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Tutorial.h"

namespace sandbox {
namespace {

/// The sandbox keeps no record of spending: every player is in the first VIP group, whose offers the tables list.
constexpr uint8_t kVIPGroup = 1;

}  // namespace

Desk::Desk(GameServer& server, Realm& realm) : m_server(server), m_realm(realm) {
    server.On<C2GSProtocol_LoginReq>([this](Session& session, const auto& request) { LogIn(session, request); });
    server.SessionEnded.Add(this, [this](Session& session) { m_visits.erase(session.PeerID()); });
    server.Updating.Add(this, [this] { TendAll(); });
}

void Desk::Tend(bool (*due)(const Realm&, const Account&), void (*rule)(Player&)) { m_chores.push_back({due, rule}); }

void Desk::TendAll() {
    const DateTime now = m_realm.clock.UtcNow();
    // Measured on the game clock: an update 0.4 s after the last round of chores does nothing, one
    // exactly 1 s after runs them.
    if (m_chores.empty() || now - m_lastTended < TimeSpan::FromSeconds(1)) return;
    m_lastTended = now;
    ForEachVisit([this](Session& session, const Visit& visit) {
        const std::optional<Account> account = m_realm.accounts.Find(visit.pid);
        if (!account) return;
        for (const Chore& chore : m_chores) {
            // `due` judges the account as read before the first chore, while Serve reads it anew
            // for the rule. Going through Serve also exposes chores to the desk's faults.
            if (chore.due(m_realm, *account)) Serve(session, chore.rule, [](EErrorCode) {});
        }
    });
}

void Desk::LogIn(Session& session, const C2GSProtocol_LoginReq& request) {
    // The old visit goes first, so a session whose new login is refused ends up logged out instead
    // of keeping its earlier player.
    m_visits.erase(session.PeerID());
    try {
        Require(!m_realm.random.Chance(faults.refusal), EErrorCode::UNKNOWN);
        auto transaction = m_realm.accounts.Begin();
        GS2CProtocol_LoginAck ack;
        Player player = Admit(request, ack);
        StartDay(player.account);
        SettleQuests(player);
        SettleTutorial(player);
        ack.TutorialStep = player.account.tutorial.step;
        ack.VIPGroupID = kVIPGroup;
        m_realm.accounts.Save(player.account);
        transaction.Commit();

        // Recorded only after the commit, so a refused login leaves no visit. The number comes
        // from the realm, which lets Latest tell the newer of two logins.
        m_visits[session.PeerID()] = {.pid = ack.PID, .login = ++m_realm.logins};
        session.Send(ack);
        // A login has no earlier state to compare with, hence the null. The answer has gone out
        // already, whereas Serve sends it after the news.
        SendNews(session, player, nullptr);
        LoggedIn(session, player);
    } catch (const Refusal& refusal) {
        session.Send(GS2CProtocol_LoginAck{.ErrorCode = refusal.code});
    }
}

// Fills in the PID and key of the answer and returns the player for LogIn to save, inside the
// transaction that LogIn has begun. PID 0 with the key "0" creates an account; any other pair must
// pass IsAccessKey.
Player Desk::Admit(const C2GSProtocol_LoginReq& request, GS2CProtocol_LoginAck& ack) {
    if (request.PID == 0 && request.AccessKey == "0") {
        Player player = Player::Create(m_realm);
        // Scenarios add up: each one the realm has alters the same new player, in this order.
        // Returning players skip them all.
        if (m_realm.scenarios.Has("tutorial-done")) FinishTutorial(player);
        if (m_realm.scenarios.Has("tutorial-late")) MakeLateLearner(player);
        if (m_realm.scenarios.Has("tutorial-last-claim")) LeaveLastMilestone(player);
        if (m_realm.scenarios.Has("veteran")) player.MakeVeteran();
        if (m_realm.scenarios.Has("tackle")) player.MakeTackleOwner();
        if (m_realm.scenarios.Has("quests")) MakeQuestTaker(player);
        if (m_realm.scenarios.Has("events")) {
            if (!m_realm.scenarios.Has("veteran")) player.MakeVeteran();
            PrepareEvents(player);
        }
        if (m_realm.scenarios.Has("shop")) {
            player.MakeShopper();
            player.OpenShopOffers();
            player.MakePackOwner();
            player.LeaveShopGifts();
        }
        if (m_realm.scenarios.Has("broke")) player.EmptyPurse();
        if (m_realm.scenarios.Has("short-of-coins")) player.SpendCoins();
        ack.PID = player.account.pid;
        ack.AccessKey = m_realm.accounts.IssueAccessKey(ack.PID);
        return player;
    }
    Require(m_realm.accounts.IsAccessKey(request.PID, request.AccessKey), EErrorCode::NOT_FOUND_PLAYER);
    ack.PID = request.PID;
    ack.AccessKey = request.AccessKey;
    return {m_realm, m_realm.accounts.Find(request.PID).value()};
}

// `refusal` means something only when the result is null: on success it still reads
// NOT_FOUND_PLAYER, set in advance for the missing visit.
Desk::Visit* Desk::Admitted(Session& session, EErrorCode& refusal) {
    const auto visit = m_visits.find(session.PeerID());
    refusal = EErrorCode::NOT_FOUND_PLAYER;
    if (visit == m_visits.end()) return nullptr;
    // Rolled before the refusal, so a request that is then refused can bring nonsense as well.
    if (m_realm.random.Chance(faults.nonsense)) SendNonsense(session);
    if (m_realm.random.Chance(faults.refusal)) {
        // Small codes are known to the client; some of these are not.
        constexpr int kCodes = 30;
        refusal = static_cast<EErrorCode>(m_realm.random.Range(1, kCodes));
        return nullptr;
    }
    return &visit->second;
}

void Desk::Serve(Session& session, const std::function<void(Player&)>& rule,
                 const std::function<void(EErrorCode)>& answer) {
    EErrorCode refusal{};
    Visit* visit = Admitted(session, refusal);
    if (!visit) return answer(refusal);
    // Both live outside the try block because the news is made from them after the commit.
    std::optional<Player> served;
    Account before;
    try {
        auto transaction = m_realm.accounts.Begin();
        // Taken before StartDay, so counters that the new day resets differ from the snapshot too.
        before = m_realm.accounts.Find(visit->pid).value();
        Player& player = served.emplace(m_realm, before, visit->cast);
        StartDay(player.account);
        rule(player);
        m_realm.accounts.Save(player.account);
        transaction.Commit();
    } catch (const Refusal& refused) {
        return answer(refused.code);
    }
    // The visit gets the cast only after the commit; a refused rule leaves it with the one it had.
    visit->cast = served->cast;
    SendNews(session, *served, &before);
    for (EncodedRecord& record : served->told) session.Send(std::move(record));
    answer(EErrorCode::SUCCESS);
    SendNews(session, *served, &before, Moment::AfterAnswer);
}

EErrorCode Desk::ServeInRoom(Session& session, const RoomRule& rule) {
    EErrorCode refusal{};
    Visit* visit = Admitted(session, refusal);
    if (!visit) return refusal;
    Room* room = m_realm.rooms.Of(visit->pid);
    if (!room) return EErrorCode::MATCH_NOT_EXISTS_ROOM;
    const Seat across = room->Across(visit->pid);
    try {
        auto transaction = m_realm.accounts.Begin();
        const Account before = m_realm.accounts.Find(visit->pid).value();
        Player player{m_realm, before, visit->cast};
        StartDay(player.account);

        // The rival may not be logged in here. The visit is then null: their account is still
        // changed and saved, but no news is sent.
        auto [rivalVisit, rivalSession] = FindVisit(across.pid);
        std::optional<Account> rivalBefore;
        std::optional<Player> rival;
        if (!across.scripted) {
            rivalBefore = m_realm.accounts.Find(across.pid);
            Require(rivalBefore.has_value(), EErrorCode::NOT_FOUND_PLAYER);
            rival.emplace(m_realm, *rivalBefore, rivalVisit ? rivalVisit->cast : std::nullopt);
            StartDay(rival->account);
        }
        rule(player, rival ? &*rival : nullptr, *room);
        m_realm.accounts.Save(player.account);
        if (rival) m_realm.accounts.Save(rival->account);
        transaction.Commit();

        visit->cast = player.cast;
        SendNews(session, player, &before);
        if (rival && rivalVisit) {
            rivalVisit->cast = rival->cast;
            SendNews(*rivalSession, *rival, &*rivalBefore);
        }
        return EErrorCode::SUCCESS;
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
}

// Starts from login number 0, so only a visit with a higher number counts. With logins 3 and 7 of
// the same pid, the session of login 7 is returned.
std::pair<Session*, uint64_t> Desk::Latest(int64_t pid) {
    std::pair<Session*, uint64_t> latest{nullptr, 0};
    for (Session* session : m_server.Sessions()) {
        const auto visit = m_visits.find(session->PeerID());
        if (visit != m_visits.end() && visit->second.pid == pid && visit->second.login > latest.second)
            latest = {session, visit->second.login};
    }
    return latest;
}

// Bypasses Admitted, so the desk's faults do not touch it and no visit is needed. For a player who
// is not logged in here the change is kept and the records in `told` are not sent.
bool Desk::Settle(int64_t pid, const std::function<void(Player&)>& rule) {
    auto [session, login] = Latest(pid);
    Visit* visit = session ? &m_visits.at(session->PeerID()) : nullptr;
    std::optional<Player> served;
    Account before;
    try {
        auto transaction = m_realm.accounts.Begin();
        const auto found = m_realm.accounts.Find(pid);
        Require(found.has_value(), EErrorCode::NOT_FOUND_PLAYER);
        before = *found;
        Player& player = served.emplace(m_realm, before, visit ? visit->cast : std::nullopt);
        StartDay(player.account);
        rule(player);
        m_realm.accounts.Save(player.account);
        transaction.Commit();
    } catch (const Refusal&) {
        return false;
    }
    if (visit) {
        visit->cast = served->cast;
        SendNews(*session, *served, &before);
        for (EncodedRecord& record : served->told) session->Send(std::move(record));
    }
    return true;
}

std::pair<Desk::Visit*, Session*> Desk::FindVisit(int64_t pid) {
    for (Session* session : m_server.Sessions()) {
        const auto visit = m_visits.find(session->PeerID());
        if (visit != m_visits.end() && visit->second.pid == pid) return {&visit->second, session};
    }
    return {nullptr, nullptr};
}

// Can run many times a day, since std::exchange stores today and returns the day stored before.
// With rewardDay 100 and today 101 it compares 100 with 101 and resets; the next call compares 101
// with 101 and does nothing. The flag pack keeps a day of its own.
void Desk::StartDay(Account& account) const {
    const int today = Today();
    if (std::exchange(account.rewardDay, today) != today) {
        account.standing.coinRewardsToday = 0;
        for (auto& [slot, offer] : account.dailyOffer) offer.bought = 0;
    }
    if (std::exchange(account.flagPack.day, today) != today) account.flagPack.opensToday = 0;
}

// Whole days only, so the number changes at midnight UTC: 1 day and 23 hours after DateTime()
// still gives 1.
int Desk::Today() const { return (m_realm.clock.UtcNow() - DateTime()).Days(); }

void Desk::TurnDay() {
    if (std::exchange(m_day, Today()) == m_day) return;
    // Each account gets a transaction of its own. Players who are not logged in are passed over;
    // StartDay catches up when they next log in or are settled.
    ForEachVisit([this](Session& session, const Visit& visit) {
        auto transaction = m_realm.accounts.Begin();
        const std::optional<Account> before = m_realm.accounts.Find(visit.pid);
        if (!before) return;
        Player player{m_realm, *before, visit.cast};
        StartDay(player.account);
        m_realm.accounts.Save(player.account);
        transaction.Commit();
        SendNews(session, player, &*before);
    });
}

void Desk::TellEach(const std::function<void(Session&, const Player&)>& tell) {
    ForEachVisit([this, &tell](Session& session, const Visit& visit) {
        if (const std::optional<Account> account = m_realm.accounts.Find(visit.pid))
            tell(session, Player{m_realm, *account, visit.cast});
    });
}

void Desk::ForEachVisit(const std::function<void(Session&, const Visit&)>& each) {
    for (Session* session : m_server.Sessions()) {
        const auto visit = m_visits.find(session->PeerID());
        if (visit != m_visits.end()) each(*session, visit->second);
    }
}

void Desk::SendNonsense(Session& session) {
    constexpr uint8_t kUnknown = 250;
    // kUnknown is promoted to int before the minus, so the value passed is -250 and not a wrapped
    // byte.
    session.Send(GS2CProtocol_NotifyLureInfo{{nullptr, std::make_shared<CPlayerLureInfo>(CPlayerLureInfo{-kUnknown})}});
    session.Send(
        GS2CProtocol_NotifyBoosterInfo{{nullptr, std::make_shared<CPlayerBoosterInfo>(CPlayerBoosterInfo{kUnknown})}});
    session.Send(GS2CProtocol_NotifyEquipInfo{{nullptr}});
    session.Send(GS2CProtocol_NotifyLicenseInfo{{nullptr}});
    session.Send(GS2CProtocol_NotifyFishInfo{{nullptr}});
    session.Send(GS2CProtocol_NotifyMapInfo{{nullptr}});
    session.Send(GS2CProtocol_NotifyPlatformInfo{{nullptr}});
    session.Send(GS2CProtocol_NotifyOpenPackInfo{});
    session.Send(GS2CProtocol_NotifyFlagPackInfo{});
    session.Send(GS2CProtocol_NotifyQuestProgress{});
    session.Send(GS2CProtocol_NotifyHookFishInfo{});
    session.Send(GS2CProtocol_NotifyQuestSeasonResult{});
}

}  // namespace sandbox
