#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/mp11/algorithm.hpp>

#include "net/wire/CMessage.h"
#include "sandbox/game/Realm.h"

namespace sandbox {

/// Licences do not gain levels here.
constexpr uint8_t kLicenceLevel = 1;

/// The name under which `Account` describes one of its parts.
template <auto Part>
std::string_view PartName() {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_members<Account, boost::describe::mod_public>>([&](auto part) {
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(part.pointer)>, decltype(Part)>) {
            if (part.pointer == Part) name = part.name;
        }
    });
    return name;
}

/// An account while one request works on it, with the rules that several features need. They throw `Refusal`.
struct Player {
    /// Where a request's news departs from the order of `Account`, for answers that the client reads in another.
    struct NewsOrder {
        /// Told first, in this order.
        std::vector<std::string_view> first;
        /// Told after the answer, in this order.
        std::vector<std::string_view> afterAnswer;
    };

    /// A new account with the first map's gear.
    static Player Create(Realm& realm);
    /// Adds what a player owns after some days: consent, levels, lures on two maps, boosters and money.
    void MakeVeteran();
    /// Adds tackle in every state that the tackle screens show: see `Player.cpp`.
    void MakeTackleOwner();
    /// Spends every coin and gold bar, so that whatever costs money is refused.
    void EmptyPurse();
    /// Spends every coin and keeps the gold bars, which can pay for what the coins fall short of.
    void SpendCoins();
    /// The shop's day: the curation sells cards of an owned lure for coins and of a new one for gold bars.
    void MakeShopper();
    /// A running daily offer, its free slot and its paid one, and a starter offer.
    void OpenShopOffers();
    /// Leaves a gift of each kind that the gift box shows: see `Gifts.cpp`.
    void LeaveShopGifts();
    /// Leaves the gifts of reaching `level`: its level-up pack, and a pack for each map opened since `mapsBefore`.
    void LeaveProgressGifts(int32_t level, const std::map<uint8_t, ELicense>& mapsBefore);
    /// Leaves a gift to be claimed, under the next free id.
    void LeaveGift(Gift gift);

    void Grant(EItemType type, int32_t key, int32_t amount);
    /// Draws a pack's contents from the tables and grants them; the client is told of them before the answer.
    void OpenPack(int32_t packID, bool isTutorial = false);
    /// The pack of a variation group for the player's highest open map.
    int32_t PackOfVariation(int32_t group) const;
    /// Opens a pack, or the pack of a variation group; grants any other item.
    void GrantOrOpen(EItemType type, int32_t key, int32_t amount);
    /// Puts the winning packs, the free packs and the flags in every state that the pack slots show.
    void MakePackOwner();
    void Pay(ECostType currency, int64_t price);
    void AddExperience(int32_t amount);
    /// Also opens the maps of that level.
    void SetLevel(int32_t level);

    Lure& OwnedLure(int32_t fish);
    /// Null beyond the lure's last level.
    const CRefLureLevel* FindLureLevel(const CRefFish& fish, int level) const;
    bool IsUnlocked(const CRefBoosterItem& booster) const { return account.standing.level >= booster.UnlockLevel; }
    /// Grants the add-ons of the licence slots that its level and type open and that are still empty.
    void FillLicenceSlots(uint8_t map);
    /// A new add-on for a slot of a licence, drawn from the tables.
    LicenceAddOn DrawLicenceAddOn(uint8_t map);

    /// Tells these parts of the account before the others, when they changed.
    template <auto... Parts>
    void TellFirst() {
        (newsOrder.first.push_back(PartName<Parts>()), ...);
    }
    /// Sends a message that is no part of the account, after the account's news and before the answer.
    template <class Message>
    void Tell(const Message& message) {
        told.emplace_back(message);
    }
    /// Tells these parts after the answer instead; only a rule of `Desk::Answer` has one to follow.
    template <auto... Parts>
    void TellAfterAnswer() {
        (newsOrder.afterAnswer.push_back(PartName<Parts>()), ...);
    }

    /// The same after the answer, with the parts that `TellAfterAnswer` names.
    template <class Message>
    void TellLate(const Message& message) {
        toldLate.emplace_back(message);
    }

    Realm& realm;
    Account account;
    /// Lasts no longer than the session.
    std::optional<Cast> cast;
    NewsOrder newsOrder;
    /// What `Tell` was given, in order.
    std::vector<EncodedRecord> told;
    /// What `TellLate` was given, in order.
    std::vector<EncodedRecord> toldLate;

private:
    void OpenMap(uint8_t map);
    void GrantLure(const CRefFish& fish, int32_t cards);
    /// The licence of an open map becomes premium.
    void MakePremium(int32_t map);
    void GrantRods(const CRefEquip& rod, int32_t count);
};

/// One of the rows, each as likely as its `Probability`; null when none has any.
template <class Row>
const Row* PickByChance(Random& random, const std::vector<const Row*>& rows) {
    int total = 0;
    for (const Row* row : rows) total += row->Probability;
    if (total <= 0) return nullptr;
    int roll = random.Range(0, total);
    for (const Row* row : rows) {
        if ((roll -= row->Probability) < 0) return row;
    }
    return nullptr;
}

/// The battle rank of that many trophies: the highest whose trophies they reach; null without ranks.
inline const CRefBattleRank* BattleRankOf(const CReferenceManager& tables, int32_t trophies) {
    const CRefBattleRank* rank = nullptr;
    for (const auto& [id, row] : tables.GetRefBattleRanks()) {
        if (trophies >= row->RankStartEnd && (!rank || row->BattleRank > rank->BattleRank)) rank = row;
    }
    return rank;
}

/// The lure for any fish of its map, which is no fish itself.
inline bool IsMapLure(const CRefFish& fish) { return static_cast<ELureType>(fish.LureType) == ELureType::IN_MAP_FISH; }

}  // namespace sandbox
