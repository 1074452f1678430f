#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "messages/BattleMessages.h"
#include "net/wire/CMessage.h"

namespace sandbox {

struct Player;

/// How the battle's rules reach players outside their own requests: the game gives them, since it knows the desks of
/// both servers.
class BattleLines {
public:
    virtual ~BattleLines() = default;

    /// To the player's latest session, on whichever server; nothing when they are away.
    virtual void Tell(int64_t pid, EncodedRecord record) = 0;
    /// Runs `rule` on the player's account in a transaction of its own; they hear of what changed. False when it
    /// refused.
    virtual bool Settle(int64_t pid, const std::function<void(Player&)>& rule) = 0;
    /// Where a player goes for a battle: the battle server's address, or empty when there is none or they are on it.
    virtual std::string BattleServerUrl(int64_t pid) = 0;
};

/// A player who waits for an opponent.
struct BattleSearch {
    int64_t pid = 0;
    DateTime since;
    EBattleSearchType type = EBattleSearchType::NORMAL;
    int32_t questID = 0;
};

/// A move of a scripted opponent, at its time from the battle's start.
struct RivalMove {
    enum class Kind : uint8_t { Cast, Land, Miss, Chat };

    TimeSpan at;
    Kind kind = Kind::Cast;
    uint8_t chat = 0;
};

/// How well a scripted opponent fishes.
enum class RivalSkill : uint8_t {
    /// Lands what its lures give, so that the player may win or lose.
    Usual,
    /// Always ends ahead of the player.
    Strong,
    /// Casts and loses every fish.
    Idle,
    /// Ends level with the player, fish by fish.
    Even,
    /// The tutorial's opponent: lands a few of its own fish, each worth less than any fish of the battle can be, so
    /// that a new player wins by landing one.
    Learner,
};

/// One of the two players of a battle.
struct BattleSide {
    int64_t pid = 0;
    /// Plays on the sandbox's schedule, without an account or a session.
    bool scripted = false;
    CBattleProfileInfo profile;
    EBattleSearchType searchType = EBattleSearchType::NORMAL;
    /// The lures offered for the pick, by fish id.
    std::vector<int32_t> candidates;
    /// 0 until a lure is picked.
    int32_t pick = 0;
    /// Has said it is ready, and has been offered the candidates; the pick ends at `pickEnd`.
    bool ready = false;
    DateTime pickEnd;
    /// Best points for each of the battle's two fish.
    std::array<int32_t, 2> points{};
    bool casting = false;
    /// Gave up or cancelled: the other side wins.
    bool left = false;
    int chats = 0;
    /// Kept until the player has left the room, so that a player who was away is told on return.
    std::optional<GS2CProtocol_NotifyResultBattleInfo> result;

    int32_t Total() const { return points[0] + points[1]; }
};

/// A battle in a room, from the match to the moment both players have left it.
struct Battle {
    enum class Stage : uint8_t {
        /// Matched: the players join, say they are ready and pick their lures.
        Matched,
        Running,
        /// Past the end time, while a player still has a fish on the line.
        Overtime,
        /// The result is out.
        Over,
    };

    int32_t room = 0;
    uint8_t map = 0;
    Stage stage = Stage::Matched;
    DateTime opened;
    DateTime start;
    DateTime end;
    /// The fish that score, in the order in which both players are told of them.
    std::array<int32_t, 2> fish{};
    std::array<BattleSide, 2> sides;
    /// Played on the battle server, to which the players are sent.
    bool elsewhere = false;
    RivalSkill skill = RivalSkill::Usual;
    /// The scripted opponent's moves, in order, and the first that is still to come.
    std::vector<RivalMove> moves;
    size_t nextMove = 0;

    BattleSide& SideOf(int64_t pid) { return sides[0].pid == pid ? sides[0] : sides[1]; }
    BattleSide& Across(int64_t pid) { return sides[0].pid == pid ? sides[1] : sides[0]; }
    /// The index of a battle fish, or -1.
    int FishIndex(int32_t id) const { return fish[0] == id ? 0 : fish[1] == id ? 1 : -1; }
};

/// The searches and battles that are going on. Like the rooms, they last no longer than the sandbox.
struct Battles {
    /// The battle of the room where the player sits, if any, until they have seen its result.
    Battle* Of(int64_t pid);
    /// What the client is told of the player: searching and matched players are `MATCHING`, those in a running
    /// battle `FISHING`, everyone else `IDLE`.
    EPlayerState StateOf(int64_t pid);

    std::map<int64_t, BattleSearch> searches;
    /// By room id.
    std::map<int32_t, Battle> battles;
    BattleLines* lines = nullptr;
    /// From the start to the end time; a test may shorten it.
    TimeSpan length = TimeSpan::FromSeconds(90);
};

}  // namespace sandbox
