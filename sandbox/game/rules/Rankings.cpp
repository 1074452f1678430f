
/*
 * Scores a landed fish on the ranking boards where it counts and answers the client's searches for
 * those boards. RankCatch is the writing side: Counts decides per board, the realm's rankings take
 * the points, and the rush and masters boards then push their new list to the player. The search
 * handlers only read, through List and Mine, which take the board's current round from the
 * calendar and turn each place into the record type that the message holds. No state is kept here;
 * scores, seasons and accounts all belong to the realm and the player.
 */
#include "messages/Catalogue.h"
#include "messages/QuestMessages.h"
#include "messages/RankingMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

/// How many places a ranking lists; a player further down sees their own place beside them.
constexpr size_t kListed = 100;

// Bots have no account to look up, so their name and level come from the rankings themselves. For
// anyone else a missing account still yields a usable profile, with the pid as the name and level
// 1, so one unknown pid does not spoil a whole list.
std::shared_ptr<CRankingProfileInfo> ProfileOf(Realm& realm, int64_t pid) {
    auto profile = std::make_shared<CRankingProfileInfo>(CRankingProfileInfo{.PID = pid, .CountryCode = "US"});
    if (Rankings::IsBot(pid)) {
        const Rankings::Bot bot = realm.rankings.BotOf(pid);
        profile->Name = bot.name;
        profile->Level = bot.level;
        profile->Platform = EPlatform::GUEST;
        return profile;
    }
    const std::optional<Account> account = realm.accounts.Find(pid);
    profile->Name = account ? account->name : std::to_string(pid);
    profile->Level = account ? account->standing.level : 1;
    profile->Platform = EPlatform::GUEST;
    // A linked account shows its first link in the container's order in place of GUEST; without
    // links PlatformID keeps its default.
    if (account && !account->links.empty()) std::tie(profile->Platform, profile->PlatformID) = *account->links.begin();
    return profile;
}

/// A place as the record of its ranking's answer.
template <class Record>
std::shared_ptr<Record> RecordOf(Realm& realm, const Ranked& ranked) {
    auto record = std::make_shared<Record>();
    record->PID = ranked.pid;
    record->Rank = ranked.rank;
    record->Point = ranked.points;
    record->ProfileInfo = ProfileOf(realm, ranked.pid);
    // Records differ by board: only the rush record carries a fish and its stars directly, so
    // these fields must stay behind the compile-time check for the template to build for the
    // others.
    if constexpr (std::is_same_v<Record, CRushRankingRecordInfo>) {
        record->FishID = ranked.fish;
        record->StarCnt = ranked.stars;
    }
    if constexpr (std::is_same_v<Record, CMastersRankingRecordInfo>) {
        // Fish 0 means that the place has no fish to show, and FishInfos then stays empty.
        if (ranked.fish != 0) {
            auto fish = std::make_shared<CMastersRankingFishInfo>();
            fish->FishID = ranked.fish;
            fish->Point = ranked.fishPoints;
            fish->StarCnt = ranked.stars;
            record->FishInfos.push_back(fish);
        }
    }
    return record;
}

// Null when the player has no place in the running round, which leaves the record in the answer
// unset.
template <Board board, class Record>
std::shared_ptr<Record> Mine(Player& player) {
    Realm& realm = player.realm;
    const auto ranked = realm.rankings.Find(board, realm.calendar.Current(board).id, player.account.pid);
    return ranked ? RecordOf<Record>(realm, *ranked) : nullptr;
}

/// The running round's list, with the player's own place.
template <Board board, class Ack>
void List(Player& player, Ack& ack) {
    using Record = typename decltype(ack.RecordInfos)::value_type::element_type;
    // Record is deduced from the element type of the message's own RecordInfos, so a new board
    // needs only its message, plus a branch in RecordOf if its record has extra fields.
    Realm& realm = player.realm;
    for (const Ranked& ranked : realm.rankings.Top(board, realm.calendar.Current(board).id, kListed)) {
        ack.RecordInfos.push_back(RecordOf<Record>(realm, ranked));
    }
    ack.MyRecordInfo = Mine<board, Record>(player);
}

// The request holds nothing that the list depends on; its type is in the signature so that the
// desk can tell which message this handler answers.
template <Board board, class Request, class Ack>
void Search(Player& player, const Request&, Ack& ack) {
    List<board>(player, ack);
}

// The same list for requests that are registered by their protocol number and have no message type
// here.
template <Board board, class Ack>
void SearchAll(Player& player, Ack& ack) {
    List<board>(player, ack);
}

template <Board board, class Ack>
void SearchMine(Player& player, Ack& ack) {
    ack.RecordInfo = Mine<board, typename decltype(ack.RecordInfo)::element_type>(player);
}

// The account keeps one joined round per board, so joining an earlier round does not carry over:
// with 7 stored, round 8 counts as not joined.
bool IsJoined(const Player& player, Board board, int32_t round) {
    const auto joined = player.account.events.joined.find(static_cast<uint8_t>(board));
    return joined != player.account.events.joined.end() && joined->second == round;
}

