/*
 * Runs battles between two sides, from the search to the result. The request handlers change
 * searches and sides, while repeated calls of RunBattles pair the searchers and move battles
 * through Matched, Running, Overtime and Over. A battle shares its id with its room, and a
 * scripted opponent acts from a list of timed moves. Fishing joins in through BattleLure,
 * DrawBattleFish, StartBattleCast and EndBattleCast, which mark a side's line as busy or free and
 * score its best catch of either battle fish. A finished battle stays until its players' results
 * are cleared by leaving or by searching again.
 */
#include "sandbox/game/rules/Battle.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "messages/BattleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/News.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

using Stage = Battle::Stage;

/// How long a lone searcher waits before a scripted opponent takes the other seat, so that two players who search
/// at about the same time meet each other.
constexpr TimeSpan kRivalWait = TimeSpan::FromSeconds(4);
/// Without scripted opponents a search ends unanswered after this.
constexpr TimeSpan kSearchTimeout = TimeSpan::FromSeconds(30);
/// A matched player who does not say they are ready is picked for after this.
constexpr TimeSpan kReadyWait = TimeSpan::FromSeconds(15);
// Counted from the player's first ready. With the grace that Prepare adds, someone ready at second
// 2 can still pick until about second 13.5.
constexpr int32_t kPickSeconds = 10;
/// The pick that the client sends when its countdown runs out is still taken this long after.
constexpr TimeSpan kPickGrace = TimeSpan::FromSeconds(1.5);
/// How long a fish on the line may keep a battle from ending past its end time.
constexpr TimeSpan kOvertime = TimeSpan::FromSeconds(60);
constexpr int kCandidates = 3;
constexpr int kFewCandidates = 2;
constexpr int kMostLures = 2;
constexpr int32_t kWinTrophies = 25;
constexpr int32_t kLossTrophies = 12;
constexpr int32_t kWinFlags = 2;
constexpr int32_t kDrawFlags = 1;
/// The scripted opponent's phrases and emoticons.
constexpr uint8_t kFirstPhrase = 101, kLastPhrase = 112, kEmoticons = 4;
constexpr std::array kCountries{"US", "KR", "DE", "BR", "JP", "FR", "GB", "CA"};
constexpr int kRivalTrophySpread = 40;
constexpr int kRivalReplies = 3;
constexpr TimeSpan kRivalReplyDelay = TimeSpan::FromSeconds(2);

// Product and sum may wrap, which is well defined for unsigned numbers. Adding 1 keeps a seed of 0
// from vanishing in the product, and the odd factor gives different seeds different products.
uint64_t Mix(uint64_t seed, int64_t value) {
    constexpr uint64_t kOdd = 0x9E3779B97F4A7C15;
    return (seed + 1) * kOdd + static_cast<uint64_t>(value);
}

DateTime Now(const Realm& realm) { return realm.clock.UtcNow(); }

// Without lines there is no way to reach a player, and the record is dropped.
void Tell(Realm& realm, int64_t pid, EncodedRecord record) {
    if (realm.battles.lines) realm.battles.lines->Tell(pid, std::move(record));
}

/// Every player of the battle who is still in it.
template <class Record>
void TellPlayers(Realm& realm, const Battle& battle, const Record& record) {
    // The player whose act is told gets the record as well, so callers need not tell the two sides
    // apart.
    for (const BattleSide& side : battle.sides) {
        if (!side.scripted && !side.left) Tell(realm, side.pid, record);
    }
}

/// The client reads the player's battle state from the standing, which changes with it.
void TellState(Player& player) { Tell(player.realm, player.account.pid, DescribeStanding(player)); }
void TellState(Realm& realm, int64_t pid) {
    auto account = realm.accounts.Find(pid);
    // An account that cannot be found is passed over in silence; callers go on as if the player
    // had been told.
    if (!account) return;
    Player player{realm, std::move(*account)};
    TellState(player);
}

// The same realm seed, room and salt give the same draws again. Each use inside a battle has its
// own kind of salt: the start takes -1, a landing the index of its move, a chat reply the player's
// chat count and a replacement the pid of the player who backed out.
Random RandomOf(const Realm& realm, int32_t room, int64_t salt) { return Random(Mix(Mix(realm.seed, room), salt)); }

// When several of these scenarios are set, the first one tested here wins, so strong goes before
// idle and idle before even.
RivalSkill SkillOf(const Scenarios& scenarios) {
    if (scenarios.Has("rival-strong")) return RivalSkill::Strong;
    if (scenarios.Has("rival-idle")) return RivalSkill::Idle;
    if (scenarios.Has("rival-even")) return RivalSkill::Even;
    return RivalSkill::Usual;
}

/// The fish of the map that lures are made for, each its own.
std::vector<int32_t> FishOf(const Realm& realm, uint8_t map) {
    std::vector<int32_t> fish;
    for (const auto& [id, row] : realm.tables.GetRefFishs()) {
        if (row->MapID == map && !IsMapLure(*row)) fish.push_back(id);
    }
    return fish;
}

// Walks from the back and swaps each place with one at or before it. The upper bound of Range is
// left out, so for three entries the last swaps with index 0 to 2 and the middle one with 0 or 1.
// Lists of fewer than two entries stay as they are.
void Shuffle(std::vector<int32_t>& list, Random& random) {
    for (size_t index = list.size(); index > 1; --index) {
        std::swap(list[index - 1], list[random.Range(0, static_cast<int>(index))]);
    }
}

/// The fish of the map whose lures the player owns.
std::vector<int32_t> OwnFishOf(const Realm& realm, const Account& account, uint8_t map) {
    std::vector<int32_t> fish = FishOf(realm, map);
    std::erase_if(fish, [&account](int32_t id) { return !account.lures.contains(id); });
    return fish;
}

/// The player's own lures of the map first, then the lures of its other fish, which the battle lends for the
/// battle, so that every player who can fish has a full pick: the one picked is the first lure the battle gives them.
std::vector<int32_t> Candidates(const Realm& realm, const Account& account, uint8_t map, Random& random) {
    std::vector<int32_t> owned = OwnFishOf(realm, account, map);
    std::vector<int32_t> lent = FishOf(realm, map);
    std::erase_if(lent, [&account](int32_t id) { return account.lures.contains(id); });
    Shuffle(owned, random);
    Shuffle(lent, random);
    owned.insert(owned.end(), lent.begin(), lent.end());
    // Cutting comes after owned and lent are joined, so lent lures only fill the places that owned
    // ones leave: a player with two lures of the map gets both and one lent. Taking the smaller
    // size keeps resize from padding a short list with zeros.
    owned.resize(std::min<size_t>(owned.size(), realm.scenarios.Has("two-fish") ? kFewCandidates : kCandidates));
    return owned;
}

