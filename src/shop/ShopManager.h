#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "core/CommonDefine.h"
#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"
#include "messages/ShopMessages.h"
#include "protocol/platform/store/InAppManager.h"

struct CRefShopProduct;
struct CRefShopSection;

/// The player's shop: what the server says of it, which products are on offer now, and every purchase, with coins,
/// gold bars or the store, including the restore of store purchases that an earlier run paid for but never had
/// delivered.
///
/// Each purchase request is remembered in the order it was sent, and its answer settles that one product.
class ShopManager : public SingletonComponent<ShopManager> {
public:
    enum class eShopSalesType { Always, Once, RepeatWeekly };
    enum class ShopTagType { None, New, Hot, Sale };

    // Queries
    /// Whether the product may be offered on this build; `isSkip` ignores how often it was bought.
    bool IsProductItemOn(const CRefShopProduct& product, bool isSkip) const;
    /// Whether the player may still buy it.
    bool IsPurchaseCountRestriction(const CRefShopProduct& product) const;
    int GetPurchaseCount(int productID) const;
    /// Whether this build lies within the section's versions.
    bool IsSectionClientVersen(const CRefShopSection& section) const;
    /// Whether the sales window is open now, on the server clock; a weekly one repeats from its first week.
    bool ShopTimeCheck(uint8_t salesType, DateTime start, DateTime end) const;
    /// The end of this week's window, or the zero time outside it.
    DateTime GetEndTime(DateTime start, DateTime end) const;
    /// False only for a product that grants a premium licence the player already owns.
    bool isPremiumLicense(const CRefShopProduct* product) const;
    /// The section of the daily offer to show, the free slot first; 0 for none.
    int GetDailyOfferID() const;
    /// The offers of the events that run now; 0 or nothing when none does.
    int GetRushOfferID() const;
    int GetMastersOfferID() const;
    int GetMastersPackGroupID() const;
    std::vector<int> GetUnlockEventList() const;
    /// A number for coins and gold bars; for the store its own price, else the dollars of the cents.
    std::string GetPriceString(ECostType costType, int costAmount, const std::string& storeProductId) const;
    /// The lobby's badge: a free daily offer waits and the shop was not opened since the reset.
    bool IsDailyQuestFreeOpen() const;
    /// The badge's sprite for a tag, empty for none.
    static std::string ShopitemTag(ShopTagType tag);

    const std::shared_ptr<CPlayerCurationInfo>& CurationInfo() const { return m_CurationInfo; }
    bool IsShopSync() const { return m_isShopSync; }
    const OrderedMap<int, int>& PurchaseHistories() const { return m_PurchaseHistories; }
    bool IsRestoring() const { return m_isRestoring; }

    // Commands and news
    /// Starts the store with every store-priced product, which restores what an earlier run paid for.
    void InAppInit();
    /// Forgets the account's shop; the daily offer stays until the next one comes.
    void ClearShopInfo();
    void SetPurchaseHistories(const OrderedMap<int32_t, int32_t>& histories);
    void SetCurationinfo(std::shared_ptr<CPlayerCurationInfo> info);
    void SetDailyOfferInfo(std::shared_ptr<CPlayerDailyOfferInfo> info);
    void SetStarterOfferInfo(std::shared_ptr<CStarterOfferInfo> info) { StarterOfferInfo = std::move(info); }
    /// Asks the server for fresh offers when the ones held have run out.
    void OnShopSync();
    /// The shop was seen in this daily-offer cycle.
    void SetDailyOfferTime();
    /// Pays with coins or gold bars.
    void BuyProduct(const CRefShopProduct& product);
    /// Starts a store purchase; false, with nothing sent, for a product that the store does not sell.
    bool BuyProductCheck(const CRefShopProduct* product, Callback<> onSuccess);
    /// The server's check of a store purchase; on 0 the store's own dialog follows.
    void OnProductCheck(EErrorCode code);
    /// Settles the oldest purchase in flight: consumed when delivered, the notice otherwise.
    void OnBuyProduct(EErrorCode code);
    /// Brings up the shop on that section.
    void OnShopOpen(ESectionType type, int sectionID);
    void SetShopOpenType(ESectionType type) { SelectSectionType = type; }
    void OpenTempShop(ECostType costType);

    int OpenSectionID = 0;
    std::shared_ptr<CPlayerDailyOfferInfo> PlayerDailyOfferInfo;
    std::shared_ptr<CStarterOfferInfo> StarterOfferInfo;
    ESectionType SelectSectionType = ESectionType::NONE;
    Callback<> CallbackDailyOfferUpdate;
    /// A balance is short: the notice with this term's text is to be shown.
    Event<const std::string&> ShortOfMoney;
    /// The temp shop is to open on this section type.
    Event<ESectionType> TempShopWanted;
    /// The shop is to come in over the lobby's shop page, or to go.
    Event<bool> ShopScreenWanted;
    /// The lobby's bottom bar brings the shop in over its shop page, or takes it away, through `ShopScreenWanted`.
    void WantShopScreen(bool wanted);
    /// Whether the lobby stands on its shop page, where the shop shows unless another screen has put it aside.
    bool IsShopScreenWanted() const { return m_isShopScreenWanted; }
    /// A booster of a bundle was tapped: the bundle's buy popup is to open on it.
    Event<const CRefShopProduct&> BoosterBundleWanted;
    /// A slot of the lure curation was tapped: the lure buy popup is to open on it.
    Event<const CCurationSlotInfo&> CurationWanted;

private:
    void OnAwake() override;
    void OnInvenCheckComplete(bool result);
    void OnInAppPurchase(bool result, const InAppManager::PurchasedProductInfo* data, const std::string& error,
                         bool isCanceled, int errorCode);
    /// The restore moves on with the purchase answers, so a consume changes nothing here.
    void OnInAppConsume(const std::string& /*productID*/) {}
    void SendPurchase(const CRefShopProduct& product, std::shared_ptr<CInAppPurchaseInfo> info, bool isRestore = false);
    Routine RePurchaseProcess();
    void SetNextInappProduct();
    /// Whole days from the start's date to today's, in whole weeks.
    int WeeksSince(DateTime start) const;

    std::shared_ptr<CPlayerCurationInfo> m_CurationInfo;
    bool m_isShopSync = false;
    bool m_isShopScreenWanted = false;
    bool m_isRePurchaseProcessing = false;
    bool m_isRestoring = false;
    Callback<> m_actionProcessEnd;
    std::vector<std::string> m_ListProductid;
    struct SentPurchase {
        const CRefShopProduct* product;
        /// Sent for an entry of the restore, whose answer moves the restore on.
        bool isRestore;
    };

    /// Each purchase request in flight, oldest first.
    std::deque<SentPurchase> m_sentPurchases;
    const CRefShopProduct* m_BuyIteminfo = nullptr;
    Callback<> m_SuccessAction;
    /// The product whose delivery calls `m_SuccessAction`.
    const CRefShopProduct* m_SuccessProduct = nullptr;
    OrderedMap<int, int> m_PurchaseHistories;
};
