#include "sandbox/game/News.h"

#include "messages/Catalogue.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/ShopOffers.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

constexpr int32_t kButtonLayoutTest = 2001;

class Reporter {
public:
    Reporter(Session& session, const Player& player, const Account* before)
        : m_session(session), m_player(player), m_account(player.account), m_before(before) {}

    void SendProfile() const;
    void SendOptions() const;
    void SendMaps() const;
    void SendBoosters() const;
    void SendHistory() const;
    void SendTackle() const;

private:
    template <class Member>
    bool Changed(Member Account::*member) const {
        return !m_before || m_before->*member != m_account.*member;
    }

    /// Sends a record made by `describe` for each entry of a map that is new or differs, when there is any.
    template <class Message, class Map, class Describe>
    void SendChanged(Map Account::*member, Describe describe) const {
        using Record = std::invoke_result_t<Describe, typename Map::key_type, typename Map::mapped_type>;
        RecordList<Record> records;
        for (const auto& [key, value] : m_account.*member) {
            const bool known = m_before && (m_before->*member).contains(key) && (m_before->*member).at(key) == value;
            if (!known) records.push_back(std::make_shared<Record>(describe(key, value)));
        }
        if (!m_before || !records.empty()) m_session.Send(Message{records});
    }

    bool IsUnderConsentLaw() const { return m_player.realm.scenarios.Has("gdpr"); }

    Session& m_session;
    const Player& m_player;
    const Account& m_account;
    const Account* m_before;
};

void Reporter::SendProfile() const {
    if (!Changed(&Account::standing)) return;
    const Standing& standing = m_account.standing;
    m_session.Send(GS2CProtocol_NotifyPlayerInfo{.PID = m_account.pid,
                                                 .CountryCode = IsUnderConsentLaw() ? "DE" : "US",
                                                 .Level = standing.level,
                                                 .Exp = standing.experience,
                                                 .Coin = standing.coins,
                                                 .GoldBar = standing.goldBars,
                                                 .State = EPlayerState::IDLE,
                                                 .DailyCoinRewrdCnt = standing.coinRewardsToday});
}

void Reporter::SendOptions() const {
    if (Changed(&Account::consent)) {
        m_session.Send(GS2CProtocol_NotifyPlayerPrivacyPolicy{.IsGDPRCountry = IsUnderConsentLaw(),
                                                              .IsAllowTargetedVideoAds = m_account.consent.targetedAds,
                                                              .IsUnder16 = m_account.consent.under16,
                                                              .IsCheckPrivacyPolicy = m_account.consent.accepted});
    }
    if (Changed(&Account::pushLevel)) m_session.Send(GS2CProtocol_NotifyPushConfigInfo{m_account.pushLevel});
    SendChanged<GS2CProtocol_NotifyPlatformInfo>(&Account::links, [](EPlatform platform, const std::string& identity) {
        return CPlayerPlatformInfo{platform, identity};
    });
    if (m_before) return;

    auto groups = m_account.abGroups;
    groups[kButtonLayoutTest] = m_player.realm.scenarios.Has("two-taps") ? 1 : 0;
    GS2CProtocol_NotifyABTestConfigInfo tests;
    for (const auto& [id, group] : groups) tests.ABTestConfigInfos.emplace_back(new CPlayerABTestConfigInfo{id, group});
    m_session.Send(tests);
    m_session.Send(GS2CProtocol_NotifyBeginnerQuestEventInfo{ETutorialEventState::COMPLETE});
}

void Reporter::SendMaps() const {
    if (!Changed(&Account::licences)) return;
    GS2CProtocol_NotifyMapInfo message;
    for (const auto& [id, map] : m_player.realm.tables.GetRefMaps()) {
        const auto state = m_account.licences.contains(id) ? EMapState::UNLOCKED : EMapState::LOCKED;
        message.MapInfos.emplace_back(new CPlayerMapInfo{id, map->OrderID, state});
    }
    m_session.Send(message);
}

void Reporter::SendBoosters() const {
    if (!Changed(&Account::boosters) && m_before->standing.level == m_account.standing.level) return;
    GS2CProtocol_NotifyBoosterInfo message;
    for (const auto& [id, count] : m_account.boosters) {
        const CRefBoosterItem* row = m_player.realm.tables.FindRefBoosterItem(id);
        const auto state = row && m_player.IsUnlocked(*row) ? EBoosterState::UNLOCKED : EBoosterState::LOCKED;
        message.BoosterInfos.emplace_back(new CPlayerBoosterInfo{id, state, count});
    }
    m_session.Send(message);
}

void Reporter::SendHistory() const {
    SendChanged<GS2CProtocol_NotifyFishInfo>(&Account::records, [](int32_t fish, const Catch& best) {
        return CPlayerFishInfo{.FishID = fish, .BestPoint = best.sizePoint, .BestStarCnt = best.stars};
    });
    SendChanged<GS2CProtocol_NotifyRewardInfo>(&Account::rewards, [this](int32_t id, int32_t count) {
        return CPlayerRewardInfo{id, static_cast<ERewardType>(id), count, {}, {}, m_player.realm.clock.UtcNow()};
    });
    if (!Changed(&Account::purchases)) return;
    GS2CProtocol_NotifyPlayerPurchaseHistory history;
    for (const auto& [product, count] : m_account.purchases) history.PurchaseHistories[product] = count;
    m_session.Send(history);
}

void Reporter::SendTackle() const {
    SendChanged<GS2CProtocol_NotifyLicenseInfo>(&Account::licences, [](uint8_t map, ELicense type) {
        return CPlayerLicenseInfo{.LicenseID = map, .Level = 1, .Type = type};
    });
    SendChanged<GS2CProtocol_NotifyEquipInfo>(&Account::rods, [](int64_t id, const Rod& rod) {
        return CPlayerEquipInfo{EEquipAction::ADD, id, rod.row, rod.level, EGrade::NORMAL};
    });
    SendChanged<GS2CProtocol_NotifyLureInfo>(&Account::lures, [](int32_t fish, const Lure& lure) {
        return CPlayerLureInfo{fish, lure.level, lure.cards, lure.inUse, lure.rod};
    });
}

}  // namespace

void SendNews(Session& session, const Player& player, const Account* before) {
    const Reporter reporter(session, player, before);
    reporter.SendProfile();
    reporter.SendOptions();
    reporter.SendMaps();
    reporter.SendBoosters();
    reporter.SendHistory();
    if (!before) SendShopOffers(session, player.realm.clock.UtcNow());
    reporter.SendTackle();
}

}  // namespace sandbox
