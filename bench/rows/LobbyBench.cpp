#include "bench/rows/LobbyBench.h"

#include <string>
#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"
#include "bench/Plays.h"
#include "protocol/CNetworkManager.h"

namespace {

/// From the bottom bar and the top bar of the home page; the console's own opening is measured with the lobby's.
constexpr Opening kVeteran[] = {
    {"the club's coming soon", "tap PanelBottom.m_ToggleArray[0]\nwait PanelPopupComingSoon 5\nsleep 1\n",
     "tap PanelPopupComingSoon.btnOk\ngone PanelPopupComingSoon 5\n"
     "tap PanelTop.m_BtnSetting\nwait PanelPopupSetting 5\nsleep 1\n"},
    {"the sign-in", "tap PanelPopupSetting.GoOther\nwait PanelPopupLogin 5\nsleep 1\n",
     "tap PanelPopupLogin.BtnClose\ngone PanelPopupLogin 5\nback\ngone PanelPopupSetting 5\n"
     "tap PanelTop.m_MenuBtn\nwait PanelPopupCommand 5\nsleep 1\n"},
    {"the map select", "tap PanelPopupCommand.m_MapSelectBtn\nwait PanelPopupMapSelect 5\nsleep 1\n",
     "tap PanelPopupMapSelect.m_OKBtn\ngone PanelPopupMapSelect 5\n"
     "tap PanelPopupCommand.m_CloseBtn\ngone PanelPopupCommand 5\n"},
};
/// Each hold takes the fight's next pattern, and the third climbs to the top, where the line breaks; the fight's frames
/// come before the notice, as the finger must stay down until it does.
constexpr Opening kBroken[] = {
    {"the broken line",
     "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -500\nsleep 0.1\nrelease\nsleep 0.1\n"
     "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -500\nsleep 0.1\nrelease\nsleep 0.1\n"
     "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -500\nwait PanelPopupBroken 20\nrelease\nsleep 1\n",
     "tap PanelPopupBroken.btnClose\nhome PanelBottom.m_ToggleArray[2] 30 PanelResult.m_Continue "
     "PanelPopupCommon.m_CenterOkBtn\n"},
};
/// The premium licence's price, which a broke player lacks.
constexpr Opening kBroke[] = {
    {"the temp shop", "tap PanelPopupLicenseUpgrade.BtnLicenseUpgrade\nwait PanelPopupPurchaseCoin 5\nsleep 1\n",
     "tap PanelPopupPurchaseCoin.BtnClose\ngone PanelPopupPurchaseCoin 5\n"},
};
constexpr std::string_view kToPremium =
    "tap PanelTop.m_BtnLicense\nwait PanelPopupProfile 5\ntap PanelPopupProfile.m_TabLicense\n"
    "wait PanelPopupProfile/goLicenseInfoGroup 5\ntap PanelPopupProfile/BtnLicenseUpgrade\n"
    "wait PanelPopupLicenseUpgrade 5\nsleep 1\n";
/// The card of the daily quest that the catch advances comes as the fish is landed, before its result, and so after
/// the fight's frames.
constexpr Opening kQuestCatch[] = {
    {"the quest progress",
     "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -300\nwait PanelPopupQuestProgress 60\nrelease\nsleep 1\n",
     "gone PanelPopupQuestProgress 40\n"},
};

/// The reward of a place in the quests' last round, offered on the home page once the lobby is in.
constexpr Opening kQuestRanking[] = {
    {"the quests' ranking reward claim", "wait PanelQuestPopUpReward 20\nsleep 1\n",
     "tap PanelQuestPopUpReward.BtnClaim\ngone PanelQuestPopUpReward 10\n"},
};
/// The sign-in from the settings, with an identity that another account holds already.
constexpr std::string_view kToSignIn =
    "tap PanelTop.m_BtnSetting\nwait PanelPopupSetting 5\nsleep 1\ntap PanelPopupSetting.GoOther\n"
    "wait PanelPopupLogin 5\nsleep 1\n";
constexpr Opening kLinkedElsewhere[] = {
    {"the account interlock", "tap PanelPopupLogin.BtnGoogleLogin\nwait PanelPopupLoginAccount 5\nsleep 1\n",
     "tap PanelPopupLoginAccount.btnNo\ngone PanelPopupLoginAccount 5\n"},
};
/// The preview booster, which opens at level 4: switched on from the fishing page's booster bar, its popup comes
/// with the fishing screen of the next cast.
constexpr int kPreviewLevel = 4;
constexpr std::string_view kPreviewOn =
    "tap PanelBottom.m_ToggleArray[3]\nsleep 1.5\ntap m_UISingMainBooster.m_BoosterSlot[5]\nsleep 0.5\n";
constexpr Opening kPreview[] = {
    {"the booster preview",
     "press PanelMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\nwait PanelPopupPreviewBooster 20\nsleep 1\n",
     ""},
};

}  // namespace

std::vector<BenchRow> MeasureLobbyOpenings(const References& references) {
    const double layer = references.layerMilliseconds;
    std::vector<BenchRow> rows;
    const auto add = [&rows](std::vector<BenchRow> more) {
        for (BenchRow& row : more) rows.push_back(std::move(row));
    };
    {
        BenchGame game;
        game.Play(Plays::kToLobby);
        add(MeasureOpenings(game, kVeteran, layer));
        game.Play(std::string(Plays::kFishingPage) + std::string(Plays::kCast));
        add(MeasureOpenings(game, kBroken, layer));
        // The fishing screen is no longer new when the preview comes with it.
        CNetworkManager::Instance().CheatChangeLevel(kPreviewLevel);
        game.Play(std::string(Plays::kPastOffers) + std::string(kPreviewOn));
        add(MeasureOpenings(game, kPreview, layer));
    }
    {
        BenchGame game("linked-elsewhere");
        game.Play(std::string(Plays::kToLobby) + std::string(kToSignIn));
        add(MeasureOpenings(game, kLinkedElsewhere, layer));
    }
    {
        BenchGame game("broke");
        game.Play(std::string(Plays::kToLobby) + std::string(kToPremium));
        add(MeasureOpenings(game, kBroke, layer));
    }
    {
        BenchGame game("quest-ranking");
        game.Play("wait PanelMain 60\n");
        add(MeasureOpenings(game, kQuestRanking, layer));
    }
    BenchGame game("quests");
    game.Play(std::string(Plays::kToLobby) + std::string(Plays::kFishingPage) + std::string(Plays::kCast));
    add(MeasureOpenings(game, kQuestCatch, layer));
    return rows;
}
