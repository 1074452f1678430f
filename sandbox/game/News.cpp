/*
 * Turns the difference between two states of an account into the messages that bring a client up
 * to date. `SendNews` wraps the session, the player and the earlier account in a `Change`, then
 * walks the members that Boost.Describe lists for `Account`, and asks the `PartNews` of each
 * whether it is due before letting it send. A null earlier account stands for a login and runs
 * through the whole scheme as "all of it is new", so code that reads `before` has to test it
 * first. The player's news order decides which parts go first and which wait until the answer is
 * out.
 */
#include "sandbox/game/News.h"

#include <algorithm>
#include <ranges>
#include <set>

#include <boost/mp11/algorithm.hpp>

#include "messages/Catalogue.h"
#include "sandbox/game/EventSeasons.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/ShopOffers.h"
#include "sandbox/game/rules/Quests.h"
#include "sandbox/game/rules/Tutorial.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

// The key under which a login reports the `two-taps` scenario among the test groups, taking the
// place of a group that the account stores under the same key.
constexpr int32_t kButtonLayoutTest = 2001;

/// What one request did to the account; without `before` it is a login, and every part is news.
struct Change {
    // Compares the whole part by value, so a part's type needs an equality operator that covers
    // what the client is to hear of.
    template <auto Part>
    bool Changed() const {
        // The test for null has to stay in front, since the comparison reads through `before`.
        return !before || before->*Part != now.*Part;
    }
    // Read from the scenario and not from the account. `DescribeStanding` derives the country from
    // the same scenario, so the two have to change together.
    bool IsUnderConsentLaw() const { return player.realm.scenarios.Has("gdpr"); }

    /// Sends a record made by `describe` for each entry of a map part that is new or differs, when there is any.
    template <class Message, auto Part, class Describe>
    void SendEntries(Describe describe) const {
        using Map = std::remove_cvref_t<decltype(now.*Part)>;
        using Record = std::invoke_result_t<Describe, typename Map::key_type, typename Map::mapped_type>;
        RecordList<Record> records;
        for (const auto& [key, value] : now.*Part) {
            // An entry is known only if the key was there with an equal value. With {1: a, 2: b}
            // before and {1: a, 2: c, 3: d} now, records are made for 2 and 3.
            const bool known = before && (before->*Part).contains(key) && (before->*Part).at(key) == value;
            if (!known) records.push_back(std::make_shared<Record>(describe(key, value)));
        }
        // A login sends the list even when it is empty. Later an empty list is held back, which
        // happens when the part changed only by losing an entry: from {1, 2} to {2} the part is
        // due, yet there is nothing to describe.
        if (!before || !records.empty()) session.Send(Message{records});
    }

    Session& session;
    const Player& player;
    // The same object as `player.account`, held by reference like the rest, so a `Change` must not
    // outlive the call that built it.
    const Account& now;
    // The account as it stood before the request, or null at a login.
    const Account* before;
};

/// The entries of two maps that differ, as the keys of either.
template <class Map>
std::set<typename Map::key_type> ChangedKeys(const Map& now, const Map* before) {
    // With {1: a, 2: b} before and {2: c, 3: d} now the result is {1, 2, 3}, in ascending order
    // and each key once. Without `before` it is the keys of `now`.
    std::set<typename Map::key_type> keys;
    for (const auto& [key, value] : now) {
        if (!before || !before->contains(key) || before->at(key) != value) keys.insert(key);
    }
    if (before) {
        // Keys that went are included, so a caller has to look each key up in `now` rather than
        // take its presence for granted.
        for (const auto& [key, value] : *before) {
            if (!now.contains(key)) keys.insert(key);
        }
    }
    return keys;
}

/// How the client hears of one part of the account: `Due` says whether there is news, `Send` tells it. Every part
/// that `Account` describes has one, or this file does not compile.
template <auto Part>
struct PartNews;

/// A part that is news whenever it changed.
template <auto Part>
struct Told {
    static bool Due(const Change& change) { return change.Changed<Part>(); }
};

/// Parts that the client never hears of.
struct Untold {
    static bool Due(const Change&) { return false; }
    // Not reached while `Due` is false, but `SendNews` names `Send` for every part, so it has to
    // exist for the code to compile.
    static void Send(const Change&) {}
};
template <>
struct PartNews<&Account::pid> : Untold {};
/// The name reaches other players with the battles and the rankings.
template <>
struct PartNews<&Account::name> : Untold {};
template <>
struct PartNews<&Account::rewardDay> : Untold {};
/// The licences tell of their slots; the choices of a draw went with its answer.
template <>
struct PartNews<&Account::licenceSlots> : Untold {};
template <>
struct PartNews<&Account::licenceDraw> : Untold {};