/// The highest map that every player of the battle has open and owns a lure of to pick; without one, the highest
/// open to all.
uint8_t BattleMap(const Realm& realm, const std::vector<const Account*>& accounts) {
    // Map 1 is the answer when the players share no licence, and a stocked of 0 means that no
    // shared map has a lure for everyone. If one player has maps 1 to 3 open and the other 1 and
    // 2, map 2 is taken, unless one of them owns no lure there and both own one for map 1.
    uint8_t open = 1, stocked = 0;
    for (const auto& [id, map] : realm.tables.GetRefMaps()) {
        if (!std::ranges::all_of(accounts, [id](const Account* a) { return a->licences.contains(id); })) continue;
        open = std::max(open, id);
        const auto canPick = [&realm, id](const Account* a) { return !OwnFishOf(realm, *a, id).empty(); };
        if (std::ranges::all_of(accounts, canPick)) stocked = std::max(stocked, id);
    }
    return stocked != 0 ? stocked : open;
}

// Leaves the pick open: the player sets it through Pick, or Start draws it from the candidates.
BattleSide PlayerSide(const Realm& realm, const Account& account, const BattleSearch& search, uint8_t map,
                      Random& random) {
    BattleSide side{
        .pid = account.pid, .searchType = search.type, .candidates = Candidates(realm, account, map, random)};
    side.profile = {.PID = account.pid,
                    .Trophy = account.standing.trophies,
                    .ProfileName = account.name,
                    .CountryCode = realm.scenarios.Has("gdpr") ? "DE" : "US"};
    if (!account.links.empty()) {
        // Just the first of the account's links is shown, in the order of the container.
        side.profile.Platform = account.links.begin()->first;
        side.profile.PlatformID = account.links.begin()->second;
    }
    return side;
}

// The side is ready from the beginning, so Prepare has only the player to wait for. Its pick may
// be the same fish as the player's; Start sorts that out once both picks are final.
BattleSide RivalSide(const Realm& realm, const Account& player, uint8_t map, Random& random) {
    const int64_t pid = Rankings::BotPid(random.Range(0, Rankings::kBots));
    // The spread is added on both sides and the result held at zero or more: for a player with 10
    // trophies the draw runs from -30 to 50, and the negative ones become 0.
    const int32_t trophies =
        std::max(0, player.standing.trophies + random.Range(-kRivalTrophySpread, kRivalTrophySpread + 1));
    BattleSide side{.pid = pid, .scripted = true, .ready = true};
    side.profile = {.IsAI = true,
                    .PID = pid,
                    .Trophy = trophies,
                    .ProfileName = realm.rankings.BotOf(pid).name,
                    .CountryCode = kCountries[random.Range(0, static_cast<int>(kCountries.size()))]};
    const std::vector<int32_t> fish = FishOf(realm, map);
    if (!fish.empty()) side.pick = fish[random.Range(0, static_cast<int>(fish.size()))];
    return side;
}

// The points of a side lie in the same order as the battle's fish, so one index serves both. The
// picked mark compares with this side's own pick, so the two sides' lists may mark different fish.
RecordList<CBattlePointInfo> PointsOf(const Battle& battle, const BattleSide& side) {
    RecordList<CBattlePointInfo> points;
    for (size_t index = 0; index < battle.fish.size(); ++index) {
        points.push_back(std::make_shared<CBattlePointInfo>(CBattlePointInfo{
            .FishID = battle.fish[index], .Point = side.points[index], .IsPicked = battle.fish[index] == side.pick}));
    }
    return points;
}

/// The lure of a battle fish that the battle lends a player who does not own it: at its first level, with no rod.
constexpr Lure kLentLure{.level = 1, .inUse = true};

/// The picked fish's lure, the player's own or lent, then the map's own lure and the other battle fish's as far as the
/// player owns them, at most two.
RecordList<CBattleLureInfo> LuresOf(const Realm& realm, const Battle& battle, const Account& account,
                                    const BattleSide& side) {
    // The order is the priority, since the loop below stops adding once the limit is reached. The
    // pick comes first so that it cannot be crowded out.
    std::vector<int32_t> order{side.pick};
    for (const auto& [id, row] : realm.tables.GetRefFishs()) {
        if (row->MapID == battle.map && IsMapLure(*row)) order.push_back(id);
    }
    order.insert(order.end(), battle.fish.begin(), battle.fish.end());
    RecordList<CBattleLureInfo> lures;
    std::vector<int32_t> taken;
    for (const int32_t fish : order) {
        // A zero stands for no fish. The pick is also among the battle's fish and so turns up
        // twice, which the list of taken ones catches.
        if (lures.size() >= kMostLures || fish == 0 || std::ranges::find(taken, fish) != taken.end()) continue;
        const auto owned = account.lures.find(fish);
        // Nothing but the pick is lent. With pick 7 not owned, battle fish 7 and 9, and 9 owned,
        // the player gets the lent 7 and, if they own no lure of the map itself, their own 9.
        if (owned == account.lures.end() && fish != side.pick) continue;
        const Lure& lure = owned == account.lures.end() ? kLentLure : owned->second;
        lures.push_back(std::make_shared<CBattleLureInfo>(CBattleLureInfo{fish, lure.level, lure.cards, lure.rod}));
        taken.push_back(fish);
    }
    return lures;
}

// Reads the map, fish, points and end time, so these must be set before it is called. Join calls
// it again for a player who enters a running battle, who then sees the points as they stand.
GS2CProtocol_NotifyStartBattleInfo DescribeStart(Realm& realm, const Battle& battle) {
    GS2CProtocol_NotifyStartBattleInfo start{.MapID = battle.map, .EndTime = battle.end};
    for (const BattleSide& side : battle.sides) {
        auto info = std::make_shared<CBattlePlayerInfo>();
        info->BattleProfileInfo = std::make_shared<CBattleProfileInfo>(side.profile);
        // A scripted side has no account to take lures from, so its list stays empty.
        if (!side.scripted) {
            if (const auto account = realm.accounts.Find(side.pid))
                info->BattleLureInfos = LuresOf(realm, battle, *account, side);
        }
        info->BattlePointInfos = PointsOf(battle, side);
        start.BattlePlayerInfos.push_back(std::move(info));
    }
    return start;
}

