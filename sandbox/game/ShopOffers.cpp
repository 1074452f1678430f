/*
 * Sends a client the shop's state at login: purchases, starter offer, daily offer and curation,
 * one message each. SendShopLogin bundles the session, the account and one reading of the time,
 * then runs the steps in the order of their array. The daily offer and the curation both take
 * their end from NextShopReset, so those of one login run out together.
 */
#include "sandbox/game/ShopOffers.h"

#include <array>

#include "sandbox/game/Account.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

// Holds references, so it must not outlive the SendShopLogin call that builds it.
struct Login {
    Session& session;
    const Account& account;
    DateTime now;
};

void SendPurchaseHistory(const Login& login) {
    GS2CProtocol_NotifyPlayerPurchaseHistory history;
    for (const auto& [product, count] : login.account.purchases) history.PurchaseHistories[product] = count;
    login.session.Send(history);
}

void SendStarterOffer(const Login& login) {
    // The account keeps the end as ticks, and the client gets it as a date.
    const StarterOffer& offer = login.account.starterOffer;
    login.session.Send(GS2CProtocol_NotifyStarterOfferInfo{
        std::make_shared<CStarterOfferInfo>(CStarterOfferInfo{offer.product, DateTime(offer.ends)})});
}

void SendDailyOffer(const Login& login) {
    login.session.Send(GS2CProtocol_NotifyDailyOfferInfo{DescribeDailyOffer(login.account, login.now)});
}

void SendCuration(const Login& login) {
    login.session.Send(GS2CProtocol_NotifyCurationInfo{DescribeCuration(login.account, login.now)});
}

/// One step a message; a new push of the login goes in its place here.
constexpr std::array kLoginSteps = {&SendPurchaseHistory, &SendStarterOffer, &SendDailyOffer, &SendCuration};

}  // namespace

// The midnight after now: 23:59 gives the next minute, and exactly 00:00 gives the following day's
// midnight, a full day later.
DateTime NextShopReset(DateTime now) { return now.Date().AddDays(1); }

std::shared_ptr<CPlayerDailyOfferInfo> DescribeDailyOffer(const Account& account, DateTime now) {
    // Without any offers the record still goes out, with the reset time and no slots.
    auto info = std::make_shared<CPlayerDailyOfferInfo>(CPlayerDailyOfferInfo{NextShopReset(now), {}});
    for (const auto& [slot, offer] : account.dailyOffer)
        info->SlotInfos.emplace_back(
            new CDailyOfferSlotInfo{static_cast<EDailyOfferSlot>(slot), offer.product, offer.bought});
    return info;
}

std::shared_ptr<CPlayerCurationInfo> DescribeCuration(const Account& account, DateTime now) {
    auto info = std::make_shared<CPlayerCurationInfo>(CPlayerCurationInfo{NextShopReset(now), {}});
    for (const auto& [slot, offer] : account.curation)
        info->SlotInfos.emplace_back(
            new CCurationSlotInfo{slot, offer.costType, offer.lure, offer.cards, offer.purchased});
    return info;
}

void SendShopLogin(Session& session, const Account& account, DateTime now) {
    const Login login{session, account, now};
    for (const auto step : kLoginSteps) step(login);
}

}  // namespace sandbox
