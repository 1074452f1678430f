/*
 * Decides which products are on offer and carries each purchase from the request to its delivery.
 * The offer queries judge table rows and the held player records by the server's clock. A store
 * purchase runs through `BuyProductCheck`, `OnProductCheck`, `OnInAppPurchase` and `OnBuyProduct`,
 * while coins and gold bars go from `BuyProduct` straight to the request. Each buy request passes
 * through `SendPurchase`, which queues it so that `OnBuyProduct` can match answers by their order.
 * Purchases the store still holds take the same path, one at a time, driven by
 * `RePurchaseProcess`.
 */
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include "core/ClientVersion.h"
#include "core/UIManager.h"
#include "core/util/Utility.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/platform/tracking/AdJustManager.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"
#include "tackle/LicenseManager.h"

namespace {

constexpr std::string_view kDailyOfferSeenPreference = "DailyOfferTime";
constexpr char kNoBound[] = "0";
constexpr double kDollarsPerCent = 0.01;
constexpr int kDaysPerWeek = 7;
/// Products of these systems are never sold on this build.
constexpr uint8_t kOtherStore = 1;
constexpr uint8_t kRetired = 4;

DateTime Now() { return FishingNetwork::Instance().ServerTime(); }

// Null gives false, which `OnProductCheck` and `OnBuyProduct` rely on when they hold no product.
bool IsStorePriced(const CRefShopProduct* product) {
    return product && static_cast<ECostType>(product->CostType) == ECostType::IAP;
}

}  // namespace

void ShopManager::OnAwake() {
    InAppManager& store = InAppManager::Instance();
    store.Clear();
    store.OnCheckInventoryCompleteEvent.Add(this, &ShopManager::OnInvenCheckComplete);
    store.OnPurchaseCompleteEvent.Add(this, &ShopManager::OnInAppPurchase);
    store.OnConsumeCompleteEvent.Add(this, &ShopManager::OnInAppConsume);
}

bool ShopManager::IsProductItemOn(const CRefShopProduct& product, bool isSkip) const {
    if (product.OSType == kOtherStore || product.OSType == kRetired) return false;
    // `isSkip` lifts only the purchase limit; the system test above applies either way.
    return isSkip || IsPurchaseCountRestriction(product);
}

bool ShopManager::IsPurchaseCountRestriction(const CRefShopProduct& product) const {
    // A limit of 0 or less means none. With a limit of 3, two past purchases still allow another
    // and three do not.
    return product.PurchaseableCount <= 0 || GetPurchaseCount(product.ID) < product.PurchaseableCount;
}

int ShopManager::GetPurchaseCount(int productID) const {
    const int* count = m_PurchaseHistories.Find(productID);
    return count ? *count : 0;
}

bool ShopManager::IsSectionClientVersen(const CRefShopSection& section) const {
    // Versions compare as texts, as the tables were written for.
    const std::string& version = ClientVersion::Instance().BuildVersionDetailString();
    const std::string& low = section.BundleVersionMinGoogle;
    const std::string& high = section.BundleVersionMaxGoogle;
    // Both bounds are inclusive, and "0" leaves its side open. Text order goes character by
    // character, so a minimum of 1.9.0 keeps out 1.10.0, because '1' sorts before '9'.
    return (low == kNoBound || version >= low) && (high == kNoBound || version <= high);
}

int ShopManager::WeeksSince(DateTime start) const {
    // The time of day is dropped on both sides, so the count rises at midnight and not at the
    // start's hour. For a start on Friday at 18:00, the next Friday at 10:00 is already 7 days, or
    // 1 week.
    const int days = static_cast<int>((Now().Date() - start.Date()).TotalDays());
    return days / kDaysPerWeek;
}

bool ShopManager::ShopTimeCheck(uint8_t salesType, DateTime start, DateTime end) const {
    const DateTime now = Now();
    switch (static_cast<eShopSalesType>(salesType)) {
        case eShopSalesType::Always: return now >= start;
        case eShopSalesType::Once: return start <= now && now <= end;
        case eShopSalesType::RepeatWeekly: {
            // Before the start the week count can be negative: seven days early gives -1, which
            // would move the time forward onto the start's day and could open the window too soon.
            if (now < start) return false;
            // Moves the current time back into the first week and tests it against the original
            // window. With a window from Friday 18:00 to Sunday 20:00, the Saturday 15 days after
            // the start gives 2 weeks, moves back 14 days to the first Saturday and is inside.
            const DateTime shifted = now.AddDays(-kDaysPerWeek * WeeksSince(start));
            return start <= shifted && shifted <= end;
        }
        default: return true;
    }
}