/// The beginner quests of the tutorial, told before the other quest events.
template <>
struct PartNews<&Account::tutorial> : Told<&Account::tutorial> {
    static void Send(const Change& change) {
        // The null is passed on as a null, since the address of a member must not be formed
        // through a null `before`.
        SendTutorialNews(change.session, change.player, change.now.tutorial,
                         change.before ? &change.before->tutorial : nullptr);
    }
};

/// The quest events, told before the lures that end a login.
template <>
struct PartNews<&Account::quests> : Told<&Account::quests> {
    static void Send(const Change& change) {
        SendQuestNews(change.session, change.player, change.now.quests,
                      change.before ? &change.before->quests : nullptr);
    }
};

template <>
struct PartNews<&Account::standing> : Told<&Account::standing> {
    // Sends the full record whichever field changed. What `DescribeStanding` adds from the realm,
    // such as the battle state, is not part of the comparison, so a change there alone does not
    // make this part due.
    static void Send(const Change& change) { change.session.Send(DescribeStanding(change.player)); }
};

template <>
struct PartNews<&Account::consent> : Told<&Account::consent> {
    static void Send(const Change& change) {
        const Consent& consent = change.now.consent;
        change.session.Send(GS2CProtocol_NotifyPlayerPrivacyPolicy{.IsGDPRCountry = change.IsUnderConsentLaw(),
                                                                   .IsAllowTargetedVideoAds = consent.targetedAds,
                                                                   .IsUnder16 = consent.under16,
                                                                   .IsCheckPrivacyPolicy = consent.accepted});
    }
};

template <>
struct PartNews<&Account::pushLevel> : Told<&Account::pushLevel> {
    static void Send(const Change& change) {
        change.session.Send(GS2CProtocol_NotifyPushConfigInfo{change.now.pushLevel});
    }
};

template <>
struct PartNews<&Account::links> : Told<&Account::links> {
    static void Send(const Change& change) {
        change.SendEntries<GS2CProtocol_NotifyPlatformInfo, &Account::links>(
            [](EPlatform platform, const std::string& identity) {
                return CPlayerPlatformInfo{platform, identity};
            });
    }
};

/// The test groups are told at a login only, with what else a login tells beside the account.
template <>
struct PartNews<&Account::abGroups> {
    static bool Due(const Change& change) { return !change.before; }
    static void Send(const Change& change) {
        // A copy, so that the scenario's group goes to the client without being written into the
        // account.
        auto groups = change.now.abGroups;
        groups[kButtonLayoutTest] = change.player.realm.scenarios.Has("two-taps") ? 1 : 0;
        GS2CProtocol_NotifyABTestConfigInfo tests;
        for (const auto& [id, group] : groups) {
            tests.ABTestConfigInfos.emplace_back(new CPlayerABTestConfigInfo{id, group});
        }
        change.session.Send(tests);
        // Belongs to the login alone, as `Due` has already made sure of. The parts built on
        // `ToldAfterLogin` stay silent at a login because of it.
        SendShopLogin(change.session, change.now, change.player.realm.clock.UtcNow());
    }
};

/// A licence is also what opens its map, and it carries the add-ons in its slots.
template <>
struct PartNews<&Account::licences> {
    static bool Due(const Change& change) {
        // `licenceSlots` is an `Untold` part, so without the second test a change of add-ons alone
        // would never reach the client.
        return change.Changed<&Account::licences>() || change.Changed<&Account::licenceSlots>();
    }
    static void Send(const Change& change) {
        // Only the keys count here: a licence that changes its type opens no further map, so the
        // map list is not sent again for it.
        const bool mapsChanged = !change.before || !std::ranges::equal(std::views::keys(change.before->licences),
                                                                       std::views::keys(change.now.licences));
        if (mapsChanged) SendMaps(change);
        std::set<uint8_t> changed =
            ChangedKeys(change.now.licences, change.before ? &change.before->licences : nullptr);
        // A map whose licence and slots both changed is already in the set and stays there once,
        // so it is described a single time.
        changed.merge(ChangedKeys(change.now.licenceSlots, change.before ? &change.before->licenceSlots : nullptr));
        GS2CProtocol_NotifyLicenseInfo message;
        for (const uint8_t map : changed) {
            // Slots may have changed for a map without a licence, and `Describe` reads the licence
            // with `at`, which throws when there is none.
            if (change.now.licences.contains(map)) message.LicenseInfos.push_back(Describe(change.now, map));
        }
        if (!change.before || !message.LicenseInfos.empty()) change.session.Send(message);
    }
    // Lists every map of the tables, not just those that changed. Holding a licence of whatever
    // type is what makes a map unlocked.
    static void SendMaps(const Change& change) {
        GS2CProtocol_NotifyMapInfo maps;
        for (const auto& [id, map] : change.player.realm.tables.GetRefMaps()) {
            const auto state = change.now.licences.contains(id) ? EMapState::UNLOCKED : EMapState::LOCKED;
            maps.MapInfos.emplace_back(new CPlayerMapInfo{id, map->OrderID, state});
        }
        change.session.Send(maps);
    }
    // Precondition: the account holds a licence for `map`. A map without an entry in
    // `licenceSlots` simply gets no add-ons.
    static std::shared_ptr<CPlayerLicenseInfo> Describe(const Account& account, uint8_t map) {
        auto licence = std::make_shared<CPlayerLicenseInfo>(
            CPlayerLicenseInfo{.LicenseID = map, .Level = kLicenceLevel, .Type = account.licences.at(map)});
        if (const auto slots = account.licenceSlots.find(map); slots != account.licenceSlots.end()) {
            for (const auto& [slot, addOn] : slots->second)
                licence->AddOnInfos.push_back(DescribeAddOn(map, slot, addOn));
        }
        return licence;
    }
};

