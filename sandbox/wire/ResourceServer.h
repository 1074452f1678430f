#pragma once

#include <filesystem>
#include <string>

#include "base/Bytes.h"
#include "net/ResourceCheck.h"
#include "sandbox/Scenarios.h"

namespace sandbox {

/// The check and the files that it names. It knows no transport.
///
/// `manifest.json` in the folder names the current files and is read at every check. The folder "pages" in it holds the
/// pages that the game's links open in a browser, served at "/pages/". Scenarios: "maintenance",
/// "forced-update", "recommend-update" and "new-data" (the data files are offered as newer than the built-in ones).
class ResourceServer {
public:
    struct Reply {
        int status = 200;
        Bytes body;
        /// The content type, for a page; empty for the files that only the game downloads.
        std::string type;
    };

    ResourceServer(std::filesystem::path folder, std::string passPhrase, Scenarios& scenarios);

    /// Where clients reach this server and the game server, such as "127.0.0.1:7350".
    void SetAuthority(std::string authority) { m_authority = std::move(authority); }
    std::string CheckUrl() const;
    std::string GameUrl() const;
    /// The current archive of reference tables. Throws when the manifest cannot be read.
    std::filesystem::path TablesFile() const;

    Reply Get(std::string_view target) const;
    Reply Post(std::string_view target, std::string_view body) const;

    /// Anything but success is the whole answer to every check.
    EResourceErrorCode checkErrorCode = EResourceErrorCode::SUCCESS;
    /// When set, the check names this table archive instead of the packed one, as a server of other content would.
    std::string refsFileName;

private:
    CResultResourceServer Answer() const;
    /// The file that a requested name stands for.
    std::string Renamed(std::string_view name) const;
    std::string FileUrl(std::string_view name) const;

    std::filesystem::path m_folder;
    std::string m_passPhrase;
    const Scenarios& m_scenarios;
    std::string m_authority;
};

}  // namespace sandbox
