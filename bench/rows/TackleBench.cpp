#include "bench/rows/TackleBench.h"

#include "bench/BenchGame.h"
#include "bench/Openings.h"
#include "bench/Plays.h"

namespace {

// The rods from the top bar's badge, then each screen that the rod popup opens, the level-up with the recommended rods
// through to its result; the profile from the level badge,
// its licence tab and the screens that tab opens. The tackle scenario has spare rods, add-ons and a normal licence.
constexpr Opening kOpenings[] = {
    {"the rods", "tap PanelTop.m_EquipBtn\nwait PanelPopupEquip 5\nsleep 1\n", ""},
    {"the rod level-up", "tap PanelPopupEquip.m_UpgradeBtn\nwait PanelPopupEquipLevelUp 5\nsleep 1\n",
     "tap PanelPopupEquipLevelUp.m_RecommendBtn\nsleep 1\n"},
    // The level-up gives way to its result, and closes with it.
    {"the rod level-up result",
     "tap PanelPopupEquipLevelUp.m_UpgradeBtn\nwait PanelPopupEquipLevelUpResult 5\nsleep 1\n",
     "tap PanelPopupEquipLevelUpResult.m_CloseBtn\ngone PanelPopupEquipLevelUpResult 5\ngone PanelPopupEquipLevelUp "
     "5\n"},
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

}  // namespace

std::vector<BenchRow> MeasureTackleOpenings(const References& references) {
    BenchGame game("tackle");
    game.Play(Plays::kToLobby);
    return MeasureOpenings(game, kOpenings, references.layerMilliseconds);
}