/// A new level may unlock a booster.
template <>
struct PartNews<&Account::boosters> {
    static bool Due(const Change& change) {
        // `before` is read here without a test of its own: at a login `Changed` is already true
        // and the right side is not evaluated. Swapping the two sides would read through null.
        return change.Changed<&Account::boosters>() || change.before->standing.level != change.now.standing.level;
    }
    static void Send(const Change& change) {
        GS2CProtocol_NotifyBoosterInfo message;
        // All boosters are sent rather than the changed ones, since a new level can alter the
        // state of a booster whose count stayed the same.
        for (const auto& [id, count] : change.now.boosters) {
            const CRefBoosterItem* row = change.player.realm.tables.FindRefBoosterItem(id);
            // A booster that the tables do not know counts as locked.
            const auto state = row && change.player.IsUnlocked(*row) ? EBoosterState::UNLOCKED : EBoosterState::LOCKED;
            message.BoosterInfos.emplace_back(new CPlayerBoosterInfo{id, state, count});
        }
        change.session.Send(message);
    }
};

template <>
struct PartNews<&Account::records> : Told<&Account::records> {
    static void Send(const Change& change) {
        change.SendEntries<GS2CProtocol_NotifyFishInfo, &Account::records>([](int32_t fish, const Catch& best) {
            return CPlayerFishInfo{.FishID = fish, .BestPoint = best.sizePoint, .BestStarCnt = best.stars};
        });
    }
};

/// Every slot at login, or when several changed at once, since the client takes such a list for the whole; else the
/// one slot that changed.
template <>
struct PartNews<&Account::winningPacks> : Told<&Account::winningPacks> {
    static void Send(const Change& change) {
        const auto& slots = change.now.winningPacks;
        const auto describe = [&](uint8_t slot) {
            const auto held = slots.find(slot);
            // A slot missing from the account is described as a default `PackSlot`, which is how
            // the client learns that a slot was emptied.
            const PackSlot pack = held == slots.end() ? PackSlot{} : held->second;
            return std::make_shared<CPlayerWinningPackInfo>(
                CPlayerWinningPackInfo{slot, pack.costType, pack.pack, change.player.realm.packs.OpenTime(pack)});
        };
        GS2CProtocol_NotifyWinningPackInfo message;
        const auto changed = ChangedKeys(slots, change.before ? &change.before->winningPacks : nullptr);
        // If slot 2 alone changed, one record goes out; if slots 0 and 2 changed, all
        // `kWinningPackSlots` of them do. At a login the full list is sent even when the account
        // holds a single pack, because one record would read as a change to one slot.
        if (change.before && changed.size() == 1) {
            message.WinningPackInfos.push_back(describe(*changed.begin()));
        } else {
            for (uint8_t slot = 0; slot < kWinningPackSlots; ++slot) message.WinningPackInfos.push_back(describe(slot));
        }
        change.session.Send(message);
    }
};

template <>
struct PartNews<&Account::freePacks> : Told<&Account::freePacks> {
    static void Send(const Change& change) {
        GS2CProtocol_NotifyFreePackInfo message;
        // Sends every stored slot, including those that did not change. The account keeps the time
        // as ticks, which become a `DateTime` here.
        for (const auto& [slot, recharged] : change.now.freePacks)
            message.FreePackInfos.emplace_back(new CPlayerFreePackInfo{slot, DateTime(recharged)});
        change.session.Send(message);
    }
};

