#include "bench/rows/FirstStartBench.h"

#include <span>
#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"

namespace {

/// The tutorial's first catch, from its fishing page back to the home page, past what the catch brings.
constexpr std::string_view kFirstCatch =
    "press PanelMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\nwait PanelSingleFishing 20\nsleep 0.5\n"
    "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -300\nwait PanelResult 120\nrelease\n"
    "wait PanelResult.m_Continue 20\nsleep 4\nhome PanelResult.m_Continue 60 PanelPopupQuestProgress/m_BackBtn\n"
    "tap PanelResult.m_Continue\nwait PanelMain 20\n"
    "home PanelBottom.m_ToggleArray[2] 30 PanelPopupPackResult/BtnNextResult PanelPopupPackResult/BtnSkip "
    "PanelPopupUserLevelUP.BtnOK PanelPopupUnlockedResult.BtnOK\ntap PanelBottom.m_ToggleArray[2]\nsleep 1.5\n";

// The title comes with the game's first frames, and the terms once the new player has logged in. The tutorial leads
// the first catch, and then its beginner-quest popup opens from the home page.
constexpr Opening kNewcomer[] = {
    {"the title", "wait PanelTitle 30\nsleep 0.5\n", ""},
    {"the first start's terms", "wait PanelPopupAgreementTerms 60\nsleep 1\n",
     "tap PanelPopupAgreementTerms.btnStart\nwait PanelMain 60\nwait PanelBottom.m_ToggleArray[3] 10\nsleep 1\n"
     "tap PanelBottom.m_ToggleArray[3]\nsleep 1.5\n"},
};
constexpr Opening kTutorial[] = {
    {"the beginner-quest popup", "tap PanelMain/BtnEnterQuest\nwait PanelTutorialQuest 10\nsleep 1.5\n", ""},
};
/// A new player at the tutorial's last step: the booster quest's catch, and then the claims of its milestones; the
/// last one's pack gives way to the feedback popup.
constexpr std::string_view kLastStep =
    "wait PanelPopupAgreementTerms 60\ntap PanelPopupAgreementTerms.btnStart\nwait PanelMain 60\n"
    "home PanelBottom.m_ToggleArray[2] 60 PanelPopupPackResult/BtnNextResult PanelPopupPackResult/BtnSkip "
    "PanelPopupUserLevelUP.BtnOK PanelPopupUnlockedResult.BtnOK\ntap PanelBottom.m_ToggleArray[2]\nsleep 1.5\n"
    "tap PanelMain/BtnEnterQuest\nwait PanelTutorialQuest 10\nsleep 2.5\ntap PanelTutorialQuest/000/BtnGoQuest\n"
    "gone PanelTutorialQuest\nsleep 1.5\ntap PanelMain/m_UISingMainBooster/Off\nsleep 0.5\n"
    "press PanelMain/m_MainTouchBtn\nmove 0 -420\nsleep 0.4\nrelease\nwait PanelSingleFishing 20\nsleep 0.5\n"
    "press PanelSingleFishing.m_MainTouchBtn\nmove 0 -300\nwait PanelResult 120\nrelease\n"
    "wait PanelResult.m_Continue 20\nsleep 4\nhome PanelResult.m_Continue 60 PanelPopupQuestProgress/m_BackBtn\n"
    "tap PanelResult.m_Continue\nwait PanelMain 20\ntap PanelBottom.m_ToggleArray[2]\nsleep 1.5\n"
    "tap PanelMain/BtnEnterQuest\nwait PanelTutorialQuest 10\nsleep 2.5\ntap PanelTutorialQuest/001_Contents\n"
    "wait PanelPopupPackResult 10\nhome PanelTutorialQuest/002_Contents 30 PanelPopupPackResult/BtnNextResult "
    "PanelPopupPackResult/BtnSkip PanelPopupUserLevelUP.BtnOK PanelPopupUnlockedResult.BtnOK\n"
    "tap PanelTutorialQuest/002_Contents\nwait PanelPopupPackResult 10\nhome PanelTutorialQuest/m_LastMileStonBtn 30 "
    "PanelPopupPackResult/BtnNextResult PanelPopupPackResult/BtnSkip PanelPopupUserLevelUP.BtnOK "
    "PanelPopupUnlockedResult.BtnOK\n"
    "tap PanelTutorialQuest/m_LastMileStonBtn\nwait PanelPopupPackResult/BtnNextResult 10\n";
constexpr Opening kFeedback[] = {
    {"the tutorial feedback popup",
     "tap PanelPopupPackResult/BtnNextResult\nwait PanelPopupTutorialFeedback 20\nsleep 1\n", ""},
};
/// A notice that a start of its own meets at the title, in place of the downloads or of the login.
struct TitleNotice {
    std::string_view scenario;
    BenchGame::Who who;
    Opening opening;
};
constexpr TitleNotice kNotices[] = {
    {"maintenance",
     BenchGame::Who::kVeteran,
     {"the maintenance notice", "wait PanelPopupMaintenance 30\nsleep 1\n", ""}},
    {"forced-update", BenchGame::Who::kVeteran, {"the update notice", "wait PanelPopupUpdate 30\nsleep 1\n", ""}},
    {"gdpr", BenchGame::Who::kNewcomer, {"the privacy consent", "wait PanelPopupAgreementGDPR 30\nsleep 1\n", ""}},
};

}  // namespace

std::vector<BenchRow> MeasureFirstStartOpenings(const References& references) {
    const double layer = references.layerMilliseconds;
    std::vector<BenchRow> rows;
    {
        BenchGame game({}, 1, BenchGame::Who::kNewcomer);
        rows = MeasureOpenings(game, kNewcomer, layer);
        game.Play(kFirstCatch);
        for (BenchRow& row : MeasureOpenings(game, kTutorial, layer)) rows.push_back(std::move(row));
    }
    {
        BenchGame game("tutorial-late", 1, BenchGame::Who::kNewcomer);
        game.Play(kLastStep);
        for (BenchRow& row : MeasureOpenings(game, kFeedback, layer)) rows.push_back(std::move(row));
    }
    for (const TitleNotice& notice : kNotices) {
        BenchGame game(notice.scenario, 1, notice.who);
        for (BenchRow& row : MeasureOpenings(game, std::span(&notice.opening, 1), layer))
            rows.push_back(std::move(row));
    }
    return rows;
}
