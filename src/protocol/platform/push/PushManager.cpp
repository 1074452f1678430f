#include "protocol/platform/push/PushManager.h"

#include <algorithm>
#include <cmath>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "base/time/Clock.h"
#include "core/localisation/Localization.h"
#include "core/platform/AlarmControl.h"
#include "engine/device/Preferences.h"
#include "protocol/platform/push/GCMManager.h"
#include "protocol/requests/PlayerRequests.h"
#include "refdata/DataManager.h"

namespace {

using enum EPushConditionType;

constexpr std::string_view PUSH_CONFIG_LEVEL_KEY = "PUSH_CONFIG";
constexpr uint8_t kClientPush = 1;
constexpr char kGameName[] = "Calvandrel";
constexpr int64_t kSecondsPerDay = 86400;

std::string PushText(const CellText& term) {
    if (term.empty()) return {};
    const std::string text = Utility::SafeStringFormat(Localize(term));
    return text.empty() ? kGameName : text;
}

template <class Query>
bool Ask(const std::function<Query()>& source) {
    return source && source();
}

}  // namespace

void PushManager::OnStart() {
    AlarmControl::CancelLocalNotification();
    m_isMakePush = false;
}

void PushManager::OnApplicationPause(bool paused) {
    if (bIsFirst) {
        bIsFirst = false;
        return ClearPush();
    }
    paused ? Background() : ClearPush();
}

EPushConfigLevel PushManager::GetPushConfigLevel() const {
    const auto level = static_cast<EPushConfigLevel>(Preferences::Instance().GetInt(PUSH_CONFIG_LEVEL_KEY));
    if (level == EPushConfigLevel::NONE)
        PlayerRequests::Instance().SendChangePushConfigLevelReq(EPushConfigLevel::PUSH_ON);
    return level;
}

void PushManager::SendChangePushConfigLevel(EPushConfigLevel level) {
    m_tempChangePushLevel = level;
    // Without a token the server cannot push anyway, so the choice is the device's alone.
    if (GCMManager::SaveRegisterId().empty()) return ReceiveChangePushConfigLevel(EErrorCode::SUCCESS);
    PlayerRequests::Instance().SendChangePushConfigLevelReq(level);
}

void PushManager::ReceiveChangePushConfigLevel(EErrorCode errorCode) {
    if (m_tempChangePushLevel == EPushConfigLevel::NONE) return;
    if (errorCode == EErrorCode::SUCCESS) {
        Preferences::Instance().SetInt(PUSH_CONFIG_LEVEL_KEY, static_cast<int>(m_tempChangePushLevel));
        PushLevelChanged();
    }
    m_tempChangePushLevel = EPushConfigLevel::NONE;
}

void PushManager::SetLocalConfigLevel(int pushConfigLevel) {
    Preferences::Instance().SetInt(PUSH_CONFIG_LEVEL_KEY, pushConfigLevel);
}

void PushManager::ClearPush() {
    AlarmControl::CancelLocalNotification();
    m_isMakePush = false;
}

void PushManager::Background() {
    const auto level = static_cast<EPushConfigLevel>(Preferences::Instance().GetInt(PUSH_CONFIG_LEVEL_KEY));
    if (level == EPushConfigLevel::PUSH_OFF) return;
    AlarmControl::CancelLocalNotification();
    m_isMakePush = true;
    for (const PushInfo& push : PlanPushes()) PlayPush(push.remainTime, push.title, push.message, push.id);
}

void PushManager::PlayPush(int64_t remainTime, const std::string& title, const std::string& message, int id) {
    AlarmControl::LocalNotification(remainTime, title, message, id);
}

std::vector<PushManager::PushInfo> PushManager::PlanPushes() const {
    std::vector<PushInfo> planned;
    for (const auto& [id, row] : DataManager::Instance().GetPushInfo()) {
        if (row->PushType == kClientPush) Plan(*row, planned);
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const PushInfo& a, const PushInfo& b) { return a.remainTime < b.remainTime; });
    std::erase_if(planned, [this](const PushInfo& push) { return IsInNightWindow(push.remainTime); });
    return planned;
}