DateTime ShopManager::GetEndTime(DateTime start, DateTime end) const {
    const int weeks = WeeksSince(start);
    const DateTime shifted = Now().AddDays(-kDaysPerWeek * weeks);
    // The weeks taken off the current time are added to the end again: with 2 weeks passed, a
    // first end on the 7th comes out as the 21st.
    if (start <= shifted && shifted < end) return end.AddDays(kDaysPerWeek * weeks);
    return {};
}

bool ShopManager::isPremiumLicense(const CRefShopProduct* product) const {
    if (!product) return true;
    const auto notYetPremium = [](int mapID) {
        return !LicenseManager::Instance().IsPremiumLicense(static_cast<uint8_t>(mapID));
    };
    switch (static_cast<EItemType>(product->ItemType)) {
        case EItemType::PREMIUM_LICENSE: return notYetPremium(product->ItemKey);
        // A package is judged by its first premium licence row. Without such a row, or without any
        // rows, it stays on offer.
        case EItemType::PACKAGE:
            if (const auto* rows = DataManager::Instance().GetPackage(product->ItemKey)) {
                for (const CRefPackage* row : *rows) {
                    if (static_cast<EItemType>(row->ItemType) == EItemType::PREMIUM_LICENSE)
                        return notYetPremium(row->ItemKey);
                }
            }
            return true;
        default: return true;
    }
}

int ShopManager::GetDailyOfferID() const {
    // Once the reset time is reached, the held slots no longer count, and no section is named
    // until `SetDailyOfferInfo` brings newer ones.
    if (!PlayerDailyOfferInfo || PlayerDailyOfferInfo->NextResetTime <= Now()) return 0;
    const CRefShopProduct* taken = nullptr;
    for (const auto& slot : PlayerDailyOfferInfo->SlotInfos) {
        if (!slot) continue;
        const CRefShopProduct* product = CReferenceManager::Instance().FindRefShopProduct(slot->ProductID);
        // A PurchaseableCount of 0 means no limit; with 1, a BuyCnt of 1 rules the slot out.
        if (!product || (product->PurchaseableCount != 0 && slot->BuyCnt >= product->PurchaseableCount)) continue;
        // The first slot that can still be bought is kept unless a free one follows: paid, paid,
        // free ends with the free one.
        if (!taken || slot->Slot == EDailyOfferSlot::FREE) taken = product;
    }
    return taken ? taken->SectionID : 0;
}

int ShopManager::GetRushOfferID() const {
    const FishRushManager& rush = FishRushManager::Instance();
    const CRefRushSeason* season = rush.IsRunningRound() ? rush.RefRushSeason() : nullptr;
    if (!season) return 0;
    const CRefRushFishRotation* row =
        DataManager::Instance().GetRushFishRotation(season->GoalFishRotationID, rush.GoalFishID());
    // The offer depends on the goal fish as well as the season, so a different goal fish can bring
    // a different product.
    return row ? row->RushProductID : 0;
}

int ShopManager::GetMastersOfferID() const {
    const MastersManager& masters = MastersManager::Instance();
    const CRefMastersSeason* season = masters.IsRunningMasters() ? masters.RefMastersSeason() : nullptr;
    return season ? season->MastersProductID : 0;
}

int ShopManager::GetMastersPackGroupID() const {
    const MastersManager& masters = MastersManager::Instance();
    const CRefMastersSeason* season = masters.IsRunningMasters() ? masters.RefMastersSeason() : nullptr;
    return season ? season->PackGroupID : 0;
}

std::vector<int> ShopManager::GetUnlockEventList() const {
    std::vector<int> products;
    for (const auto& [mapID, row] : CReferenceManager::Instance().GetRefUnlockQuestSeasonInfos()) {
        const UnlockEventInfo* event = QuestManager::Instance().GetUnLockEvent(mapID);
        // An event whose end time equals the current time is already left out.
        if (event && event->EndTime > Now()) products.push_back(row->ProductID);
    }
    return products;
}

