#include "bench/rows/ShopBench.h"

#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"

namespace {

/// The presentations begin once the lobby is in, which is measured elsewhere.
constexpr std::string_view kToLobby = "wait PanelMain 60\n";
/// The shop's player comes back with two level-ups and a map unlock with its pack, presented before the lobby can be
/// touched.
constexpr Opening kPresentations[] = {
    {"the level-up", "wait PanelPopupUserLevelUP 60\nsleep 1\n",
     "tap PanelPopupUserLevelUP.BtnOK\nsleep 1.5\ntap PanelPopupUserLevelUP.BtnOK\n"},
    {"the map unlock", "wait PanelPopupUnlockedResult 10\nsleep 1\n", "tap PanelPopupUnlockedResult.BtnOK\n"},
    {"the pack's presentation", "wait PanelPopupPackResult 10\nsleep 1\n", ""},
    {"the pack's result", "tap PanelPopupPackResult.BtnSkip\nwait PanelPopupPackResult/BtnNextResult 5\nsleep 1\n",
     "tap PanelPopupPackResult/BtnNextResult\nsleep 1\ntap PanelPopupPackResult/BtnNextResult\n"
     "gone PanelPopupPackResult 10\ngone PanelPopupUnlockedResult 10\nsleep 1\n"},
    {"the shop", "tap PanelBottom.m_ToggleArray[1]\nwait PanelShop 5\nsleep 1.5\n", ""},
};
/// Drags through the list by hand, down and back up, and then lets each tab bring its group in.
constexpr std::string_view kScroll =
    "press PanelShop/m_Scroll\nmove 0 300\nmove 0 300\nmove 0 300\nrelease\nsleep 1\n"
    "press PanelShop/m_Scroll\nmove 0 -300\nmove 0 -300\nmove 0 -300\nrelease\nsleep 1\n"
    "tap PanelShop.m_GoodsBtn\nsleep 1\ntap PanelShop.m_FishBtn\nsleep 1\ntap PanelShop.m_OfferBtn\nsleep 1\n";
/// Brings the store's offers into view.
constexpr std::string_view kToOffers =
    "press PanelShop/000000002/m_DescInfo\nmove 0 150\nmove 0 150\nmove 0 150\nsleep 0.5\nrelease\nsleep 1.5\n";
/// Brings the gift of a premium licence into view in the gift box.
constexpr std::string_view kToLicenceGift =
    "press PanelPopupGift/000000001_Contents\nmove 0 200\nmove 0 200\nmove 0 200\nrelease\nsleep 1\n";
/// A store offer in full, the gift box from the top bar over the shop with what its gifts hold (a premium licence's
/// benefits, a booster, a pack, a lure) and the lure level-up from the pack that one of them brings, a booster's
/// purchase from its tab and a lure's from the fish tab, and the battle page's winning pack that is unlocking.
constexpr Opening kAfterShop[] = {
    {"a store offer", "tap PanelShop/000000004/m_InfoBtn\nwait PanelPopupShopOffer 5\nsleep 1\n",
     "back\ngone PanelPopupShopOffer 5\n"},
    {"the gift box", "tap PanelTop.m_GiftBtn\nwait PanelPopupGift 5\nsleep 1.5\n", kToLicenceGift},
    {"the licence benefits",
     "tap PanelPopupGift/000000012_Contents/m_ItemName\nwait PanelPopupLicenseBenefit 5\nsleep 1\n",
     "back\ngone PanelPopupLicenseBenefit 5\n"
     "press PanelPopupGift/000000012_Contents\nmove 0 -200\nmove 0 -200\nmove 0 -200\nrelease\nsleep 1\n"},
    {"a booster's info", "tap PanelPopupGift/000000004_Contents\nwait PanelPopupBoosterInfo 5\nsleep 1\n",
     "back\ngone PanelPopupBoosterInfo 5\n"},
    {"a pack's contents", "tap PanelPopupGift/000000008_Contents\nwait PanelPopupPackInfo 5\nsleep 1\n",
     "back\ngone PanelPopupPackInfo 5\npress PanelPopupGift/000000001_Contents\nmove 0 500\nrelease\nsleep 1\n"},
    {"a lure's info", "tap PanelPopupGift/000000003_Contents\nwait PanelPopupLureInfo 5\nsleep 1\n",
     "back\ngone PanelPopupLureInfo 5\n"
     // A pack with cards of a lure that can level up.
     "tap PanelPopupGift/000000009_Contents/m_ReciveBtn\nwait PanelPopupPackResult.BtnSkip 10\n"
     "tap PanelPopupPackResult.BtnSkip\nwait PanelPopupPackResult/Items/m_UIResultItems/BtnLureUpgrade 5\nsleep 1\n"},
    {"the lure level-up",
     "tap PanelPopupPackResult/Items/m_UIResultItems/BtnLureUpgrade\nwait PanelPopupLureUpgrade 5\nsleep 1\n",
     "tap PanelPopupLureUpgrade.BtnClose\ngone PanelPopupLureUpgrade 5\ntap PanelPopupPackResult/BtnNextResult\n"
     "gone PanelPopupPackResult 10\nback\ngone PanelPopupGift 5\ntap PanelShop.m_BoosterBtn\nsleep 1.5\n"},
    {"a booster's purchase",
     "tap PanelShop/000000070/m_Grid/01/m_BuyGoldBarBtn\nwait PanelPopupBoosterBuy 5\nsleep 1\n",
     "tap PanelPopupBoosterBuy.m_CloseBtn\ngone PanelPopupBoosterBuy 5\ntap PanelShop.m_FishBtn\nsleep 1.5\n"},
    {"a lure's purchase", "tap PanelShop/000000050/m_Grid/01/m_BuyCoinBtn\nwait PanelPopupLureBuy 5\nsleep 1\n",
     "tap PanelPopupLureBuy.m_CloseBtn\ngone PanelPopupLureBuy 5\ntap PanelBottom.m_ToggleArray[4]\nsleep 1.5\n"},
    {"the open-pack info", "tap WinPackSlot2/BtnOpen\nwait PanelOpenPackInfo 5\nsleep 1\n",
     "back\ngone PanelOpenPackInfo 5\n"},
};

}  // namespace

std::vector<BenchRow> MeasureShop(const References& references) {
    const double layer = references.layerMilliseconds;
    BenchGame game("shop");
    game.Play(kToLobby);
    std::vector<BenchRow> rows = MeasureOpenings(game, kPresentations, layer);
    rows.push_back({"whole drawn frame while the shop scrolls, p99 (ms)", DrawnPercentile(game.Measure(kScroll)), layer,
                    kFrameLayers});
    game.Play(kToOffers);
    for (BenchRow& row : MeasureOpenings(game, kAfterShop, layer)) rows.push_back(std::move(row));
    return rows;
}