GS2CProtocol_NotifyResultSearchBattleInfo DescribeRoom(Realm& realm, const Battle& battle, int64_t pid) {
    // The address is filled in only when the battle is held elsewhere and there are lines to ask;
    // otherwise it goes out empty.
    const std::string elsewhere =
        battle.elsewhere && realm.battles.lines ? realm.battles.lines->BattleServerUrl(pid) : std::string();
    return {.RoomID = battle.room, .ChangeServerUrl = elsewhere};
}

// The battle is destroyed here, so references to it or its sides must not be used afterwards. The
// id is passed by value and outlives it. Finish may have closed the room already; erasing an
// absent id does nothing.
void Close(Realm& realm, int32_t room) {
    realm.rooms.Close(room);
    realm.battles.battles.erase(room);
}

// Matching.

void Open(Realm& realm, const std::vector<BattleSearch>& seekers) {
    std::vector<Account> accounts;
    for (const BattleSearch& seeker : seekers) {
        if (auto account = realm.accounts.Find(seeker.pid)) accounts.push_back(std::move(*account));
    }
    for (const BattleSearch& seeker : seekers) realm.battles.searches.erase(seeker.pid);
    if (accounts.size() != seekers.size()) return;

    // One seeker means a scripted opponent, two mean a battle between players.
    const bool scripted = accounts.size() == 1;
    // There is no room id yet to draw from, so 0 takes its place and the clock sets one opening
    // apart from another.
    Random random = RandomOf(realm, 0, Now(realm).Ticks());
    std::vector<const Account*> players;
    for (const Account& account : accounts) players.push_back(&account);
    const uint8_t map = BattleMap(realm, players);
    BattleSide first = PlayerSide(realm, accounts[0], seekers[0], map, random);
    // The scripted side goes second. Start and Finish look for it at index 1, so this order must
    // hold.
    BattleSide second =
        scripted ? RivalSide(realm, accounts[0], map, random) : PlayerSide(realm, accounts[1], seekers[1], map, random);
    const Room* room = realm.rooms.Open({first.pid}, {second.pid, scripted}, Now(realm));
    if (!room) return;

    Battle& battle = realm.battles.battles[room->id];
    battle = {.room = room->id,
              .map = map,
              .opened = Now(realm),
              .sides = {std::move(first), std::move(second)},
              .elsewhere = realm.scenarios.Has("battle-server"),
              .skill = SkillOf(realm.scenarios)};
    // A player in the tutorial meets the tutorial's opponent, unless a scenario says how the opponent fishes.
    if (scripted && battle.skill == RivalSkill::Usual && !accounts[0].tutorial.finished)
        battle.skill = RivalSkill::Learner;
    // The scripted side has no countdown. With its pick time at the opening, the player's alone
    // decides when Prepare starts the battle.
    if (scripted) battle.sides[1].pickEnd = battle.opened;
    for (const BattleSide& side : battle.sides) {
        if (side.scripted) continue;
        TellState(realm, side.pid);
        Tell(realm, side.pid, DescribeRoom(realm, battle, side.pid));
    }
}

void Match(Realm& realm) {
    Battles& battles = realm.battles;
    std::vector<BattleSearch> waiting;
    // The searches are copied, because Open and the timeout below erase from the original.
    for (const auto& [pid, search] : battles.searches) waiting.push_back(search);
    // Whoever has waited longest comes first and is paired first.
    std::ranges::sort(waiting, {}, &BattleSearch::since);
    // A player in the tutorial is paired with no one but the scripted opponent, whom its battle quest expects.
    const auto learning = std::ranges::stable_partition(waiting, [&realm](const BattleSearch& search) {
        const auto account = realm.accounts.Find(search.pid);
        return !account || account->tutorial.finished;
    });
    // The partition returns the part that failed the test, the players still in the tutorial. They
    // are copied out before the erase, which would invalidate the range.
    std::vector<BattleSearch> alone(learning.begin(), learning.end());
    waiting.erase(learning.begin(), learning.end());
    // Neighbours in the order of waiting are paired until fewer than two remain. Of five
    // searchers, the first meets the second, the third meets the fourth, and the fifth goes on to
    // the loop below.
    for (; waiting.size() >= 2; waiting.erase(waiting.begin(), waiting.begin() + 2)) {
        Open(realm, {waiting[0], waiting[1]});
    }
    alone.insert(alone.end(), waiting.begin(), waiting.end());
    for (const BattleSearch& search : alone) {
        const TimeSpan waited = Now(realm) - search.since;
        if (!realm.scenarios.Has("no-rival")) {
            // Before the wait is over nothing happens, and the search stays in place for a later
            // update to pair.
            if (waited >= kRivalWait) Open(realm, {search});
        } else if (waited >= kSearchTimeout) {
            // The search goes before the state is told, so that the standing is described without
            // it.
            battles.searches.erase(search.pid);
            TellState(realm, search.pid);
            Tell(realm, search.pid,
                 GS2CProtocol_NotifyResultSearchBattleInfo{.ErrorCode = EErrorCode::MATCH_TIMEOUT_SEACHING_BATTLE});
        }
    }
}

// The scripted opponent.

int32_t DrawPoint(const Realm& realm, int32_t fish, Random& random) {
    const CRefFish* row = realm.tables.FindRefFish(fish);
    const auto* levels = row ? realm.tables.FindRefLureLevel(row->LevelUpGroupID) : nullptr;
    // Without level rows for the fish, a score from 10 to 99 is drawn.
    if (!levels || levels->empty()) return random.Range(10, 100);
    const CRefLureLevel* first = levels->front();
    // Both ends can be drawn, as the added 1 makes up for the excluded upper bound: sizes 20 and
    // 35 give 20 to 35. The inner max keeps the range from being empty should the table's largest
    // size lie below its smallest.
    return random.Range(first->MinSize, std::max(first->MinSize, first->MaxSize) + 1);
}

