#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "messages/Enums.h"

namespace sandbox {

struct Lure {
    uint8_t level = 1;
    int32_t cards = 0;
    int64_t rod = 0;
    bool inUse = false;

    bool operator==(const Lure&) const = default;
};
BOOST_DESCRIBE_STRUCT(Lure, (), (level, cards, rod, inUse))

struct RodAddOn {
    /// Of the add-on table.
    uint8_t kind = 0;
    int32_t value = 0;

    bool operator==(const RodAddOn&) const = default;
};
BOOST_DESCRIBE_STRUCT(RodAddOn, (), (kind, value))

struct Rod {
    uint8_t row = 0;
    uint8_t level = 1;
    EGrade grade = EGrade::NORMAL;
    /// In the order in which the rod gained them.
    std::vector<RodAddOn> addOns;

    bool operator==(const Rod&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rod, (), (row, level, grade, addOns))

/// A drawn add-on of a licence: one effect on one fish of the map, or on all of it through the map's own lure.
struct LicenceAddOn {
    ELicenseAddOnTarget target = ELicenseAddOnTarget::FIX_FISH;
    /// Always a fish id, the map's own lure for `FIX_MAP`.
    int32_t targetID = 0;
    ELicenseAddOnEffect effect = ELicenseAddOnEffect::ADD_DAMAGE;
    int32_t value = 0;

    bool operator==(const LicenceAddOn&) const = default;
};
BOOST_DESCRIBE_STRUCT(LicenceAddOn, (), (target, targetID, effect, value))

/// The choices of the last licence add-on draw, which wait to be applied to their slot.
struct LicenceDraw {
    uint8_t licence = 0;
    uint8_t slot = 0;
    /// By the keys that the client chooses among, from 1.
    std::map<uint8_t, LicenceAddOn> choices;

    bool operator==(const LicenceDraw&) const = default;
};
BOOST_DESCRIBE_STRUCT(LicenceDraw, (), (licence, slot, choices))

/// One slot of the lure curation in the shop.
struct CurationSlot {
    int32_t lure = 0;
    ECostType costType = ECostType::COIN;
    int32_t cards = 0;
    bool purchased = false;

    bool operator==(const CurationSlot&) const = default;
};
BOOST_DESCRIBE_STRUCT(CurationSlot, (), (lure, costType, cards, purchased))

/// One slot of the shop's daily offer: the product it sells today and how often it was bought since the reset.
struct DailyOfferSlot {
    int32_t product = 0;
    int32_t bought = 0;

    bool operator==(const DailyOfferSlot&) const = default;
};
BOOST_DESCRIBE_STRUCT(DailyOfferSlot, (), (product, bought))

/// The offer that a new player may take until it ends; no product for none.
struct StarterOffer {
    int32_t product = 0;
    /// Server time in ticks.
    int64_t ends = 0;

    bool operator==(const StarterOffer&) const = default;
};
BOOST_DESCRIBE_STRUCT(StarterOffer, (), (product, ends))

struct Catch {
    int32_t fish = 0;
    int32_t sizePoint = 0;
    int32_t coins = 0;
    uint8_t stars = 0;

    bool operator==(const Catch&) const = default;
};
BOOST_DESCRIBE_STRUCT(Catch, (), (fish, sizePoint, coins, stars))

/// The slots that winning packs land in, numbered from 0.
constexpr uint8_t kWinningPackSlots = 4;

/// A winning pack in one of the player's slots, which opens once its unlocking time has passed.
struct PackSlot {
    int32_t pack = 0;
    /// Of the pack costs table: how long it takes and what opening it at once costs.
    uint8_t costType = 0;
    /// The server time, in ticks, at which its unlocking began; 0 while it waits for its turn.
    int64_t unlockStarted = 0;

    bool operator==(const PackSlot&) const = default;
};
BOOST_DESCRIBE_STRUCT(PackSlot, (), (pack, costType, unlockStarted))

/// The flag pack's gauge: the flags gathered toward the next pack, and how many flag packs were opened on `day`.
struct FlagGauge {
    int32_t flags = 0;
    uint8_t opensToday = 0;
    /// The day, counted from year 1, to which `opensToday` belongs.
    int32_t day = 0;

    bool operator==(const FlagGauge&) const = default;
};
BOOST_DESCRIBE_STRUCT(FlagGauge, (), (flags, opensToday, day))

/// A gift that waits for the player to claim it.
struct Gift {
    EPopUpGiftType type = EPopUpGiftType::NONE;
    EItemType itemType = EItemType::NONE;
    int32_t itemKey = 0;
    int32_t amount = 0;
    /// The level or the map that a level-up or map-unlock gift is for, as text.
    std::string comment;
    /// Server times in ticks; an expiry of 0 means none.
    int64_t created = 0;
    int64_t expires = 0;

    bool operator==(const Gift&) const = default;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (type, itemType, itemKey, amount, comment, created, expires))

/// A cast that has been answered and has not ended.
struct Cast {
    Catch bite;
    /// The haste booster works during the fight, so it is spent only at the end.
    bool hasted = false;
    /// Cast in a battle, which scores it instead of paying for it.
    bool inBattle = false;
    std::vector<uint8_t> boosters;
};

/// What the top bar shows.
struct Standing {
    int32_t level = 1;
    int32_t experience = 0;
    int64_t coins = 0;
    int64_t goldBars = 0;
    int32_t coinRewardsToday = 0;
    /// Won and lost in battles.
    int32_t trophies = 0;

    bool operator==(const Standing&) const = default;
};
BOOST_DESCRIBE_STRUCT(Standing, (), (level, experience, coins, goldBars, coinRewardsToday, trophies))

struct Consent {
    bool accepted = false;
    bool under16 = false;
    bool targetedAds = false;

