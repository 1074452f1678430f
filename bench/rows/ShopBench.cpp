#include "bench/rows/ShopBench.h"

#include <algorithm>

#include "bench/BenchGame.h"

namespace {

constexpr double kOpeningLayers = 15;
constexpr double kScrollLayers = 6;
constexpr double kPercentile = 0.99;

/// The shop's player comes back with two level-ups and a map unlock, presented before the lobby can be touched.
constexpr std::string_view kPastPresentations =
    "wait PanelPopupUserLevelUP 60\nsleep 1\ntap PanelPopupUserLevelUP.BtnOK\nsleep 1.5\n"
    "tap PanelPopupUserLevelUP.BtnOK\nwait PanelPopupUnlockedResult 10\nsleep 1\ntap PanelPopupUnlockedResult.BtnOK\n"
    "wait PanelPopupPackResult 10\ntap PanelPopupPackResult.BtnSkip\ntap PanelPopupPackResult/BtnNextResult\nsleep 1\n"
    "tap PanelPopupPackResult/BtnNextResult\ngone PanelPopupPackResult 10\ngone PanelPopupUnlockedResult 10\nsleep 1\n";
constexpr std::string_view kOpen = "tap PanelBottom.m_ToggleArray[1]\nwait PanelShop 5\nsleep 1.5\n";
/// Drags through the list by hand, down and back up, and then lets each tab bring its group in.
constexpr std::string_view kScroll =
    "press PanelShop/m_Scroll\nmove 0 300\nmove 0 300\nmove 0 300\nrelease\nsleep 1\n"
    "press PanelShop/m_Scroll\nmove 0 -300\nmove 0 -300\nmove 0 -300\nrelease\nsleep 1\n"
    "tap PanelShop.m_GoodsBtn\nsleep 1\ntap PanelShop.m_FishBtn\nsleep 1\ntap PanelShop.m_OfferBtn\nsleep 1\n";

}  // namespace

std::vector<BenchRow> MeasureShop(const References& references) {
    BenchGame game(1, "veteran,shop");
    game.Play(kPastPresentations);
    double worst = 0;
    for (const BenchGame::Sample& sample : game.Measure(kOpen)) worst = std::max(worst, sample.Milliseconds());
    std::vector<double> frames;
    for (const BenchGame::Sample& sample : game.Measure(kScroll)) frames.push_back(sample.Milliseconds());
    return {
        {"first opening of the shop (ms)", worst, references.layerMilliseconds, kOpeningLayers},
        {"whole drawn frame while the shop scrolls, p99 (ms)", Percentile(frames, kPercentile),
         references.layerMilliseconds, kScrollLayers},
    };
}