void PushManager::Plan(const CRefPushInfo& row, std::vector<PushInfo>& planned) const {
    const int value = row.PushConditionValue;
    std::vector<int64_t> delays;
    switch (static_cast<EPushConditionType>(row.PushConditionType)) {
        case FREE_PACK_OPEN_TIME: {
            const bool readyNow = Ask(sources.isFreePackReady);
            std::optional<int64_t> later;
            if (sources.freePackRecharges) {
                for (const double seconds : sources.freePackRecharges()) {
                    if (seconds <= 0) continue;
                    later = static_cast<int64_t>(std::nearbyint(seconds)) + value;
                    break;
                }
            }
            if ((readyNow && value < 1) || (later && *later < 1)) return;
            if (readyNow) delays.push_back(value);
            if (later) delays.push_back(*later);
            break;
        }
        case WINNING_PACK_OPEN_TIME:
            if (const auto seconds = sources.winningPackOpenSeconds ? sources.winningPackOpenSeconds() : std::nullopt)
                delays.push_back(*seconds + value);
            break;
        case WINNING_PACK_UNLOCK_TIME:
            if (Ask(sources.isWinningPackOpenable)) delays.push_back(value);
            break;
        case RETURN_PUSH: delays.push_back(value); break;
        case DAILY_OFFER_REFRESH:
            if (DataManager::Instance().GetShopConfig<std::string>("DailyOfferResetTime").empty()) break;
            if (!ParseNumber<int>(DataManager::Instance().GetShopConfig<std::string>("DailyOfferResetTime"))) break;
            delays.push_back(DailyOfferDelay(value));
            break;
        case FLAG_PACK_OPEN_TIME:
            if (Ask(sources.isFlagPackReady)) delays.push_back(value);
            break;
        case QUEST_REWARD_CAN_OPEN:
            if (Ask(sources.isQuestRewardReady)) delays.push_back(value);
            break;
        default: break;
    }
    for (const int64_t delay : delays) {
        if (delay < 1) continue;
        planned.push_back({delay, PushText(row.PushMsgTitleKey), PushText(row.PushMsgKey),
                           pushid_callback + static_cast<int>(planned.size())});
    }
}

int64_t PushManager::DailyOfferDelay(int value) const {
    const int hhmm = *ParseNumber<int>(DataManager::Instance().GetShopConfig<std::string>("DailyOfferResetTime"));
    const DateTime now = Service<Clock>().Now();
    // Midnight is 0 and ten o'clock sharp is 36000: the hours and minutes count whatever their values.
    int64_t reset = (hhmm / 100) * 3600 + (hhmm % 100) * 60;
    const int64_t timeOfDay = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    if (reset <= timeOfDay) reset += kSecondsPerDay;
    return reset - timeOfDay + value;
}

bool PushManager::IsInNightWindow(int64_t remainTime) const {
    const auto level = static_cast<EPushConfigLevel>(Preferences::Instance().GetInt(PUSH_CONFIG_LEVEL_KEY));
    if (level == EPushConfigLevel::PUSH_ON) return false;
    const std::string window = DataManager::Instance().GetPushConfig<std::string>("PushDisabledTime");
    const std::vector<std::string_view> hours = Split(window, ",");
    if (hours.size() != 2) return false;
    const std::optional<int> start = ParseNumber<int>(Trim(hours[0]));
    const std::optional<int> end = ParseNumber<int>(Trim(hours[1]));
    if (!start || !end) return false;
    const int hour = Service<Clock>().Now().AddSeconds(static_cast<double>(remainTime)).Hour();
    return *start <= *end ? hour >= *start && hour <= *end : hour >= *start || hour <= *end;
}