// Emoticons run from 0 to 3 and phrases from 101 to 112, so both fit the one chat id of a move
// without overlapping.
uint8_t RivalEmoticon(Random& random) { return static_cast<uint8_t>(random.Range(0, kEmoticons)); }
uint8_t RivalPhrase(Random& random) { return static_cast<uint8_t>(random.Range(kFirstPhrase, kLastPhrase + 1)); }

// Lays out the whole battle in advance, with times counted from its start. PlayRival carries the
// moves out when they fall due, and what a landing is worth is decided only then, as it may depend
// on the player's score.
std::vector<RivalMove> Script(Battle& battle, TimeSpan length, Random& random) {
    using Kind = RivalMove::Kind;
    const auto seconds = [&](int least, int most) { return TimeSpan::FromSeconds(random.Range(least, most + 1)); };
    std::vector<RivalMove> moves;
    constexpr int kChats = 3;
    // An emoticon early, a phrase later and one more of either, so that a battle shows both kinds.
    const int last = static_cast<int>(length.TotalSeconds()) - 5;
    // The time is cut into three parts with one chat in each. A battle of 120 seconds has a last
    // of 115, so the chats fall in seconds 3 to 38, 41 to 76 and 79 to 115. A battle of 20 seconds
    // or less gets none, as the parts would be too narrow to draw from.
    for (int chat = 0; chat < kChats && last > kChats * 5; ++chat) {
        const bool emoticon = chat == 0 || (chat > 1 && random.Chance(0.5));
        const TimeSpan at = seconds(3 + chat * last / kChats, (chat + 1) * last / kChats);
        moves.push_back({at, Kind::Chat, emoticon ? RivalEmoticon(random) : RivalPhrase(random)});
    }
    for (TimeSpan at = seconds(2, 5);;) {
        const TimeSpan landed = at + seconds(6, 14);
        // A cast is added only together with its end, and the end must fall at least three seconds
        // before time runs out, so the script leaves no line in the water.
        if (landed > length - TimeSpan::FromSeconds(3)) break;
        moves.push_back({at, Kind::Cast});
        // Idle casts but misses each time. Usual misses about one cast in five; the other skills
        // land all of theirs.
        const bool loses =
            battle.skill == RivalSkill::Idle || (battle.skill == RivalSkill::Usual && random.Chance(0.2));
        moves.push_back({landed, loses ? Kind::Miss : Kind::Land});
        at = landed + seconds(2, 5);
    }
    // PlayRival stops at the first move that is not due, so the list must be in order of time.
    // Chats were added before the casts, and a stable sort keeps them first when times are equal.
    std::ranges::stable_sort(moves, {}, &RivalMove::at);
    return moves;
}

/// Tells the player of the opponent's catch, and scores it when it is a battle fish.
void RivalCatch(Realm& realm, Battle& battle, BattleSide& rival, int32_t fish, int32_t point) {
    const int index = battle.FishIndex(fish);
    // Each battle fish counts with its best catch, so a smaller one later changes nothing. Any
    // other fish is told to the player but leaves the points alone.
    if (index >= 0) rival.points[index] = std::max(rival.points[index], point);
    TellPlayers(realm, battle,
                GS2CProtocol_NotifyHookFishInfo{rival.pid, std::make_shared<CBattleHookFishInfo>(CBattleHookFishInfo{
                                                               .FishID = fish, .SizePoint = point})});
}

int32_t OtherFish(const Realm& realm, const Battle& battle, Random& random) {
    std::vector<int32_t> fish = FishOf(realm, battle.map);
    std::erase_if(fish, [&](int32_t id) { return battle.FishIndex(id) >= 0; });
    // On a map with no other fish, this falls back to the first battle fish, so callers get an id
    // in either case.
    return fish.empty() ? battle.fish[0] : fish[random.Range(0, static_cast<int>(fish.size()))];
}

/// The least that a fish of the battle scores for anyone, at the first level of its lure.
int32_t SmallestPoint(const Realm& realm, const Battle& battle) {
    int32_t least = std::numeric_limits<int32_t>::max();
    for (const int32_t fish : battle.fish) {
        const CRefFish* row = realm.tables.FindRefFish(fish);
        const auto* levels = row ? realm.tables.FindRefLureLevel(row->LevelUpGroupID) : nullptr;
        if (levels && !levels->empty()) least = std::min(least, levels->front()->MinSize);
    }
    // The starting maximum is still there when neither fish has level rows, and it becomes 0 so
    // that callers do not reckon with it.
    return least == std::numeric_limits<int32_t>::max() ? 0 : least;
}

void RivalLands(Realm& realm, Battle& battle, BattleSide& rival, const BattleSide& player) {
    // The index of the move is the salt. PlayRival raises it only after the move is done, so each
    // landing has its own draws.
    Random random = RandomOf(realm, battle.room, static_cast<int64_t>(battle.nextMove));
    const int index = random.Range(0, 2);
    const int32_t fish = battle.fish[index];
    switch (battle.skill) {
        case RivalSkill::Usual:
            // About one landing in five is a fish outside the battle, told with 0 points.
            if (random.Chance(0.2)) return RivalCatch(realm, battle, rival, OtherFish(realm, battle, random), 0);
            return RivalCatch(realm, battle, rival, fish, DrawPoint(realm, fish, random));
        case RivalSkill::Strong: {
            const int32_t margin = random.Range(5, 30);
            return RivalCatch(realm, battle, rival, fish,
                              std::max(DrawPoint(realm, fish, random), player.points[index] + margin));
        }
        case RivalSkill::Even:
            // It only ever draws level, so that what the player lands later can still be matched.
            for (int other = 0; other < 2; ++other) {
                // Takes the first battle fish on which it lags and catches up exactly. If it lags
                // on neither, it lands some other fish instead.
                if (rival.points[other] < player.points[other])
                    return RivalCatch(realm, battle, rival, battle.fish[other], player.points[other]);
            }
            return RivalCatch(realm, battle, rival, OtherFish(realm, battle, random), DrawPoint(realm, fish, random));
        case RivalSkill::Idle: return;
        case RivalSkill::Learner: {
            // Always the same fish, so that its best catch is all it scores.
            const int32_t own = battle.FishIndex(rival.pick) >= 0 ? rival.pick : battle.fish[0];
            // Stays under the least that a battle fish scores, so one landed battle fish is enough
            // to win. With a smallest score of 40 the upper limit is 36 and the draw runs from 18
            // to 36. The outer limits of 1 keep the range valid for very small or missing sizes.
            const int32_t most = std::max(1, SmallestPoint(realm, battle) * 9 / 10);
            return RivalCatch(realm, battle, rival, own, random.Range(std::max(1, most / 2), most + 1));
        }
    }
}

