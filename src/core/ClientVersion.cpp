/*
 * Keeps the versions of the cached files both in memory and in the preferences, and derives the
 * build version text for a server group. Initialize() comes first: it records the starting group
 * and replaces stored versions that are absent or too low. The setters write through to the
 * preferences, so both copies agree, while the resource version lives in the preferences alone.
 */
#include "core/ClientVersion.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "engine/device/Preferences.h"

namespace {

constexpr std::string_view kResVersionKey = "builtinresversion";
constexpr std::string_view kABVersionKey = "builtinabversion";
constexpr std::string_view kResFileNameKey = "resfilename";
constexpr std::string_view kResourceVersionKey = "playerprefresourceversion";

int BuildsBehind(EServerGroupType type) {
    switch (type) {
        case EServerGroupType::QA: return 1;
        case EServerGroupType::Review: return 2;
        case EServerGroupType::Release: return 3;
        default: return 0;
    }
}

}  // namespace

std::string ClientVersion::GetServerVersion(EServerGroupType type, std::string_view build) {
    auto parts = Split(build, ".");
    std::erase(parts, "");
    const auto number = parts.size() > 3 ? ParseNumber<int>(parts[3]) : std::nullopt;
    if (type == EServerGroupType::Dev || !number) return std::string(build);
    // For Review, 1.01.01.000008 becomes 1.01.01.000006. The subtraction is done in 64 bits so
    // that no parsed int can overflow it.
    return Format("{0}.{1}.{2}.{3:D6}", parts[0], parts[1], parts[2], int64_t{*number} - BuildsBehind(type));
}

void ClientVersion::Initialize() {
    const Preferences& preferences = Preferences::Instance();
    m_originalServer = CurrServer;
    m_resFileName = preferences.GetString(kResFileNameKey);
    m_resVersion = preferences.GetInt(kResVersionKey, -1);
    // The default of -1 means nothing was stored; it is replaced by the built-in version and saved
    // at once.
    if (m_resVersion < 1) SetResVersion(BuiltInResVersion);
    m_abVersion = preferences.GetInt(kABVersionKey, -1);
    // A cached list must be newer than the attached one to be kept: with AttachABVersion at 0, a
    // stored 1 stays.
    if (m_abVersion <= AttachABVersion) SetABVersion(AttachABVersion);
}

void ClientVersion::Clear() {
    SetResFileName("");
    SetResVersion(-1);
    SetABVersion(-1);
    m_detail.clear();
    // Relies on Initialize() having recorded the group; before that, m_originalServer is Dev.
    CurrServer = m_originalServer;
}

const std::string& ClientVersion::BuildVersionDetailString() {
    if (m_detail.empty()) m_detail = GetServerVersion(CurrServer);
    return m_detail;
}

void ClientVersion::SetResVersion(int version) {
    m_resVersion = version;
    Preferences::Instance().SetInt(kResVersionKey, version);
}

void ClientVersion::SetResFileName(std::string name) {
    m_resFileName = std::move(name);
    Preferences::Instance().SetString(kResFileNameKey, m_resFileName);
}

void ClientVersion::SetABVersion(int version) {
    m_abVersion = version;
    Preferences::Instance().SetInt(kABVersionKey, version);
}

int ClientVersion::ResourceVersion() const { return Preferences::Instance().GetInt(kResourceVersionKey); }

void ClientVersion::SetResourceVersion(int version) { Preferences::Instance().SetInt(kResourceVersionKey, version); }
