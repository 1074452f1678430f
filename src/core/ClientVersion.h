#pragma once

#include <string>
#include <string_view>

#include "base/World.h"
#include "core/BuildVersion.h"
#include "net/NetworkCodes.h"

/// The build's version, the server group in use, and which data files are cached on the device.
class ClientVersion : public Singleton<ClientVersion> {
public:
    static constexpr std::string_view BuildVersionString = Version::CAOS::Version;
    static constexpr int BuiltInResVersion = 0;
    static constexpr int AttachABVersion = 0;

    /// The version as the servers of that group expect it: the later the group, the older its build number.
    static std::string GetServerVersion(EServerGroupType type, std::string_view build = BuildVersionString);

    /// Reads the cached files' versions from the preferences.
    void Initialize();
    void Clear();

    /// Fixed by its first reader, for the server group of that moment.
    const std::string& BuildVersionDetailString();
    void SetBuildVersionDetailString(std::string text) { m_detail = std::move(text); }
    EServerGroupType OriginaServer() const { return m_originalServer; }

    /// The revision and the base name of the cached table archive.
    int ResVersion() const { return m_resVersion; }
    void SetResVersion(int version);
    const std::string& ResFileName() const { return m_resFileName; }
    void SetResFileName(std::string name);
    /// The version of the cached bundle list.
    int ABVersion() const { return m_abVersion; }
    void SetABVersion(int version);
    /// What is reported to the resource server.
    int ResourceVersion() const;
    void SetResourceVersion(int version);

    EServerGroupType CurrServer = EServerGroupType::Review;

private:
    EServerGroupType m_originalServer = EServerGroupType::Dev;
    std::string m_detail;
    std::string m_resFileName;
    int m_resVersion = -1;
    int m_abVersion = -1;
};