/// What the opponent still lands at the end, with the player's last fish known, for the outcome its skill promises.
void RivalFinish(Realm& realm, Battle& battle, BattleSide& rival, const BattleSide& player) {
    if (battle.skill == RivalSkill::Strong && rival.Total() <= player.Total()) {
        // Closes the gap and adds 1 to 10 more, depending on the room. At 50 and 40 against the
        // player's 110 in room 23, the first fish becomes 50 + 20 + 1 + 3 = 74, and the total of
        // 114 wins by 4.
        const int32_t point = rival.points[0] + player.Total() - rival.Total() + 1 + battle.room % 10;
        RivalCatch(realm, battle, rival, battle.fish[0], point);
    }
    if (battle.skill == RivalSkill::Even) {
        // Whatever the player landed since its last move is matched here, fish by fish. The skills
        // not named in this method end with the score they have.
        for (int index = 0; index < 2; ++index) {
            if (rival.points[index] < player.points[index])
                RivalCatch(realm, battle, rival, battle.fish[index], player.points[index]);
        }
    }
}

void PlayRival(Realm& realm, Battle& battle) {
    const int scripted = battle.sides[0].scripted ? 0 : battle.sides[1].scripted ? 1 : -1;
    // Two players have no script, and there is nothing to do.
    if (scripted < 0) return;
    BattleSide& rival = battle.sides[scripted];
    const BattleSide& player = battle.sides[1 - scripted];
    // The position is kept in the battle, so a move is carried out once, and a late update catches
    // up on all that have fallen due.
    for (; battle.nextMove < battle.moves.size(); ++battle.nextMove) {
        const RivalMove& move = battle.moves[battle.nextMove];
        if (battle.start + move.at > Now(realm)) return;
        using Kind = RivalMove::Kind;
        switch (move.kind) {
            case Kind::Cast:
                rival.casting = true;
                TellPlayers(realm, battle, GS2CProtocol_NotifyGameActionInfo{rival.pid, EGameAction::START_FISHING});
                break;
            // Landing scores and tells the catch first, then falls through to end the cast like a
            // miss.
            case Kind::Land: RivalLands(realm, battle, rival, player); [[fallthrough]];
            case Kind::Miss:
                rival.casting = false;
                TellPlayers(realm, battle, GS2CProtocol_NotifyGameActionInfo{rival.pid, EGameAction::END_FISHING});
                break;
            case Kind::Chat: TellPlayers(realm, battle, GS2CProtocol_NotifySendChat{rival.pid, move.chat}); break;
        }
    }
}

// The battle's course.

void Start(Realm& realm, Battle& battle) {
    Random random = RandomOf(realm, battle.room, -1);
    for (BattleSide& side : battle.sides) {
        if (side.pick != 0) continue;
        // The candidates go first, so that a player who picked nothing still gets a lure they were
        // offered. A side without candidates draws from the whole map.
        std::vector<int32_t> pool = side.candidates.empty() ? FishOf(realm, battle.map) : side.candidates;
        if (!pool.empty()) side.pick = pool[random.Range(0, static_cast<int>(pool.size()))];
    }
    battle.fish = {battle.sides[0].pick, battle.sides[1].pick};
    if (battle.fish[1] == battle.fish[0]) {
        // Both sides picked the same fish, say 7. It stays as the first, and the second is drawn
        // from the map's other fish, so that there are two to score on where the map allows it.
        battle.fish[1] = 0;
        battle.fish[1] = OtherFish(realm, battle, random);
    }
    battle.stage = Stage::Running;
    battle.start = Now(realm);
    battle.end = battle.start + realm.battles.length;
    // Written after the picks are settled, from the same random sequence, so changing the number
    // of draws above also changes the script.
    if (battle.sides[1].scripted) battle.moves = Script(battle, realm.battles.length, random);
    // Built once, after the fish and the end time are set, and sent alike to both players.
    const auto start = DescribeStart(realm, battle);
    for (const BattleSide& side : battle.sides) {
        if (side.scripted || side.left) continue;
        TellState(realm, side.pid);
        Tell(realm, side.pid, start);
    }
}

void Prepare(Realm& realm, Battle& battle) {
    const DateTime now = Now(realm);
    DateTime picked = battle.opened;
    for (BattleSide& side : battle.sides) {
        // The wait is counted from the opening for both sides. A side made ready here gets no
        // countdown, as its pick time ends at once, and the battle starts after the grace alone.
        if (!side.ready && now - battle.opened >= kReadyWait) {
            side.ready = true;
            side.pickEnd = now;
        }
        if (!side.ready) return;
        picked = std::max(picked, side.pickEnd);
    }
    // The later of the two countdowns decides. Players ready at seconds 2 and 5 have until 12 and
    // 15, so the battle starts with the first update from second 16.5 on.
    if (now >= picked + kPickGrace) Start(realm, battle);
}

EResultBattle Outcome(const BattleSide& side, const BattleSide& other) {
    // Leaving outweighs any score. If both have left, each of them loses, because a side's own
    // leaving is looked at first.
    if (side.left || other.left) return side.left ? EResultBattle::LOSE : EResultBattle::WIN;
    if (side.Total() == other.Total()) return EResultBattle::DRAW;
    return side.Total() > other.Total() ? EResultBattle::WIN : EResultBattle::LOSE;
}

// Ranks outside the table are held to its ends: 0 takes the first group and 12 the tenth.
int32_t VariationGroup(const CRefWinningPackOrder& order, uint8_t rank) {
    const std::array groups{order.Rank1VariationGroupID, order.Rank2VariationGroupID, order.Rank3VariationGroupID,
                            order.Rank4VariationGroupID, order.Rank5VariationGroupID, order.Rank6VariationGroupID,
                            order.Rank7VariationGroupID, order.Rank8VariationGroupID, order.Rank9VariationGroupID,
                            order.Rank10VariationGroupID};
    return groups[std::clamp<size_t>(rank, 1, groups.size()) - 1];
}

