#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/OrderedMap.h"

/// One line of a bundle list.
struct AssetVersionData {
    /// Names the bundle's folder on the server.
    int32_t version = 0;
    std::string filename;
    int32_t revision = 0;
    std::string hash;
    /// The names of the bundle's assets, separated by ":".
    std::string lookuptable;

    /// Nothing for a line that lacks a field or a number.
    static std::optional<AssetVersionData> GetData(std::string_view line);
    std::string ToLine() const;
};

/// The bundle list, a text with one bundle a line. See docs/bundles.md.
namespace AssetVersions {

inline constexpr std::string_view FILE_EXTENTION = ".av";

/// The lines by bundle name.
using Table = OrderedMap<std::string, AssetVersionData>;

/// Nothing when any line is malformed. A line whose file name could leave its folder is left out.
std::optional<Table> Load(ByteView data);

}  // namespace AssetVersions
