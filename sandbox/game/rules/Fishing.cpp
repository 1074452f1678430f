/*
 * Plays a cast from throw to landing. StartGame checks the lure, uses up boosters, draws the fish
 * with its size, coins and stars, and stores the result as the player's cast; EndGame takes that
 * cast away again and pays for it if the fish was hooked. The outcome is therefore fixed at the
 * start, and the client's end request only says whether it was landed. Battle casts take the same
 * path, but their lure, fish and scoring come from the battle rules.
 */
#include <algorithm>

#include "base/text/Rounding.h"
#include "messages/FishingMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/realm/Quests.h"
#include "sandbox/game/rules/Battle.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/game/rules/Tutorial.h"

namespace sandbox {
namespace {

constexpr int kMostStars = 5;
/// How often each grade bites when the lure's own fish does not, for maps that the tables say nothing about.
constexpr std::array kUsualGradeWeights{52, 27, 13, 6, 2};
// A fish of grade 3 landed with 4 stars gives 3 * 5 + 4 = 19 experience.
constexpr int kExperiencePerGrade = 5;

/// The boosters of one cast.
class Boosters {
public:
    // Building the object already spends the boosters, so it has to be built once per cast and
    // after the checks that can refuse the lure.
    Boosters(Player& player, const std::vector<uint8_t>& ids) {
        // The client lists every booster that is switched on, whether or not it can be used.
        for (const uint8_t id : ids) {
            const CRefBoosterItem* row = player.realm.tables.FindRefBoosterItem(id);
            if (!row || !player.IsUnlocked(*row) || player.account.boosters[id] <= 0) continue;
            const auto booster = static_cast<EBoosterID>(id);
            // An id listed twice is inserted once and so costs one piece. HASTE is not taken here;
            // EndGame takes it when the cast ends.
            if (m_rows.emplace(booster, row).second && booster != EBoosterID::HASTE) --player.account.boosters[id];
        }
    }

