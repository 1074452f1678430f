#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/World.h"
#include "base/files/Files.h"

/// Where the data files and bundles that ship with the game are.
class BuiltInContent : public Singleton<BuiltInContent> {
public:
    explicit BuiltInContent(std::filesystem::path streamingFolder = ContentFolder() / "streaming")
        : m_streamingFolder(std::move(streamingFolder)) {}

    /// An address that ends with a separator: of the common folder, or of the operating system's folder inside it.
    std::string GetStreamingAssetResourceFolder(bool is_common_os) const;

    /// The built-in resource `name`.txt; empty when there is none.
    static std::string Text(std::string_view name);

private:
    std::filesystem::path m_streamingFolder;
};
