#include "bench/rows/TackleBench.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/Plays.h"

namespace {

constexpr double kOpeningLayers = 15;

/// A screen, the lines that open it from the one before until it has settled, and those that close it again.
struct Opening {
    std::string_view screen;
    std::string_view open;
    std::string_view close;
};

// The rods from the top bar's badge, then each screen that the rod popup opens; the profile from the level badge,
// its licence tab and the screens that tab opens. The tackle scenario has spare rods, add-ons and a normal licence.
constexpr Opening kOpenings[] = {
    {"the rods", "tap PanelTop.m_EquipBtn\nwait PanelPopupEquip 5\nsleep 1\n", ""},
    {"the rod level-up", "tap PanelPopupEquip.m_UpgradeBtn\nwait PanelPopupEquipLevelUp 5\nsleep 1\n",
     "tap PanelPopupEquipLevelUp.m_CloseBtn\ngone PanelPopupEquipLevelUp 5\n"},
    {"the rod add-on redraw", "tap PanelPopupEquip.m_ReDrawBtn\nwait PanelPopupAddonRedraw 5\nsleep 1\n",
     "tap PanelPopupAddonRedraw.m_CloseBtn\ngone PanelPopupAddonRedraw 5\n"},
    {"the mounted fish", "tap PanelPopupEquip.m_SeeFishBtn\nwait PanelPopupMountedFish 5\nsleep 1\n",
     "tap PanelPopupMountedFish.m_CloseBtn\ngone PanelPopupMountedFish 5\n"
     "tap PanelPopupEquip.m_CloseBtn\ngone PanelPopupEquip 5\n"},
    {"the profile", "tap PanelTop.m_BtnLicense\nwait PanelPopupProfile 5\nsleep 1\n", ""},
    {"the licence tab", "tap PanelPopupProfile.m_TabLicense\nwait PanelPopupProfile/goLicenseInfoGroup 5\nsleep 1\n",
     ""},
    {"the premium upgrade", "tap PanelPopupProfile/BtnLicenseUpgrade\nwait PanelPopupLicenseUpgrade 5\nsleep 1\n",
     "tap PanelPopupLicenseUpgrade.BtnClose\ngone PanelPopupLicenseUpgrade 5\n"},
    {"the licence redraw",
     "tap PanelPopupProfile/BtnChangeproperty1\nwait PanelPopupProfile/goChangepropertyGroup 5\n"
     "tap PanelPopupProfile/BtnSelectproperty\nwait PanelPopupLicenseProperty 5\nsleep 1\n",
     "tap PanelPopupLicenseProperty.BtnCancel\ngone PanelPopupLicenseProperty 5\n"},
};

double Worst(const std::vector<BenchGame::Sample>& samples) {
    double worst = 0;
    for (const BenchGame::Sample& sample : samples) worst = std::max(worst, sample.Milliseconds());
    return worst;
}

}  // namespace

std::vector<BenchRow> MeasureTackleOpenings(const References& references) {
    BenchGame game(1, "veteran,tackle");
    game.Play(Plays::kToLobby);
    std::vector<BenchRow> rows;
    for (const Opening& opening : kOpenings) {
        rows.push_back({fmt::format("first opening of {} (ms)", opening.screen), Worst(game.Measure(opening.open)),
                        references.layerMilliseconds, kOpeningLayers});
        game.Play(opening.close);
    }
    return rows;
}