bool IsGoal(const std::vector<int32_t>& goals, int32_t fish) { return std::ranges::find(goals, fish) != goals.end(); }

/// Whether the catch counts in the board's running round: the rush and the masters count their goal fish for those
/// who joined, the quests every catch.
bool Counts(const Player& player, Board board, int32_t fish) {
    const Realm& realm = player.realm;
    const DateTime now = realm.clock.UtcNow();
    // Used by both masters cases: the beginners' goal fish are looked up by this season's number
    // too, while their joining is checked against the number of their own season.
    const int32_t masters = realm.seasons.Masters(now).number;
    switch (board) {
        case Board::Rush: {
            const int32_t round = realm.calendar.Current(Board::Rush).id;
            // Having a current round is not enough for the rush; its season must also be in the
            // RUNNING state.
            return realm.seasons.Rush(now).state == ESeasonState::RUNNING && IsJoined(player, board, round) &&
                   realm.seasons.RushGoalFish(round) == fish;
        }
        // This case and the next test PlaysBeginnerMasters in opposite ways, so a catch scores on
        // at most one of the two masters boards.
        case Board::Masters:
            return !PlaysBeginnerMasters(player) && IsJoined(player, board, masters) &&
                   IsGoal(realm.seasons.MastersGoalFish(masters), fish);
        case Board::BeginnerMasters:
            return PlaysBeginnerMasters(player) && IsJoined(player, board, realm.seasons.BeginnerMasters(now).number) &&
                   IsGoal(realm.seasons.MastersGoalFish(masters), fish);
        case Board::Quest:
        case Board::WeeklyQuest: return true;
    }
    return false;
}

// Fills the push exactly as a search answer is filled, so the client gets the full list and its
// own place rather than a difference.
template <Board board, class Push>
void TellRanking(Player& player) {
    Push push;
    List<board>(player, push);
    player.TellLate(std::move(push));
}

}  // namespace

// One catch can score on several boards at once, for instance on the rush and on both quest
// boards, since each board is judged separately.
void RankCatch(Player& player, const Catch& landed) {
    for (const Board board : Calendar::kBoards) {
        if (!Counts(player, board, landed.fish)) continue;
        // Must come before TellRanking, which reads the rankings again and would otherwise send
        // the list without this catch.
        player.realm.rankings.Add(board, player.account.pid, landed.fish, landed.sizePoint, landed.stars);
        switch (board) {
            case Board::Rush: TellRanking<Board::Rush, GS2CProtocol_NotifyRefreshRushRankingInfo>(player); break;
            case Board::Masters:
                TellRanking<Board::Masters, GS2CProtocol_NotifyRefreshMastersRankingInfo>(player);
                break;
            case Board::BeginnerMasters:
                TellRanking<Board::BeginnerMasters, GS2CProtocol_NotifyRefreshBeginnerMastersRankingInfo>(player);
                break;
            // The quest boards take the points without a push; their list goes out when the client
            // searches for it.
            default: break;
        }
    }
}

// The first three handlers are matched by the request type in their signature, the rest by an
// explicit protocol number. Each board must be paired with its own answer type, as the template
// takes the record's shape from it.
void AddRankingRules(Desk& desk) {
    using enum Board;
    desk.Answer(Search<Rush, C2GSProtocol_SearchRushRankingReq, GS2CProtocol_SearchRushRankingAck>);
    desk.Answer(Search<Masters, C2GSProtocol_SearchMastersRankingReq, GS2CProtocol_SearchMastersRankingAck>);
    desk.Answer(Search<BeginnerMasters, C2GSProtocol_SearchBeginnerMastersRankingReq,
                       GS2CProtocol_SearchBeginnerMastersRankingAck>);
    desk.Answer(C2GSProtocol::SearchQuestRankingReq, SearchAll<Quest, GS2CProtocol_SearchQuestRankingAck>);
    desk.Answer(C2GSProtocol::SearchWeeklyQuestRankingReq,
                SearchAll<WeeklyQuest, GS2CProtocol_SearchWeeklyQuestRankingAck>);

    desk.Answer(C2GSProtocol::SearchRushMyRankReq, SearchMine<Rush, GS2CProtocol_SearchRushMyRankAck>);
    desk.Answer(C2GSProtocol::SearchMastersMyRankReq, SearchMine<Masters, GS2CProtocol_SearchMastersMyRankAck>);
    desk.Answer(C2GSProtocol::SearchBeginnerMastersMyRankReq,
                SearchMine<BeginnerMasters, GS2CProtocol_SearchBeginnerMastersMyRankAck>);
    desk.Answer(C2GSProtocol::SearchQuestMyRankReq, SearchMine<Quest, GS2CProtocol_SearchQuestMyRankAck>);
    desk.Answer(C2GSProtocol::SearchWeeklyQuestMyRankReq,
                SearchMine<WeeklyQuest, GS2CProtocol_SearchWeeklyQuestMyRankAck>);
}

}  // namespace sandbox
