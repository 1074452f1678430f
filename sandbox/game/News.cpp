#include "sandbox/game/News.h"

#include <boost/mp11/algorithm.hpp>

#include "messages/Catalogue.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/ShopOffers.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

constexpr int32_t kButtonLayoutTest = 2001;

/// What one request did to the account; without `before` it is a login, and every part is news.
struct Change {
    template <auto Part>
    bool Changed() const {
        return !before || before->*Part != now.*Part;
    }
    bool IsUnderConsentLaw() const { return player.realm.scenarios.Has("gdpr"); }

    /// Sends a record made by `describe` for each entry of a map part that is new or differs, when there is any.
    template <class Message, auto Part, class Describe>
    void SendEntries(Describe describe) const {
        using Map = std::remove_cvref_t<decltype(now.*Part)>;
        using Record = std::invoke_result_t<Describe, typename Map::key_type, typename Map::mapped_type>;
        RecordList<Record> records;
        for (const auto& [key, value] : now.*Part) {
            const bool known = before && (before->*Part).contains(key) && (before->*Part).at(key) == value;
            if (!known) records.push_back(std::make_shared<Record>(describe(key, value)));
        }
        if (!before || !records.empty()) session.Send(Message{records});
    }

    Session& session;
    const Player& player;
    const Account& now;
    const Account* before;
};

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
    static void Send(const Change&) {}
};
template <>
struct PartNews<&Account::pid> : Untold {};
template <>
struct PartNews<&Account::rewardDay> : Untold {};
/// Until the pack screens come, the client is told of no slot.
template <>
struct PartNews<&Account::winningPacks> : Untold {};

template <>
struct PartNews<&Account::standing> : Told<&Account::standing> {
    static void Send(const Change& change) {
        const Standing& standing = change.now.standing;
        change.session.Send(GS2CProtocol_NotifyPlayerInfo{.PID = change.now.pid,
                                                          .CountryCode = change.IsUnderConsentLaw() ? "DE" : "US",
                                                          .Level = standing.level,
                                                          .Exp = standing.experience,
                                                          .Coin = standing.coins,
                                                          .GoldBar = standing.goldBars,
                                                          .State = EPlayerState::IDLE,
                                                          .DailyCoinRewrdCnt = standing.coinRewardsToday});
    }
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
        auto groups = change.now.abGroups;
        groups[kButtonLayoutTest] = change.player.realm.scenarios.Has("two-taps") ? 1 : 0;
        GS2CProtocol_NotifyABTestConfigInfo tests;
        for (const auto& [id, group] : groups) {
            tests.ABTestConfigInfos.emplace_back(new CPlayerABTestConfigInfo{id, group});
        }
        change.session.Send(tests);
        change.session.Send(GS2CProtocol_NotifyBeginnerQuestEventInfo{ETutorialEventState::COMPLETE});
        SendShopOffers(change.session, change.player.realm.clock.UtcNow());
    }
};

/// A licence is also what opens its map.
template <>
struct PartNews<&Account::licences> : Told<&Account::licences> {
    static void Send(const Change& change) {
        GS2CProtocol_NotifyMapInfo maps;
        for (const auto& [id, map] : change.player.realm.tables.GetRefMaps()) {
            const auto state = change.now.licences.contains(id) ? EMapState::UNLOCKED : EMapState::LOCKED;
            maps.MapInfos.emplace_back(new CPlayerMapInfo{id, map->OrderID, state});
        }
        change.session.Send(maps);
        change.SendEntries<GS2CProtocol_NotifyLicenseInfo, &Account::licences>(
            [](uint8_t map, ELicense type) { return CPlayerLicenseInfo{.LicenseID = map, .Level = 1, .Type = type}; });
    }
};

/// A new level may unlock a booster.
template <>
struct PartNews<&Account::boosters> {
    static bool Due(const Change& change) {
        return change.Changed<&Account::boosters>() || change.before->standing.level != change.now.standing.level;
    }
    static void Send(const Change& change) {
        GS2CProtocol_NotifyBoosterInfo message;
        for (const auto& [id, count] : change.now.boosters) {
            const CRefBoosterItem* row = change.player.realm.tables.FindRefBoosterItem(id);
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

template <>
struct PartNews<&Account::rewards> : Told<&Account::rewards> {
    static void Send(const Change& change) {
        const DateTime now = change.player.realm.clock.UtcNow();
        change.SendEntries<GS2CProtocol_NotifyRewardInfo, &Account::rewards>([now](int32_t id, int32_t count) {
            return CPlayerRewardInfo{id, static_cast<ERewardType>(id), count, {}, {}, now};
        });
    }
};

template <>
struct PartNews<&Account::purchases> : Told<&Account::purchases> {
    static void Send(const Change& change) {
        GS2CProtocol_NotifyPlayerPurchaseHistory history;
        for (const auto& [product, count] : change.now.purchases) history.PurchaseHistories[product] = count;
        change.session.Send(history);
    }
};

template <>
struct PartNews<&Account::rods> : Told<&Account::rods> {
    static void Send(const Change& change) {
        change.SendEntries<GS2CProtocol_NotifyEquipInfo, &Account::rods>([](int64_t id, const Rod& rod) {
            return CPlayerEquipInfo{EEquipAction::ADD, id, rod.row, rod.level, EGrade::NORMAL};
        });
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

}  // namespace

void SendNews(Session& session, const Player& player, const Account* before) {
    const Change change{session, player, player.account, before};
    boost::mp11::mp_for_each<boost::describe::describe_members<Account, boost::describe::mod_public>>([&](auto part) {
        using News = PartNews<decltype(part)::pointer>;
        if (News::Due(change)) News::Send(change);
    });
}

}  // namespace sandbox