/// A win puts a pack into the first empty one of the slots, drawn from the tables' orders of packs for the player's
/// rank and highest map; nothing when the slots are full or the tables have none.
std::shared_ptr<CPlayerWinningPackInfo> GrantWinningPack(Player& player, uint8_t rank) {
    Realm& realm = player.realm;
    auto& slots = player.account.winningPacks;
    // A slot is free when it has no entry or its entry holds pack 0. Counting up to the number of
    // slots means that none is free.
    uint8_t slot = 0;
    while (slot < kWinningPackSlots && slots.contains(slot) && slots.at(slot).pack != 0) ++slot;
    const auto& orders = realm.tables.GetRefWinningPackOrders();
    if (slot == kWinningPackSlots || orders.empty()) return nullptr;
    auto order = orders.begin();
    std::advance(order, realm.random.Range(0, static_cast<int>(orders.size())));
    const int32_t pack = player.PackOfVariation(VariationGroup(*order->second, rank));
    // This comes before the slot is written, so a failed draw leaves the slots untouched.
    if (pack <= 0) return nullptr;
    // The reference is to the entry now stored in the slots, and the opening time is worked out
    // from that same entry.
    const PackSlot& held = slots[slot] = {.pack = pack, .costType = order->second->WinningPackCostType};
    return std::make_shared<CPlayerWinningPackInfo>(
        CPlayerWinningPackInfo{slot, held.costType, held.pack, realm.packs.OpenTime(held)});
}

/// Pays the side for the battle's outcome and describes it to them.
GS2CProtocol_NotifyResultBattleInfo Reward(Player& player, const Battle& battle, const BattleSide& side,
                                           const BattleSide& other) {
    auto info = std::make_shared<CBattleResultInfo>();
    info->ResultBattle = Outcome(side, other);
    Standing& standing = player.account.standing;
    // Looked up before the trophies change, so a win is paid by the rank the player fought at.
    const CRefBattleRank* rank = BattleRankOf(player.realm.tables, standing.trophies);
    switch (info->ResultBattle) {
        case EResultBattle::WIN:
            info->OffsetTrophy = kWinTrophies;
            info->RewardFlagCnt = kWinFlags;
            info->RewardWinningCoin = rank ? rank->BattleWinningCoin : 0;
            info->RewardWinningPack = GrantWinningPack(player, rank ? rank->BattleRank : 1);
            break;
        case EResultBattle::DRAW: info->RewardFlagCnt = kDrawFlags; break;
        // The loss stops at zero trophies: a player with 5 loses 5, not 12.
        default: info->OffsetTrophy = -std::min(kLossTrophies, standing.trophies); break;
    }
    standing.trophies += info->OffsetTrophy;
    // Counts whatever the outcome, so a lost or abandoned battle is a joined one too.
    CountDeed(player, {.kind = Deed::Kind::BattleJoined, .inBattle = true});
    if (info->RewardWinningCoin > 0) player.Grant(EItemType::COIN, 0, info->RewardWinningCoin);
    player.account.flagPack.flags += info->RewardFlagCnt;
    info->OpponentProfileInfo = std::make_shared<CBattleProfileInfo>(other.profile);
    info->DictBattlePoint[side.pid] = PointsOf(battle, side);
    info->DictBattlePoint[other.pid] = PointsOf(battle, other);
    info->IsOpponentLeaveBattle = other.left;
    return {.BattleResultInfo = std::move(info)};
}

void Finish(Realm& realm, Battle& battle) {
    const bool scripted = battle.sides[1].scripted;
    // The last catches must be in before any outcome is worked out. When the player has left they
    // lose regardless of points, and the opponent need not add any.
    if (scripted && !battle.sides[0].left) RivalFinish(realm, battle, battle.sides[1], battle.sides[0]);
    // Set before the players are told, so that their state is described with the battle over.
    battle.stage = Stage::Over;
    // The room is for playing; the battle itself waits until its players have seen the result.
    realm.rooms.Close(battle.room);
    for (size_t index = 0; index < battle.sides.size(); ++index) {
        BattleSide& side = battle.sides[index];
        const BattleSide& other = battle.sides[1 - index];
        if (side.scripted) continue;
        // Settle hands the player to Reward, which changes the account and fills the result.
        // Without lines, or when Settle reports failure, the player gets a result that carries an
        // error in place of a reward.
        const bool paid = realm.battles.lines && realm.battles.lines->Settle(side.pid, [&](Player& player) {
            side.result = Reward(player, battle, side, other);
        });
        if (!paid) side.result = GS2CProtocol_NotifyResultBattleInfo{.ErrorCode = EErrorCode::UNKNOWN};
        TellState(realm, side.pid);
        // The result also stays on the side, so that Join can send it again. As long as it is
        // there, Advance keeps the battle.
        Tell(realm, side.pid, *side.result);
    }
}

/// Whether the battle has ended and every player has seen its end.
bool Advance(Realm& realm, Battle& battle) {
    const bool givenUp = std::ranges::any_of(battle.sides, &BattleSide::left);
    switch (battle.stage) {
        case Stage::Matched: Prepare(realm, battle); break;
        case Stage::Running:
            // The opponent's due moves come before the end is looked at, so an update that arrives
            // late still plays them.
            PlayRival(realm, battle);
            if (givenUp) {
                Finish(realm, battle);
            } else if (Now(realm) >= battle.end) {
                // Overtime is a stage of its own: no cast can begin in it, but EndBattleCast still
                // scores the one under way. Even without a fish on the line the battle passes
                // through it, and the next update finishes it.
                battle.stage = Stage::Overtime;
            }
            break;
        case Stage::Overtime: {
            // Only a player's line holds up the end. The scripted opponent gets its last word in
            // RivalFinish.
            const bool onTheLine = std::ranges::any_of(
                battle.sides, [](const BattleSide& side) { return !side.scripted && side.casting; });
            if (givenUp || !onTheLine || Now(realm) >= battle.end + kOvertime) Finish(realm, battle);
            break;
        }
        case Stage::Over: break;
    }
    // A side without a result has seen it, or is scripted and had none. The caller closes the
    // battle, since it is still walking the map.
    return battle.stage == Stage::Over &&
           std::ranges::all_of(battle.sides, [](const BattleSide& side) { return side.scripted || !side.result; });
}

// The requests.

