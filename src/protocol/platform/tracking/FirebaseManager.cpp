#include "protocol/platform/tracking/FirebaseManager.h"

#include "core/CommonDefine.h"
#include "engine/scene/Binder.h"
#include "messages/AccountMessages.h"
#include "protocol/platform/tracking/Analytics.h"
#include "protocol/platform/tracking/RemoteConfig.h"
#include "protocol/requests/PlayerRequests.h"
#include "refdata/DataManager.h"

RemoteConfig& FirebaseManager::Config() {
    RemoteConfig* provided = World::Current().Find<RemoteConfig>();
    return provided ? *provided : World::Current().Emplace<RemoteConfig, LocalRemoteConfig>();
}

Analytics& FirebaseManager::Reports() {
    Analytics* provided = World::Current().Find<Analytics>();
    return provided ? *provided : World::Current().Emplace<Analytics, LocalAnalytics>();
}

void FirebaseManager::Init() {
    m_bIsAbTestSkip = m_bAvailable = m_bIsCompletedLoadData = false;
    const int generation = ++m_generation;
    Config().CheckDependencies({this, [this, generation](bool available) {
                                    if (generation == m_generation) m_bAvailable = available;
                                }});
}

void FirebaseManager::SetCrashlyticsPID(const std::string& PID) {
    if (!m_bAvailable) return;
    Reports().SetCrashUserId(PID);
    Reports().SetUserId(PID);
}

void FirebaseManager::FetchConfigValue(Callback<> pCallback) {
    m_onNextStepCallback = std::move(pCallback);
    m_bIsAbTestSkip = false;
    CancelInvoke("DelaySkipFetch");
    const int delay = CommonDefine::Values().ABTestDelayTime;
    if (!m_bAvailable || delay <= 0) {
        const Callback<> next = std::exchange(m_onNextStepCallback, nullptr);
        return next();
    }
    std::map<std::string, int64_t> defaults;
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefABTestConfigs())
        defaults[KeyOf(row->ID)] = row->DefaultGroup;
    Config().SetDefaults(std::move(defaults));
    Invoke(METHOD(DelaySkipFetch), static_cast<float>(delay));
    m_bIsCompletedLoadData = false;
    const int generation = ++m_generation;
    Config().FetchAndActivate({this, [this, generation](bool completed) {
                                   if (generation == m_generation) OnFetched(completed);
                               }});
}

void FirebaseManager::DelaySkipFetch() {
    m_bIsAbTestSkip = true;
    const Callback<> next = std::exchange(m_onNextStepCallback, nullptr);
    next();
}

void FirebaseManager::OnFetched(bool completed) {
    if (m_bIsAbTestSkip || !m_onNextStepCallback) return;
    if (completed) {
        m_bIsCompletedLoadData = true;
        CompareGroups();
    }
    CancelInvoke("DelaySkipFetch");
    const Callback<> next = std::exchange(m_onNextStepCallback, nullptr);
    next();
}

void FirebaseManager::CompareGroups() {
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefABTestConfigs()) {
        const RemoteConfig::Value value = Config().GetValue(KeyOf(row->ID));
        if (value.source != RemoteConfig::Source::Remote) continue;
        const auto known = m_dicABTestConfigInfos.find(row->ID);
        if (known == m_dicABTestConfigInfos.end() || known->second != value.value)
            PlayerRequests::Instance().SendChangeABTestConfigReq(row->ID, value.value);
        m_dicABTestConfigInfos[row->ID] = value.value;
    }
}

void FirebaseManager::OnNotifyABTestConfigInfo(const RecordList<CPlayerABTestConfigInfo>& infos) {
    for (const auto& info : infos) {
        if (info) m_dicABTestConfigInfos[info->ID] = info->GroupID;
    }
}

int64_t FirebaseManager::GetABTest(int eType) const {
    const auto known = m_dicABTestConfigInfos.find(eType);
    if (CommonDefine::Values().ABTestDelayTime > 0 && m_bAvailable && m_bIsCompletedLoadData &&
        known != m_dicABTestConfigInfos.end())
        return known->second;
    const CRefABTestConfig* row = CReferenceManager::Instance().FindRefABTestConfig(eType);
    return row ? row->DefaultGroup : 0;
}

void FirebaseManager::LogEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
    Reports().LogEvent(name, parameters);
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                               const std::string& parameterValue) {
    Reports().LogEvent(name, {{parameterName, parameterValue}});
}

void FirebaseManager::SetUserProperty(const std::string& strKey, const std::string& strValue) {
    Reports().SetUserProperty(strKey, strValue);
}