std::string ShopManager::GetPriceString(ECostType costType, int costAmount, const std::string& storeProductId) const {
    if (costType != ECostType::IAP) return Utility::GetNumberChange(costAmount);
    std::string price = InAppManager::Instance().GetStoreProductFormatedPrice(storeProductId);
    if (!price.empty()) return price;
    // Used when the store gives no price text. The amount is in cents: 499 becomes "US$ 4.99" and
    // 450 becomes "US$ 4.5".
    price = fmt::format("US$ {:.2f}", costAmount * kDollarsPerCent);
    // Written as "0.##": no trailing zeros, and no point without decimals.
    while (price.back() == '0') price.pop_back();
    // The point also stops the loop above, which protects the zeros of whole dollars: 1000 goes
    // from "10.00" to "10." and then to "10".
    if (price.back() == '.') price.pop_back();
    return price;
}

bool ShopManager::IsDailyQuestFreeOpen() const {
    if (!PlayerDailyOfferInfo) return false;
    // With nothing stored yet, the default is the text of a zero time, which differs from that of
    // a real reset, so the badge can show on a first run.
    const std::string seen = Preferences::Instance().GetString(kDailyOfferSeenPreference, DateTime().ToString());
    if (seen == PlayerDailyOfferInfo->NextResetTime.ToString()) return false;
    return std::any_of(
        PlayerDailyOfferInfo->SlotInfos.begin(), PlayerDailyOfferInfo->SlotInfos.end(),
        [](const auto& slot) { return slot && slot->Slot == EDailyOfferSlot::FREE && slot->BuyCnt == 0; });
}

std::string ShopManager::ShopitemTag(ShopTagType tag) {
    switch (tag) {
        case ShopTagType::New: return "BadgeShopNew";
        case ShopTagType::Hot: return "BadgeShopHot";
        case ShopTagType::Sale: return "BadgeShopSale";
        default: return {};
    }
}

void ShopManager::InAppInit() {
    // Emptied first so that a repeated start does not list the ids twice; `OnInvenCheckComplete`
    // still reads the list later.
    m_ListProductid.clear();
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, section] : data.DicSectionInfos()) {
        const auto* products = data.GetProductList(section->SectionID);
        if (!products) continue;
        for (const CRefShopProduct* product : *products) {
            if (IsStorePriced(product)) m_ListProductid.push_back(product->ProductID);
        }
    }
    InAppManager::Instance().Init(m_ListProductid);
}

void ShopManager::ClearShopInfo() {
    StarterOfferInfo = nullptr;
    m_CurationInfo = nullptr;
    m_BuyIteminfo = nullptr;
    m_SuccessAction = nullptr;
    m_SuccessProduct = nullptr;
    m_actionProcessEnd = nullptr;
    m_PurchaseHistories.clear();
    // This is how a running restore is ended: its loop finds the list empty on its next pass,
    // leaves and resets `m_isRestoring` itself. Outside a restore the store's list is left alone.
    if (m_isRestoring) InAppManager::Instance().GetPurchasedList().clear();
    m_ListProductid.clear();
    m_sentPurchases.clear();
    m_isShopSync = m_isRePurchaseProcessing = false;
    OpenSectionID = 0;
    SelectSectionType = ESectionType::NONE;
}

void ShopManager::SetPurchaseHistories(const OrderedMap<int32_t, int32_t>& histories) {
    // Counts are totals: a listed id is overwritten, not added to, and ids not listed keep theirs.
    // Applying the same list twice changes nothing.
    for (const auto& [id, count] : histories) m_PurchaseHistories[id] = count;
}

void ShopManager::SetCurationinfo(std::shared_ptr<CPlayerCurationInfo> info) {
    m_CurationInfo = std::move(info);
    // Only the curation marks the shop as synced; `SetDailyOfferInfo` leaves the flag as it is.
    m_isShopSync = true;
}

void ShopManager::SetDailyOfferInfo(std::shared_ptr<CPlayerDailyOfferInfo> info) {
    PlayerDailyOfferInfo = std::move(info);
    CallbackDailyOfferUpdate();
}

void ShopManager::OnShopSync() {
    const DateTime now = Now();
    // Both offers must be held and still ahead of their reset. If either is absent or has run out,
    // a sync is requested, and the flag stays false until `SetCurationinfo` sets it.
    if (m_CurationInfo && PlayerDailyOfferInfo && m_CurationInfo->NextResetTime > now &&
        PlayerDailyOfferInfo->NextResetTime > now)
        return;
    FishingNetwork::Instance().SendNotifySyncShop();
    m_isShopSync = false;
}