void Search(Player& player, const C2GSProtocol_NotifySearchBattle& request) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    // While a battle is under way, a new search just points the player back to its room.
    if (Battle* battle = realm.battles.Of(pid)) {
        // A player who searches again has moved on from a result they did not see.
        if (battle->stage != Stage::Over) return Tell(realm, pid, DescribeRoom(realm, *battle, pid));
        battle->SideOf(pid).result.reset();
        // The other player may still have a result to see; the battle goes with the last one.
        if (std::ranges::none_of(battle->sides, [](const BattleSide& side) { return side.result.has_value(); }))
            Close(realm, battle->room);
    }
    // A search already there is kept as it is, so asking again does not lose the player's place in
    // the order of waiting.
    realm.battles.searches.try_emplace(
        pid, BattleSearch{.pid = pid, .since = Now(realm), .type = request.SearchType, .questID = request.SearchID});
    TellState(player);
}

/// A player who backs out before the start is replaced by a scripted opponent, so that the other still plays.
void BackOut(Realm& realm, Battle& battle, int64_t pid) {
    BattleSide& across = battle.Across(pid);
    // With a scripted opponent nobody is left to play for, and the battle is dropped whole.
    // Callers must not touch it after this method returns.
    if (across.scripted) return Close(realm, battle.room);
    const auto account = realm.accounts.Find(across.pid);
    if (!account) return Close(realm, battle.room);
    Random random = RandomOf(realm, battle.room, pid);
    BattleSide& side = battle.SideOf(pid);
    // The new side brings a fish of its own and is ready, so the remaining player's countdown goes
    // on undisturbed.
    side = RivalSide(realm, *account, battle.map, random);
    side.pickEnd = Now(realm);
    if (&side == &battle.sides[0]) std::swap(battle.sides[0], battle.sides[1]);
    if (Room* room = realm.rooms.Find(battle.room)) room->seats = {Seat{across.pid}, Seat{side.pid, true}};
}

/// Ends a search, or backs out of a battle that has not started; a cancel that comes once the battle runs is late, and
/// would only make the client forget the battle.
void Cancel(Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    // Erase tells how many entries it removed, so a battle is looked for only when there was no
    // search. A player with neither still gets the cancel notice.
    if (!realm.battles.searches.erase(pid)) {
        if (Battle* battle = realm.battles.Of(pid)) {
            if (battle->stage != Stage::Matched) return;
            BackOut(realm, *battle, pid);
        }
    }
    TellState(player);
    Tell(realm, pid, GS2CProtocol_NotifyResultSearchBattleInfo{.ErrorCode = EErrorCode::MATCH_CANCEL_SEACHING});
}

void Join(Player& player, const C2GSProtocol_JoinBattleRoomReq& request) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    // A room id that is not the player's own is refused, so one cannot enter the battle of others.
    if (!battle || battle->room != request.RoomID)
        return Tell(realm, pid, GS2CProtocol_JoinBattleRoomAck{EErrorCode::MATCH_NOT_EXISTS_ROOM});
    // The answer to the request goes first; what follows depends on how far the battle has come,
    // which lets a returning player pick up at any stage.
    Tell(realm, pid, GS2CProtocol_JoinBattleRoomAck{});
    switch (battle->stage) {
        case Stage::Matched:
            Tell(realm, pid,
                 GS2CProtocol_NotifyReadyToStart{battle->map,
                                                 std::make_shared<CBattleProfileInfo>(battle->Across(pid).profile)});
            break;
        case Stage::Running:
        case Stage::Overtime: Tell(realm, pid, DescribeStart(realm, *battle)); break;
        case Stage::Over:
            // Once the result has been cleared there is nothing more to send than the answer
            // above.
            if (const auto& result = battle->SideOf(pid).result) Tell(realm, pid, *result);
            break;
    }
}

void Ready(Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    if (!battle || battle->stage != Stage::Matched) return;
    BattleSide& side = battle->SideOf(pid);
    // Only the first ready starts the countdown. A repeated one gets the same candidates and the
    // time that is left: 3.4 seconds later, 6.6 remain and 7 is sent.
    if (!std::exchange(side.ready, true)) side.pickEnd = Now(realm) + TimeSpan::FromSeconds(kPickSeconds);
    const int32_t left = static_cast<int32_t>(std::ceil((side.pickEnd - Now(realm)).TotalSeconds()));
    // At least one second is told, even if the pick time has passed and the battle is about to
    // start.
    Tell(realm, pid, GS2CProtocol_NotifyCandidateLureInfo{std::max(left, 1), side.candidates});
}

void Pick(Player& player, const C2GSProtocol_NotifyPickLure& request) {
    Battle* battle = player.realm.battles.Of(player.account.pid);
    if (!battle || battle->stage != Stage::Matched) return;
    BattleSide& side = battle->SideOf(player.account.pid);
    // The last valid pick before the start counts. A lure that was not offered is ignored, and the
    // earlier pick stands.
    if (std::ranges::find(side.candidates, request.LureID) != side.candidates.end()) side.pick = request.LureID;
}

void Chat(Player& player, const C2GSProtocol_NotifySendChat& request) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    if (!battle || (battle->stage != Stage::Running && battle->stage != Stage::Overtime)) return;
    BattleSide& side = battle->SideOf(pid);
    // The limit holds for one side over one battle, and chats beyond it are dropped without an
    // answer.
    if (side.chats >= realm.Config("BattleChatLimit")) return;
    ++side.chats;
    const BattleSide& across = battle->Across(pid);
    if (!across.scripted && !across.left) Tell(realm, across.pid, GS2CProtocol_NotifySendChat{pid, request.ChatID});
    // A scripted opponent answers the first few, a little later.
    if (across.scripted && side.chats <= kRivalReplies) {
        Random random = RandomOf(realm, battle->room, side.chats);
        // The time is put on the script's own clock: a chat 30 seconds into the battle is answered
        // at second 32.
        const RivalMove reply{Now(realm) - battle->start + kRivalReplyDelay, RivalMove::Kind::Chat,
                              random.Chance(0.5) ? RivalEmoticon(random) : RivalPhrase(random)};
        // The search begins at the next move, so the reply lands among those still to come and the
        // list stays in order of time. At equal times it goes after the moves already there.
        const auto later =
            std::upper_bound(battle->moves.begin() + static_cast<ptrdiff_t>(battle->nextMove), battle->moves.end(),
                             reply.at, [](TimeSpan at, const RivalMove& move) { return at < move.at; });
        battle->moves.insert(later, reply);
    }
}

