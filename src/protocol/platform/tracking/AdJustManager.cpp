#include "protocol/platform/tracking/AdJustManager.h"

#include "base/files/Settings.h"
#include "base/text/Text.h"
#include "engine/device/Preferences.h"
#include "protocol/platform/tracking/Attribution.h"
#include "protocol/requests/PlayerRequests.h"

namespace {

constexpr std::string_view PlayerPrefs_SendLoginLog = "PlayerPrefs_SendLoginLog";
constexpr std::string_view kPidSentPreference = "playerpref_AttributionPID";
constexpr int kFirstTutorialStep = 1;
constexpr int kLastTrackedTutorialStep = 8;
constexpr int kLoginLogMinutes = 10;
constexpr float kSecondsPerMinute = 60;

const std::string& Setting(std::string_view key) { return ::Service<Settings>().Text(key); }

}  // namespace

Attribution& AdJustManager::Service() {
    Attribution* provided = World::Current().Find<Attribution>();
    return provided ? *provided : World::Current().Emplace<Attribution, LocalAttribution>();
}

void AdJustManager::OnAwake() { Service().Start(Setting("attribution.appToken")); }

void AdJustManager::Track(const std::string& eventName, std::string parameter, std::string value) {
    if (!Service().IsEnabled()) return;
    Attribution::Event event{.token = Setting("attribution.events." + eventName)};
    if (!parameter.empty()) event.callbackParameters.emplace_back(std::move(parameter), std::move(value));
    Service().TrackEvent(std::move(event));
}

void AdJustManager::AJPidRegistered(int64_t PID) {
    Preferences& preferences = Preferences::Instance();
    if (!Service().IsEnabled() || preferences.GetInt(kPidSentPreference) != 0) return;
    preferences.SetInt(kPidSentPreference, 1);
    Track("playerId", "user_id", std::to_string(PID));
}

void AdJustManager::StartSendLoginLog() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(PlayerPrefs_SendLoginLog) > 0) return;
    preferences.SetInt(PlayerPrefs_SendLoginLog, 1);
    if (!m_bLoginLog) return;
    m_bLoginLog = false;
    StartRoutine(SendLoginLog());
}

Routine AdJustManager::SendLoginLog() {
    for (int minute = 1; minute <= kLoginLogMinutes; ++minute) {
        co_await Seconds{kSecondsPerMinute};
        PlayerRequests::Instance().SendNotifyRetentionInfo(minute);
    }
}

void AdJustManager::AJTutorial(int TutorialStep) {
    if (TutorialStep < kFirstTutorialStep || TutorialStep > kLastTrackedTutorialStep) return;
    Track("tutorial" + std::to_string(TutorialStep));
}

void AdJustManager::AJFacebookConnect() { Track("facebookLinked"); }

void AdJustManager::AJAdClick() { Track("adClicked"); }

void AdJustManager::AJRevenue(double _price, const std::string& _productID) {
    if (!Service().IsEnabled()) return;
    Attribution::Event event{.token = Setting("attribution.events.revenue"), .revenue = _price, .currency = "USD"};
    event.callbackParameters.emplace_back("product_id",
                                          ReplaceAll(_productID, Setting("attribution.packageId") + ".", ""));
    Service().TrackEvent(std::move(event));
}