    bool Has(EBoosterID id) const { return m_rows.contains(id); }
    // A booster that is not in use gives 0, so callers can add the percentages without asking
    // first.
    int Percent(EBoosterID id) const { return Has(id) ? m_rows.at(id)->EffectValue : 0; }
    int SecondPercent(EBoosterID id) const { return Has(id) ? m_rows.at(id)->EffectValue2 : 0; }
    std::vector<uint8_t> Ids() const {
        std::vector<uint8_t> ids;
        for (const auto& [id, row] : m_rows) ids.push_back(static_cast<uint8_t>(id));
        return ids;
    }

private:
    std::map<EBoosterID, const CRefBoosterItem*> m_rows;
};

std::array<int, 5> GradeWeights(const Realm& realm, const CRefFish& lure) {
    if (const auto* rows = realm.tables.FindRefLureFail(lure.MapID)) {
        for (const CRefLureFail* row : *rows) {
            if (row->Grade != lure.Grade) continue;
            return {row->WrongFishNormal, row->WrongFishUncommon, row->WrongFishRare, row->WrongFishEpic,
                    row->WrongFishLegendary};
        }
    }
    // Reached when the map has no rows, and also when none of its rows is for the lure's grade.
    return kUsualGradeWeights;
}

const CRefFish& DrawFish(Realm& realm, const CRefFish& lure, int rightFishPercent) {
    // A map lure skips this chance and goes straight to the weighted draw.
    if (!IsMapLure(lure) && realm.random.Chance(rightFishPercent / 100.0)) return lure;

    const auto weights = GradeWeights(realm, lure);
    const CRefFish* drawn = nullptr;
    int total = 0;
    for (const auto& [id, fish] : realm.tables.GetRefFishs()) {
        // The lure's own fish is not left out here, so it can still bite after the chance above
        // has failed.
        if (fish->MapID != lure.MapID || IsMapLure(*fish)) continue;
        const int weight = weights[std::clamp<size_t>(fish->Grade, 1, weights.size()) - 1];
        total += weight;
        // Draws by weight in one pass, without adding up the weights first. After a fish of weight
        // 52, one of weight 27 raises the total to 79 and takes over in 27 of 79 cases, which
        // leaves the first its 52 of 79. For exact shares, Range must not return its upper end.
        if (realm.random.Range(0, total) < weight) drawn = fish;
    }
    return Found(drawn);
}

/// In a battle one of its fish bites, so that a landed fish scores; in the tutorial a lure brings its own fish, so that
/// a quest for that fish takes one cast.
const CRefFish& DrawBite(Player& player, const CRefFish& lure, int rightFishPercent, bool inBattle) {
    constexpr int kAlways = 100;
    const bool ownFish = IsInTutorial(player) && !IsMapLure(lure);
    if (!inBattle) return ownFish ? lure : DrawFish(player.realm, lure, rightFishPercent);
    // The tutorial's certainty is passed on as 100 percent, as the battle decides between its own
    // two fish.
    const int32_t fish = DrawBattleFish(player, lure.FishID, ownFish ? kAlways : rightFishPercent);
    return Found(player.realm.tables.FindRefFish(fish));
}

/// The percentage that the cast's grade adds to "Point" or "Coin".
int CastingBonus(const Realm& realm, EResultCasting casting, const std::string& what) {
    // The argument completes the name of the setting, as in "Casting_Perfect_Point", so its
    // spelling matters.
    if (casting == EResultCasting::PERFECT) return realm.Config("Casting_Perfect_" + what);
    return casting == EResultCasting::GREAT ? realm.Config("Casting_Great_" + what) : 0;
}

bool EarnsCoins(const Player& player) {
    return player.account.standing.coinRewardsToday < player.realm.Config("SinglePlay_CoinReward_Limit");
}

Catch DrawCatch(Player& player, const CRefFish& fish, EResultCasting casting, const Boosters& boosters) {
    const auto owned = player.account.lures.find(fish.FishID);
    // A fish that the player does not own as a lure yet is measured by the row of level 1.
    const int level = owned == player.account.lures.end() ? 1 : owned->second.level;
    const CRefLureLevel& row = Found(player.FindLureLevel(fish, level));

    // Where the fish lies between the smallest and the largest of its level decides its stars and its coins.
    const double luck =
        std::min(player.realm.random.Value() + CastingBonus(player.realm, casting, "Point") / 100.0, 1.0);
    const int sizeBonus = boosters.Percent(EBoosterID::LENGTH) + boosters.SecondPercent(EBoosterID::BLESSING);
    const int coinBonus = CastingBonus(player.realm, casting, "Coin");
    // Luck runs from 0 to 1 and picks the point between least and most; the bonus comes on top and
    // can exceed most. From 100 to 200 with luck 0.5 and a bonus of 10 percent, it gives 150 * 1.1
    // = 165. Stars take no bonus and so stay between 1 and 5.
    const auto share = [luck](int least, int most, int bonusPercent) {
        return RoundToInt(std::lerp(least, most, luck) * (1 + bonusPercent / 100.0));
    };
    return {.fish = fish.FishID,
            .sizePoint = share(row.MinSize, row.MaxSize, sizeBonus),
            .coins = EarnsCoins(player) ? share(row.MinCoinAmount, row.MaxCoinAmount, coinBonus) : 0,
            .stars = static_cast<uint8_t>(share(1, kMostStars, 0))};
}

void StartGame(Player& player, const C2GSProtocol_StartGameReq& request, GS2CProtocol_StartGameAck& ack) {
    Realm& realm = player.realm;
    Require(!realm.scenarios.Has("refuse-cast"), EErrorCode::NOT_UNLOCKED_MAP);
    const bool inBattle = request.GameMode == EGameMode::BATTLE;
    const Lure lure = inBattle ? BattleLure(player, request.UsingLureID) : player.OwnedLure(request.UsingLureID);
    Require(lure.inUse, EErrorCode::LURE_NOT_USING_LURE);
    const CRefFish& lureRow = Found(realm.tables.FindRefFish(request.UsingLureID));

    const Boosters boosters(player, request.UsingBoosterIDs);
    const int rightFishPercent = Found(player.FindLureLevel(lureRow, lure.level)).RightFishPercent +
                                 boosters.Percent(EBoosterID::LURE) + boosters.Percent(EBoosterID::BLESSING);
    const CRefFish& fish = DrawBite(player, lureRow, rightFishPercent, inBattle);
    Catch bite = DrawCatch(player, fish, request.ResultCasting, boosters);
    // A battle pays at its end, not for each fish.
    if (inBattle) bite.coins = 0;
    // The boosters are kept with the cast because the quests count them only at the landing.
    player.cast = Cast{bite, boosters.Has(EBoosterID::HASTE), inBattle, boosters.Ids()};
    if (inBattle) StartBattleCast(player);

    // Tells the client the count as it will be if this fish is landed. The account's own counter
    // moves only in Land, so a lost fish uses up none of the day's coin rewards.
    const auto rewardsWithThis = Truncate<uint8_t>(player.account.standing.coinRewardsToday + (bite.coins > 0));
    ack.HookFishInfo.reset(new CHookFishInfo{bite.fish, bite.sizePoint, bite.coins, bite.stars, rewardsWithThis});
}

void Land(Player& player, const Catch& landed, const std::vector<uint8_t>& boosters) {
    // Only a catch that pays coins counts towards the daily limit.
    if (landed.coins > 0) {
        player.Grant(EItemType::COIN, 0, landed.coins);
        ++player.account.standing.coinRewardsToday;
    }
    player.Grant(EItemType::LURE, landed.fish, 1);
    player.AddExperience(Found(player.realm.tables.FindRefFish(landed.fish)).Grade * kExperiencePerGrade +
                         landed.stars);
    RankCatch(player, landed);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(landed.fish));
    CountDeed(player, Deed{.kind = Deed::Kind::Catch,
                           .map = static_cast<uint8_t>(fish.MapID),
                           .fish = landed.fish,
                           .grade = static_cast<uint8_t>(fish.Grade),
                           .stars = landed.stars,
                           .points = landed.sizePoint,
                           .rodMap = static_cast<uint8_t>(fish.MapID),
                           .boosters = boosters});
    // The first catch of a fish creates an empty record here, which any positive size beats. An
    // equal size keeps the older record.
    Catch& best = player.account.records[landed.fish];
    if (landed.sizePoint > best.sizePoint) best = landed;
}

void EndGame(Player& player, const C2GSProtocol_EndGameReq& request, GS2CProtocol_EndGameAck& ack) {
    // The client also ends a cast that was refused.
    const auto cast = std::exchange(player.cast, std::nullopt);
    // The cast was removed from the player before this check, so a second end request for it lands
    // here and pays nothing.
    if (!cast) return;
    int32_t& hasteLeft = player.account.boosters[static_cast<uint8_t>(EBoosterID::HASTE)];
    // The count is checked again because the booster was only seen at the start of the cast, not
    // taken. It is spent whether or not the fish was hooked.
    if (cast->hasted && hasteLeft > 0) --hasteLeft;
    if (cast->inBattle) {
        EndBattleCast(player, *cast, request.IsHook);
    } else if (request.IsHook) {
        Land(player, cast->bite, cast->boosters);
    }
    ack.IsHook = request.IsHook;
}

// Needs a running cast and leaves it as it is, so the retry is for the same fish.
void RetryHook(Player& player, GS2CProtocol_ReTryHookAck&) {
    Require(player.cast.has_value(), EErrorCode::INVALID);
    player.Pay(static_cast<ECostType>(player.realm.Config("RetryCostType")), player.realm.Config("RetryCostAmount"));
}

}  // namespace

void AddFishingRules(Desk& desk) {
    desk.Answer(StartGame);
    desk.Answer(EndGame);
    desk.Answer(C2GSProtocol::ReTryHookReq, RetryHook);
}

}  // namespace sandbox