/// A give-up while the battle runs, which ends any cast and the battle; the result comes with the next update. After
/// the result it is the player leaving the room.
void Leave(Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    if (!battle) return;
    BattleSide& side = battle->SideOf(pid);
    switch (battle->stage) {
        case Stage::Matched:
            // The battle may be gone after this call, so neither it nor the side is used again in
            // this case.
            BackOut(realm, *battle, pid);
            TellState(player);
            break;
        case Stage::Running:
        case Stage::Overtime:
            // Told before the side is marked as left, because TellPlayers passes over those who
            // have left. The end is sent only if a cast was running.
            if (std::exchange(side.casting, false)) {
                TellPlayers(realm, *battle, GS2CProtocol_NotifyGameActionInfo{pid, EGameAction::END_FISHING});
            }
            player.cast.reset();
            // The mark is all that is needed: the next Advance sees it and finishes the battle
            // with a loss for this side.
            side.left = true;
            break;
        case Stage::Over:
            side.result.reset();
            // The player across may not have seen their result yet, so the battle closes only when
            // no side holds one.
            if (std::ranges::none_of(battle->sides, [](const BattleSide& seat) { return seat.result.has_value(); }))
                Close(realm, battle->room);
            break;
    }
}

/// A player who comes back while their room is open is told of it again, and joins it from the lobby. A cast does not
/// outlive its session, so the battle no longer waits for it.
void Welcome(Session& session, Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    if (!battle) return;
    // Without this, a cast lost with its session would hold the battle in overtime for the full
    // minute.
    if (std::exchange(battle->SideOf(pid).casting, false))
        TellPlayers(realm, *battle, GS2CProtocol_NotifyGameActionInfo{pid, EGameAction::END_FISHING});
    session.Send(DescribeRoom(realm, *battle, pid));
}

}  // namespace

// Has to be called again and again, since waits, opponent moves and endings are noticed nowhere
// else. Matching goes first, so a battle opened now is already looked at in the same call.
void RunBattles(Realm& realm) {
    Match(realm);
    // Closing erases from the map being walked, which would invalidate the loop's iterator, so the
    // finished rooms are collected first.
    std::vector<int32_t> done;
    for (auto& [room, battle] : realm.battles.battles) {
        if (Advance(realm, battle)) done.push_back(room);
    }
    for (const int32_t room : done) Close(realm, room);
}

namespace {

/// The player's battle, where a cast may begin.
Battle& CastingBattleOf(Player& player) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    // The null check comes first, as the other tests read the battle. The end time is tested
    // besides the stage, because the stage changes only with the next update and a cast must not
    // begin in between.
    Require(battle && battle->stage == Stage::Running && Now(realm) < battle->end && !battle->SideOf(pid).left,
            EErrorCode::MATCH_NOT_EXISTS_ROOM);
    return *battle;
}

}  // namespace

// An owned lure may be used even if it was not picked, at its own level. A lure that is not owned
// works only as the pick, on the lent terms; the test for 0 keeps an empty pick from matching.
Lure BattleLure(Player& player, int32_t lure) {
    Battle& battle = CastingBattleOf(player);
    if (player.account.lures.contains(lure)) return player.OwnedLure(lure);
    Require(lure != 0 && battle.SideOf(player.account.pid).pick == lure, EErrorCode::LURE_NOT_FOUND_LURE);
    return kLentLure;
}

int32_t DrawBattleFish(Player& player, int32_t lure, int rightFishPercent) {
    const Battle& battle = CastingBattleOf(player);
    Random& random = player.realm.random;
    const int own = battle.FishIndex(lure);
    // A lure for neither battle fish draws one of the two with equal chance.
    if (own < 0) return battle.fish[random.Range(0, 2)];
    // With 70 percent, seven casts in ten bring the lure's own fish and three the other; 1 - own
    // turns index 0 into 1 and back.
    return random.Chance(rightFishPercent / 100.0) ? lure : battle.fish[1 - own];
}

void StartBattleCast(Player& player) {
    Battle& battle = CastingBattleOf(player);
    const int64_t pid = player.account.pid;
    // This flag is what lets overtime wait, so each cast begun here must be closed by
    // EndBattleCast, Leave or Welcome.
    battle.SideOf(pid).casting = true;
    TellPlayers(player.realm, battle, GS2CProtocol_NotifyGameActionInfo{pid, EGameAction::START_FISHING});
}

void EndBattleCast(Player& player, const Cast& cast, bool landed) {
    Realm& realm = player.realm;
    const int64_t pid = player.account.pid;
    Battle* battle = realm.battles.Of(pid);
    // Does not go through CastingBattleOf, which refuses once time is up: a fish hooked before the
    // end still counts in overtime. After the battle is over, the catch is ignored.
    if (!battle || (battle->stage != Stage::Running && battle->stage != Stage::Overtime)) return;
    BattleSide& side = battle->SideOf(pid);
    // Cleared for a lost fish as well, as the battle would otherwise wait for a line that is no
    // longer out.
    side.casting = false;
    TellPlayers(realm, *battle, GS2CProtocol_NotifyGameActionInfo{pid, EGameAction::END_FISHING});
    const int index = battle->FishIndex(cast.bite.fish);
    if (!landed) return;
    // A fish outside the battle scores nothing, though the player across is still told of it
    // below.
    if (index >= 0) side.points[index] = std::max(side.points[index], cast.bite.sizePoint);
    const BattleSide& across = battle->Across(pid);
    if (across.scripted || across.left) return;
    Tell(realm, across.pid,
         GS2CProtocol_NotifyHookFishInfo{
             pid, std::make_shared<CBattleHookFishInfo>(CBattleHookFishInfo{
                      .FishID = cast.bite.fish, .SizePoint = cast.bite.sizePoint, .UsingBoosterIDs = cast.boosters})});
}

// Handlers that take a request are registered by themselves, and those that take only the player
// are given with the message they answer. RunBattles is not registered here and needs its own
// caller.
void AddBattleRules(Desk& desk) {
    desk.Hear(Search);
    desk.Hear(C2GSProtocol::NotifyCancelBattle, Cancel);
    desk.Hear(Join);
    desk.Hear(C2GSProtocol::NotifyReadyOK, Ready);
    desk.Hear(Pick);
    desk.Hear(Chat);
    desk.Hear(C2GSProtocol::NotifyLeaveBattleRoom, Leave);
    desk.LoggedIn.Add(&desk, Welcome);
}

}  // namespace sandbox
