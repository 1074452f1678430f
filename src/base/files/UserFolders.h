#pragma once

#include <filesystem>
#include <string_view>

/// Where a program keeps what belongs to its user.
struct UserFolders {
    /// What must not be lost: preferences, credentials, the user's settings.
    std::filesystem::path data;
    /// What can be downloaded again.
    std::filesystem::path cache;

    /// Both inside `dataDir` when that is given, else the XDG folders of `program`.
    static UserFolders Locate(std::string_view program, const std::filesystem::path& dataDir = {});

    /// Creates both, private to the user. Throws an error that names the folder when one cannot be written to.
    void Prepare() const;
};