    bool operator==(const Consent&) const = default;
};
BOOST_DESCRIBE_STRUCT(Consent, (), (accepted, under16, targetedAds))

/// How far the player has come with one quest.
struct QuestTally {
    int32_t value = 0;
    bool complete = false;

    bool operator==(const QuestTally&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestTally, (), (value, complete))

/// One quest event as the player has it: a normal or weekly season, or the event of one map.
struct QuestRun {
    /// The calendar's round of a normal or weekly season; 0 before the first.
    int32_t round = 0;
    /// The day of the round whose daily quests the player has been given, from 1.
    int32_t day = 0;
    /// A new day has begun and the player has been told, but has not asked for its quests yet.
    bool dayPending = false;
    /// The player has not entered the season yet.
    bool fresh = true;
    int32_t points = 0;
    /// Season quests and the daily quests of every day so far, by quest id; a quest not listed has no progress.
    std::map<int32_t, QuestTally> quests;
    /// The order ids of the milestones claimed.
    std::set<int32_t> received;
    /// Of a map's event: the server time in ticks at which it ends, and whether it has.
    int64_t ends = 0;
    bool ended = false;

    bool operator==(const QuestRun&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestRun, (), (round, day, dayPending, fresh, points, quests, received, ends, ended))

/// The milestone rewards that a season reached and that were not claimed before it ended.
struct QuestLeftover {
    int32_t season = 0;
    int32_t group = 0;
    /// Package ids by point goal.
    std::map<int32_t, int32_t> rewards;

    bool operator==(const QuestLeftover&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestLeftover, (), (season, group, rewards))

struct QuestBook {
    QuestRun normal;
    QuestRun weekly;
    /// By map id.
    std::map<uint8_t, QuestRun> maps;
    /// By event type.
    std::map<EEventType, QuestLeftover> leftovers;

    bool operator==(const QuestBook&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestBook, (), (normal, weekly, maps, leftovers))

/// The tutorial as the player has come through it: the steps that the client reported and the beginner quests.
struct TutorialBook {
    /// The last tutorial step that the client reported.
    int32_t step = 0;
    /// The beginner quests of the groups that the player has been given, by quest id.
    std::map<int32_t, QuestTally> quests;
    /// The order ids of the beginner milestones claimed.
    std::set<int32_t> received;
    /// The beginner-quest event is over: the last group's quests are done and every milestone was claimed.
    bool finished = false;

    bool operator==(const TutorialBook&) const = default;
};
BOOST_DESCRIBE_STRUCT(TutorialBook, (), (step, quests, received, finished))

/// The player's part in the ranked events, by board (`Board` of the calendar) and round id.
struct EventEntries {
    /// The round of each board that the player joined last.
    std::map<uint8_t, int32_t> joined;
    /// The rounds that the player joined whose ranking rewards are not booked yet, oldest first.
    std::map<uint8_t, std::vector<int32_t>> unsettled;

    bool operator==(const EventEntries&) const = default;
};
BOOST_DESCRIBE_STRUCT(EventEntries, (), (joined, unsettled))

/// All that the server knows of one player. Its parts are listed once, below, in the order in which the client hears of
/// them; the stored form and the news are both made from that list.
struct Account {
    int64_t pid = 0;
    /// The name that other players see: the player id until the player signs in where a name is given.
    std::string name;
    Standing standing;
    /// The day, counted from year 1, to which `coinRewardsToday` belongs.
    int32_t rewardDay = 0;
    Consent consent;
    EPushConfigLevel pushLevel = EPushConfigLevel::PUSH_ON;

    /// By fish id.
    std::map<int32_t, Lure> lures;
    std::map<int32_t, Catch> records;
    /// By the rod's own id.
    std::map<int64_t, Rod> rods;
    /// One for each open map, by map id.
    std::map<uint8_t, ELicense> licences;
    /// The add-ons in each licence's slots, by map id and then slot, from 1.
    std::map<uint8_t, std::map<uint8_t, LicenceAddOn>> licenceSlots;
    LicenceDraw licenceDraw;
    /// By slot.
    std::map<uint8_t, CurationSlot> curation;
    /// By `EDailyOfferSlot`.
    std::map<uint8_t, DailyOfferSlot> dailyOffer;
    StarterOffer starterOffer;
    /// Counts by booster, reward and product id.
    std::map<uint8_t, int32_t> boosters;
    std::map<int32_t, int32_t> rewards;
    std::map<int32_t, int32_t> purchases;
    /// Groups by test id.
    std::map<int32_t, int64_t> abGroups;
    /// The player's identity at each linked provider.
    std::map<EPlatform, std::string> links;
    /// By slot, from 0; an empty slot holds pack 0 or is missing.
    std::map<uint8_t, PackSlot> winningPacks;
    /// By slot, from 0: the server time, in ticks, from which the slot holds a free pack again.
    std::map<uint8_t, int64_t> freePacks;
    FlagGauge flagPack;
    /// By gift id.
    std::map<int64_t, Gift> gifts;
    /// Told before the other quest events.
    TutorialBook tutorial;
    QuestBook quests;

    EventEntries events;

    bool operator==(const Account&) const = default;
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (pid, name, standing, consent, pushLevel, links, abGroups, licences, licenceSlots, licenceDraw,
                       boosters, records, winningPacks, freePacks, flagPack, gifts, rewards, purchases, rods, events,
                       tutorial, quests, lures, curation, dailyOffer, starterOffer, rewardDay))

}  // namespace sandbox
