/*
 * Decides whether a battle win or a map unlock is a moment to ask for a review. Both triggers
 * first pass the shared base condition and then compare their number with the configured one.
 */
#include "views/ReviewPrompt.h"

#include "core/CommonDefine.h"
#include "core/popups/UIPopupPanelManager.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"

namespace {

// The platforms that take no review.
constexpr int kNoPlatform = 0;
constexpr int kNoStore = 3;

bool Ask() {
    ReviewPrompt::ShowReviewPopup();
    return true;
}

}  // namespace

namespace ReviewPrompt {

bool CheckShowReviewBaseCondition() {
    const CommonDefine::ConfigValues& values = CommonDefine::Values();
    return values.ReviewPlatformOS != kNoPlatform && values.ReviewPlatformOS != kNoStore &&
           AccountManager::Instance().Level() >= values.ReviewAccountLevel &&
           !UIPopupPanelManager::CurrentMainPopupPanel();
}

bool ShowReviewBattleWin(int winCount) {
    if (!CheckShowReviewBaseCondition()) return false;
    const int start = CommonDefine::Values().ReviewBattleWinStart;
    const int interval = CommonDefine::Values().ReviewBattleWinContinue;
    // With a start of 5 and an interval of 10, wins 5, 15 and 25 qualify. An interval of 0 leaves
    // just the start, and testing it first avoids a division by zero.
    const bool qualifies =
        winCount == start || (winCount > start && interval > 0 && (winCount - start) % interval == 0);
    return qualifies && Ask();
}

bool ShowReviewOpenUnlockMap(int unlockMap) {
    // Ask stands last so that the prompt is called only when both conditions hold.
    return CheckShowReviewBaseCondition() && unlockMap == CommonDefine::Values().ReviewUnlockmap && Ask();
}

void ShowReviewPopup() {
    const DataManager& data = DataManager::Instance();
    [[maybe_unused]] const auto isOn = data.GetCommonConfig<int>("Review_Bad_On");
    [[maybe_unused]] const auto address = data.GetCommonConfig<std::string>("Review_Bad_URL");
}

}  // namespace ReviewPrompt