void ShopManager::SetDailyOfferTime() {
    if (!PlayerDailyOfferInfo) return;
    // Stores the cycle's reset time rather than the time of the visit. A new cycle has another
    // reset time, so the comparison in `IsDailyQuestFreeOpen` fails and the badge can return
    // without anything being cleared.
    Preferences::Instance().SetString(kDailyOfferSeenPreference, PlayerDailyOfferInfo->NextResetTime.ToString());
    CallbackDailyOfferUpdate();
}

void ShopManager::BuyProduct(const CRefShopProduct& product) {
    const AccountManager& account = AccountManager::Instance();
    const auto cost = static_cast<ECostType>(product.CostType);
    // A short balance raises the notice and sends no request. Cost types other than these two skip
    // both tests.
    if (cost == ECostType::GOLDBAR && !account.IsCashCheck(product.CostAmount))
        return ShortOfMoney("TempShop_Title_Sapphire");
    if (cost == ECostType::COIN && !account.isCoin(product.CostAmount)) return ShortOfMoney("TempShop_Title_Coin");
    SendPurchase(product, nullptr);
}

void ShopManager::SendPurchase(const CRefShopProduct& product, std::shared_ptr<CInAppPurchaseInfo> info,
                               bool isRestore) {
    m_BuyIteminfo = &product;
    // Queued before the send, so the entry is there when the answer comes. Each send must add
    // exactly one entry, or later answers would settle the wrong product.
    m_sentPurchases.push_back({&product, isRestore});
    FishingNetwork::Instance().SendBuyProductReq(product.ID, info);
}

bool ShopManager::BuyProductCheck(const CRefShopProduct* product, Callback<> onSuccess) {
    if (!product) return false;
    // `OnProductCheck` receives only a code, so the product has to be kept here for it.
    // `m_SuccessProduct` pairs the callback with its product, which lets `OnBuyProduct` pass over
    // answers for others.
    m_BuyIteminfo = product;
    m_SuccessAction = std::move(onSuccess);
    m_SuccessProduct = product;
    if (!IsStorePriced(product)) return false;
    FishingNetwork::Instance().SendCheckIAPReq(product->ID);
    return true;
}

void ShopManager::OnProductCheck(EErrorCode code) {
    // `ClearShopInfo` may have emptied `m_BuyIteminfo` while the check was under way; the null
    // then ends here instead of being dereferenced below.
    if (code != EErrorCode::SUCCESS || !IsStorePriced(m_BuyIteminfo)) return Service<PlayerPrompts>().Unblock();
    InAppManager::Instance().PurchaseItem(m_BuyIteminfo->ProductID, "", "");
}

void ShopManager::OnInAppPurchase(bool result, const InAppManager::PurchasedProductInfo* data,
                                  const std::string& /*error*/, bool /*isCanceled*/, int /*errorCode*/) {
    if (!result || !data) return Service<PlayerPrompts>().Unblock();
    // Looked up from what the store reports, not taken from `m_BuyIteminfo`, so the receipt is
    // sent with the product it was issued for.
    const CRefShopProduct* product = DataManager::Instance().GetProductInfo(data->productID);
    if (!product) return;
    // Nothing is consumed yet. That waits for the answer in `OnBuyProduct`, so a purchase cut off
    // in between stays with the store and can be restored.
    SendPurchase(*product, std::make_shared<CInAppPurchaseInfo>(CInAppPurchaseInfo{
                               .IsRetore = false, .OrderID = data->orderID, .PurchaseData = data->GetReceipt()}));
}