template <>
struct PartNews<&Account::flagPack> : Told<&Account::flagPack> {
    static void Send(const Change& change) {
        const FlagGauge& gauge = change.now.flagPack;
        change.session.Send(GS2CProtocol_NotifyFlagPackInfo{
            std::make_shared<CPlayerFlagPackInfo>(CPlayerFlagPackInfo{gauge.flags, gauge.opensToday})});
    }
};

/// The seasons of the ranked events: all at a login, and a board's again when the player joins its round.
template <>
struct PartNews<&Account::events> {
    static bool Due(const Change& change) { return IsEventNews(change.player, change.before); }
    static void Send(const Change& change) { SendEventSeasons(change.session, change.player, change.before); }
};

/// Gifts that came or changed; a claimed gift is dropped by the client on the claim's answer.
template <>
struct PartNews<&Account::gifts> : Told<&Account::gifts> {
    static void Send(const Change& change) {
        change.SendEntries<GS2CProtocol_NotifyPopUpGiftInfo, &Account::gifts>([](int64_t id, const Gift& gift) {
            // Zero ticks mean a gift without end, told as an absent date; passing the zero on
            // would make it a real date in the distant past.
            const std::optional<DateTime> expires =
                gift.expires > 0 ? std::optional(DateTime(gift.expires)) : std::nullopt;
            return CPlayerPopUpGiftInfo{id,          gift.type,    gift.itemType, gift.itemKey,
                                        gift.amount, gift.comment, expires,       DateTime(gift.created)};
        });
    }
};

template <>
struct PartNews<&Account::rewards> : Told<&Account::rewards> {
    static void Send(const Change& change) {
        // Read once, so that all records of one message carry the same time.
        const DateTime now = change.player.realm.clock.UtcNow();
        // The key of a reward is also its type, hence the same `id` fills both fields.
        change.SendEntries<GS2CProtocol_NotifyRewardInfo, &Account::rewards>([now](int32_t id, int32_t count) {
            return CPlayerRewardInfo{id, static_cast<ERewardType>(id), count, {}, {}, now};
        });
    }
};

/// A login tells the history with the shop's offers; later it is news when it changed.
template <auto Part>
struct ToldAfterLogin {
    // `Changed` is true at a login, so `before` is tested first to keep the part quiet then. This
    // also means that `Send` can count on `before` being there.
    static bool Due(const Change& change) { return change.before && change.Changed<Part>(); }
};

template <>
struct PartNews<&Account::purchases> : ToldAfterLogin<&Account::purchases> {
    static void Send(const Change& change) {
        GS2CProtocol_NotifyPlayerPurchaseHistory history;
        // The whole history is sent each time, not only the product whose count rose.
        for (const auto& [product, count] : change.now.purchases) history.PurchaseHistories[product] = count;
        change.session.Send(history);
    }
};

template <>
struct PartNews<&Account::dailyOffer> : ToldAfterLogin<&Account::dailyOffer> {
    static void Send(const Change& change) {
        change.session.Send(
            GS2CProtocol_NotifyDailyOfferInfo{DescribeDailyOffer(change.now, change.player.realm.clock.UtcNow())});
    }
};

template <>
struct PartNews<&Account::starterOffer> : ToldAfterLogin<&Account::starterOffer> {
    static void Send(const Change& change) {
        const StarterOffer& offer = change.now.starterOffer;
        change.session.Send(GS2CProtocol_NotifyStarterOfferInfo{
            std::make_shared<CStarterOfferInfo>(CStarterOfferInfo{offer.product, DateTime(offer.ends)})});
    }
};

/// Each rod that came, changed or went.
template <>
struct PartNews<&Account::rods> : Told<&Account::rods> {
    static void Send(const Change& change) {
        GS2CProtocol_NotifyEquipInfo message;
        // One message covers all three cases. With rods 5 and 6 before, and 6 improved and 7 new
        // now, it carries REMOVE for 5, MODIFY for 6 and ADD for 7.
        for (const int64_t id : ChangedKeys(change.now.rods, change.before ? &change.before->rods : nullptr)) {
            const auto now = change.now.rods.find(id);
            if (now == change.now.rods.end()) {
                // The rod is no longer in the account, so its last state comes from `before`. That
                // cannot be null here: without it the keys come from `now` alone, and the lookup
                // above would have found the rod.
                const Rod& gone = change.before->rods.at(id);
                message.EquipInfos.emplace_back(
                    new CPlayerEquipInfo{EEquipAction::REMOVE, id, gone.row, gone.level, gone.grade});
                continue;
            }
            const bool known = change.before && change.before->rods.contains(id);
            const Rod& rod = now->second;
            auto info = std::make_shared<CPlayerEquipInfo>(
                CPlayerEquipInfo{known ? EEquipAction::MODIFY : EEquipAction::ADD, id, rod.row, rod.level, rod.grade});
            // The list of add-ons is complete for a rod that is new or changed, even if only its
            // level differs.
            for (const RodAddOn& addOn : rod.addOns) {
                info->AddOnInfos.emplace_back(new CPlayerEquipAddOnInfo{addOn.kind, 1, addOn.value});
            }
            message.EquipInfos.push_back(std::move(info));
        }
        change.session.Send(message);
    }
};

