#include "bench/rows/EventsBench.h"

#include <string_view>

#include "bench/BenchGame.h"
#include "bench/Openings.h"
#include "bench/Plays.h"

namespace {

// The events scenario runs a rush round and a masters season; the lobby first offers the rewards that wait, the
// masters' and then the rush's, and then the quests' season reward. The rush's claim popup opens as the masters' goes,
// the first of its layout.
constexpr std::string_view kFirstClaim = "wait PanelMastersPopUpReward 10\nsleep 1\n";

/// The claims, the season reward, and the quests from the event list unfolded, with the quest page left open.
constexpr Opening kToQuests[] = {
    {"a claim popup after another", "tap PanelMastersPopUpReward.BtnClaim\nwait PanelRushPopUpReward 10\nsleep 1\n",
     "tap PanelRushPopUpReward.BtnClaim\ngone PanelRushPopUpReward 5\n"},
    {"the quests' season reward", "wait PanelPopupQuestSeasonReward 10\nsleep 1\n",
     "tap PanelPopupQuestSeasonReward.BtnClose\ngone PanelPopupQuestSeasonReward 5\nsleep 1\n"},
    {"the event list unfolded", "tap PanelMain/BtnTweenPlay\nsleep 1\n", ""},
    {"the quests", "tap PanelMain/OriginQuestSlot/BtnEnterQuest\nwait PanelPopupQuest 5\nsleep 1\n", ""},
};

/// Drags the quest list down and back up by hand, and the milestone track to its end and back.
constexpr std::string_view kScrollQuests =
    "press PanelPopupQuest/m_UIScrollView\nmove 0 200\nmove 0 200\nmove 0 200\nrelease\nsleep 1\n"
    "press PanelPopupQuest/m_UIScrollView\nmove 0 -200\nmove 0 -200\nmove 0 -200\nrelease\nsleep 1\n"
    "press PanelPopupQuest/m_MileStoneScroll\nmove -200 0\nmove -200 0\nrelease\nsleep 1\n"
    "press PanelPopupQuest/m_MileStoneScroll\nmove 200 0\nmove 200 0\nrelease\nsleep 1\n";

/// The quests' ranking with its rewards, and then the masters and the rush with their tables.
constexpr Opening kFromQuests[] = {
    {"the quests' ranking", "tap PanelPopupQuest/m_RankBtn\nwait PanelQuestRank 5\nsleep 1\n", ""},
    {"the quests' ranking rewards", "tap PanelQuestRank.BtnReward\nwait PanelQuestPointReward 5\nsleep 1\n",
     "tap PanelQuestPointReward.m_CloseBtn\ngone PanelQuestPointReward 5\n"
     "back\ngone PanelQuestRank 5\nback\ngone PanelPopupQuest 5\ntap PanelMain/BtnTweenReverse\nsleep 0.5\n"},
    {"the masters", "tap PanelTop.m_BtnMasters\nwait PanelMasters 5\nsleep 1\n", ""},
    {"the masters ranking", "tap PanelMasters.BtnRanking\nwait PanelMastersRanking 5\nsleep 1\n", ""},
    {"the masters rewards", "tap PanelMastersRanking.BtnReward\nwait PanelMastersReward 5\nsleep 1\n",
     "tap PanelMastersReward.BtnClose\ngone PanelMastersReward 5\n"},
    {"the rush", "tap PanelMasters.BtnRush\nwait PanelRush 5\nsleep 1\n", ""},
    {"the rush rewards", "tap PanelRush.BtnReward\nwait PanelRushReward 5\nsleep 1\n",
     "tap PanelRushReward.BtnClose\ngone PanelRushReward 5\ntap PanelRush.BtnClose\ngone PanelRush 5\n"},
};

}  // namespace

std::vector<BenchRow> MeasureEventOpenings(const References& references) {
    const double layer = references.layerMilliseconds;
    BenchGame game("events");
    game.Play(Plays::kToLobby);
    game.Play(kFirstClaim);
    std::vector<BenchRow> rows = MeasureOpenings(game, kToQuests, layer);
    rows.push_back({"whole drawn frame while the quests scroll, p99 (ms)", DrawnPercentile(game.Measure(kScrollQuests)),
                    layer, kFrameLayers});
    for (BenchRow& row : MeasureOpenings(game, kFromQuests, layer)) rows.push_back(std::move(row));
    return rows;
}