void ShopManager::OnBuyProduct(EErrorCode code) {
    // The answers come in the order of the requests; one that was not ours settles nothing.
    SentPurchase sent{nullptr, false};
    if (!m_sentPurchases.empty()) {
        sent = m_sentPurchases.front();
        m_sentPurchases.pop_front();
    }
    const CRefShopProduct* product = sent.product;
    // The two codes besides SUCCESS say that the server has already handled this purchase, so the
    // item is consumed and no error is shown.
    const bool delivered = code == EErrorCode::SUCCESS || code == EErrorCode::SHOP_ALREADY_COMPLETED_PURCHASE ||
                           code == EErrorCode::SHOP_DUPLICATED_RECEIPT;
    if (delivered && product && !product->ProductID.empty()) InAppManager::Instance().ConsumeItem(product->ProductID);
    // Revenue is reported on SUCCESS alone, so a receipt that the server already knew is not
    // counted again. 499 cents are reported as 4.99.
    if (code == EErrorCode::SUCCESS && IsStorePriced(product))
        AdJustManager::Instance().AJRevenue(static_cast<float>(product->CostAmount * kDollarsPerCent),
                                            product->ProductID);
    if (!delivered) Service<PlayerPrompts>().ShowError(code, nullptr);
    // The answer moves a restore on whatever it says; a refused entry stays unconsumed for the next start.
    if (sent.isRestore) SetNextInappProduct();
    // Only the store purchase that `BuyProductCheck` started has a callback to call.
    if (code == EErrorCode::SUCCESS && sent.product == m_SuccessProduct) {
        // Product and callback are both emptied before the callback runs, so it fires once, and a
        // purchase started from inside it can store its own pair without losing it.
        m_SuccessProduct = nullptr;
        std::exchange(m_SuccessAction, nullptr)();
    }
}

void ShopManager::OnInvenCheckComplete(bool result) {
    if (!result) return;
    InAppManager& store = InAppManager::Instance();
    if (store.GetPurchasedList().empty()) {
        // With nothing to restore, each listed id is passed to `ConsumeItem` and the list is
        // dropped until `InAppInit` fills it again.
        for (const std::string& id : m_ListProductid) store.ConsumeItem(id);
        m_ListProductid.clear();
        return;
    }
    m_actionProcessEnd = [] {};
    // An earlier run is stopped first: two loops would share one flag and one list, and the reset
    // at the start of the second could send the same entry again.
    StopRoutine("RePurchaseProcess");
    StartRoutine("RePurchaseProcess", RePurchaseProcess());
}

Routine ShopManager::RePurchaseProcess() {
    m_isRestoring = true;
    m_isRePurchaseProcessing = false;
    for (;;) {
        InAppManager::PurchasedList& list = InAppManager::Instance().GetPurchasedList();
        if (list.empty()) break;
        // One entry is in flight at a time and stays at the front until it is answered. The flag
        // holds the loop back, frame after frame, until `SetNextInappProduct` drops the front and
        // clears it; only then is the next entry sent.
        if (!m_isRePurchaseProcessing) {
            m_isRePurchaseProcessing = true;
            const InAppManager::PurchasedProductInfo& entry = list.front();
            const CRefShopProduct* product = DataManager::Instance().GetProductInfo(entry.productID);
            if (product) {
                SendPurchase(*product,
                             std::make_shared<CInAppPurchaseInfo>(CInAppPurchaseInfo{
                                 .IsRetore = true, .OrderID = entry.orderID, .PurchaseData = entry.GetReceipt()}),
                             true);
            } else {
                // A product unknown to the tables gets no request and so no answer; unless it were
                // dropped here, the loop would wait on it without end. `entry` refers into the
                // list and must not be used after the drop.
                m_BuyIteminfo = nullptr;
                SetNextInappProduct();
            }
        }
        co_await NextFrame{};
    }
    m_isRestoring = false;
    std::exchange(m_actionProcessEnd, nullptr)();
}

void ShopManager::SetNextInappProduct() {
    InAppManager::PurchasedList& list = InAppManager::Instance().GetPurchasedList();
    // `ClearShopInfo` may have emptied the list before the answer came, and erasing from an empty
    // list is undefined.
    if (!list.empty()) list.erase(list.begin());
    m_isRePurchaseProcessing = false;
}

void ShopManager::WantShopScreen(bool wanted) {
    // Set before the event is raised, so a listener that asks `IsShopScreenWanted` already gets
    // the new state.
    m_isShopScreenWanted = wanted;
    ShopScreenWanted(wanted);
}

void ShopManager::OnShopOpen(ESectionType type, int sectionID) {
    // Section and type are set before the tab changes, so whatever the change brings up can
    // already read them.
    OpenSectionID = sectionID;
    SelectSectionType = type;
    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Shop);
}

void ShopManager::OpenTempShop(ECostType costType) {
    // Only gold bars and coins have a temp shop; other cost types raise nothing.
    if (costType == ECostType::GOLDBAR) TempShopWanted(ESectionType::POPUP_GOLDBAR_SHOP);
    if (costType == ECostType::COIN) TempShopWanted(ESectionType::POPUP_COIN_SHOP);
}
