#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "messages/Fwd.h"

class Analytics;
class RemoteConfig;

/// The A/B tests, analytics and crash reports. The title fetches the remote configuration within a time limit, takes
/// the groups it assigns, and tells the server of each group that differs from what the server knows.
class FirebaseManager : public SingletonComponent<FirebaseManager> {
public:
    /// The test of the fishing screen's button layout; group 0 is layout A.
    static constexpr int kFishingButtonTest = 2001;

    /// Starts afresh: checks once more whether the services are there.
    void Init();
    void SetCrashlyticsPID(const std::string& PID);
    /// Calls back once: when the fetch ends or its time is up, or at once when there is nothing to fetch.
    void FetchConfigValue(Callback<> pCallback);
    void OnNotifyABTestConfigInfo(const RecordList<CPlayerABTestConfigInfo>& infos);
    /// The player's group, or the table's default while no fetch has completed in time.
    int64_t GetABTest(int eType) const;
    bool IsFishingABTestAGroup() const { return GetABTest(kFishingButtonTest) == 0; }
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters = {});
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    void SetUserProperty(const std::string& strKey, const std::string& strValue);

    bool IsAvailable() const { return m_bAvailable; }
    bool IsAbTestSkip() const { return m_bIsAbTestSkip; }

    /// The world's services, local ones unless the platform has provided its own.
    static RemoteConfig& Config();
    static Analytics& Reports();

private:
    void DelaySkipFetch();
    void OnFetched(bool completed);
    void CompareGroups();
    static std::string KeyOf(int id) { return "_" + std::to_string(id); }

    bool m_bAvailable = false;
    bool m_bIsCompletedLoadData = false;
    bool m_bIsAbTestSkip = false;
    /// Counts the checks and fetches, so that the answer to an earlier one is known for stale.
    int m_generation = 0;
    std::map<int, int64_t> m_dicABTestConfigInfos;
    Callback<> m_onNextStepCallback;
};
