#include "protocol/platform/tracking/RemoteConfig.h"

#include "protocol/platform/PlatformCallbacks.h"

void LocalRemoteConfig::CheckDependencies(Callback<bool> done) {
    PlatformCallbacks::Later({this, [this, done] { done(Available); }});
}

void LocalRemoteConfig::FetchAndActivate(Callback<bool> done) {
    PlatformCallbacks::Later({this,
                              [this, done] {
                                  if (!FetchFails) m_active = Remote;
                                  done(!FetchFails);
                              }},
                             FetchDelay);
}

RemoteConfig::Value LocalRemoteConfig::GetValue(const std::string& key) const {
    if (const auto found = m_active.find(key); found != m_active.end()) return {found->second, Source::Remote};
    if (const auto found = m_defaults.find(key); found != m_defaults.end()) return {found->second, Source::Default};
    return {};
}