template <>
struct PartNews<&Account::lures> : Told<&Account::lures> {
    static void Send(const Change& change) {
        change.SendEntries<GS2CProtocol_NotifyLureInfo, &Account::lures>([](int32_t fish, const Lure& lure) {
            return CPlayerLureInfo{fish, lure.level, lure.cards, lure.inUse, lure.rod};
        });
    }
};

template <>
struct PartNews<&Account::curation> : ToldAfterLogin<&Account::curation> {
    static void Send(const Change& change) {
        change.session.Send(
            GS2CProtocol_NotifyCurationInfo{DescribeCuration(change.now, change.player.realm.clock.UtcNow())});
    }
};

bool Names(const std::vector<std::string_view>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

GS2CProtocol_NotifyPlayerInfo DescribeStanding(const Player& player) {
    const Standing& standing = player.account.standing;
    // Derived from the trophies on each call rather than stored. No matching row yields a null,
    // which is told as rank 0.
    const CRefBattleRank* rank = BattleRankOf(player.realm.tables, standing.trophies);
    return {.PID = player.account.pid,
            .CountryCode = player.realm.scenarios.Has("gdpr") ? "DE" : "US",
            .Level = standing.level,
            .Exp = standing.experience,
            .Coin = standing.coins,
            .GoldBar = standing.goldBars,
            .Trophy = standing.trophies,
            .BattleRank = rank ? rank->BattleRank : uint8_t{0},
            .State = player.realm.battles.StateOf(player.account.pid),
            .DailyCoinRewrdCnt = standing.coinRewardsToday};
}

std::shared_ptr<CPlayerLicenseAddOnInfo> DescribeAddOn(uint8_t licence, uint8_t slot, const LicenceAddOn& addOn) {
    auto info = std::make_shared<CPlayerLicenseAddOnInfo>(CPlayerLicenseAddOnInfo{
        .LicenseID = licence, .Slot = slot, .TargetType = addOn.target, .TargetID = addOn.targetID});
    // An add-on has one effect, so the dictionary holds a single entry, keyed by the effect.
    info->DictEffect[addOn.effect] = addOn.value;
    return info;
}

void SendNews(Session& session, const Player& player, const Account* before, Moment moment) {
    using Parts = boost::describe::describe_members<Account, boost::describe::mod_public>;
    // `before` must be the state from ahead of the request, and the same one for both moments, or
    // the parts told after the answer are compared with the wrong account.
    const Change change{session, player, player.account, before};
    const Player::NewsOrder& order = player.newsOrder;
    const auto tell = [&](std::string_view name) {
        // Names are known only at run time while `PartNews` is chosen at compile time, so each
        // call walks all the members and acts on the one that matches. A name that matches no
        // member sends nothing and raises no error, so the names in the news order must be spelled
        // as in `Account`.
        boost::mp11::mp_for_each<Parts>([&](auto part) {
            using News = PartNews<decltype(part)::pointer>;
            if (part.name == name && News::Due(change)) News::Send(change);
        });
    };
    // The parts named in `afterAnswer` are skipped by the general pass below, so they depend on
    // this second call to be told.
    if (moment == Moment::AfterAnswer) {
        for (const std::string_view name : order.afterAnswer) tell(name);
        // These records are ready made and go out in their stored order without a `Due` test. The
        // player is const here, so emptying the list is up to the caller.
        for (const EncodedRecord& record : player.toldLate) session.Send(record);
        return;
    }
    // These go out in the order of the list, not in that of the members.
    for (const std::string_view name : order.first) tell(name);
    boost::mp11::mp_for_each<Parts>([&](auto part) {
        // The rest follow in the order in which `Account` describes them. With `quests` in `first`
        // and `gifts` in `afterAnswer`, the quests are told, then the other parts, and the gifts
        // wait. The test against `first` keeps a part from being told twice.
        if (!Names(order.first, part.name) && !Names(order.afterAnswer, part.name)) tell(part.name);
    });
}

}  // namespace sandbox
