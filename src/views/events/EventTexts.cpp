/*
 * Turns times and ranks into the texts and sprite names that event screens share. The functions
 * keep no state; wording comes from Localization and the refresh interval from CommonDefine.
 */
#include "views/events/EventTexts.h"

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"

namespace EventTexts {

std::string RemainingTimeText(TimeSpan span) {
    if (span.TotalSeconds() <= 0) span = TimeSpan();
    // The minutes go along too, for a text that shows them.
    if (span.Days() >= 1) return LocalizeFormat("PublicTimeDH", span.Days(), span.Hours(), span.Minutes());
    // Spans of a day or more have already returned. 90 minutes gives 1 and 30 here, while 59
    // minutes 59 seconds falls through to minutes and seconds.
    if (span.TotalHours() >= 1) return LocalizeFormat("PublicTimeHM", span.Hours(), span.Minutes());
    return LocalizeFormat("PublicTimeMS", span.Minutes(), span.Seconds());
}

std::string RankText(int rank) { return rank >= 1 ? std::to_string(rank) : std::string("-"); }

std::string RankingRefreshText(std::string_view term) {
    constexpr int kSecondsPerMinute = 60;
    // The division drops the remainder: cool-downs of 61 and 301 give (301 - 1) / 60 = 5 minutes.
    const auto& values = CommonDefine::Values();
    // Each cool-down is its setting plus a second.
    return LocalizeFormat(term, (std::max(values.MyRankCooltime, values.TotalRankCooltime) - 1) / kSecondsPerMinute);
}

std::string_view RankSprite(int rank) {
    switch (rank) {
        case 1: return "Img_Ranking_Gold";
        case 2: return "Img_Ranking_Silver";
        case 3: return "Img_Ranking_Bronze";
        default: return "Img_Ranking_Except";
    }
}

}  // namespace EventTexts
