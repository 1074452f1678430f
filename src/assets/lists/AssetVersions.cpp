/*
 * Reads a bundle list into a table keyed by the file name without folder and extension, and writes
 * single bundles back as lines. `Load` hands each non-empty line to `GetData`, and one refused
 * line fails the whole list.
 */
#include "assets/lists/AssetVersions.h"

#include <fmt/core.h>

#include "assets/lists/AssetNames.h"
#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"

std::optional<AssetVersionData> AssetVersionData::GetData(std::string_view line) {
    const auto fields = Split(line, ",");
    // The fifth field may be missing: "3,ui/a.av,1,ff" is a bundle without asset names. Only the
    // two numbers are trimmed.
    if (fields.size() < 4) return std::nullopt;
    const auto version = ParseNumber<int32_t>(Trim(fields[0]));
    const auto revision = ParseNumber<int32_t>(Trim(fields[2]));
    if (!version || !revision) return std::nullopt;
    return AssetVersionData{*version, std::string(fields[1]), *revision, std::string(fields[3]),
                            std::string(fields.size() > 4 ? fields[4] : "")};
}

std::string AssetVersionData::ToLine() const {
    return fmt::format("{},{},{},{},{}\n", version, filename, revision, hash, lookuptable);
}

std::optional<AssetVersions::Table> AssetVersions::Load(ByteView data) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // "\r\n" becomes a line end and an empty line, which is skipped below; a lone "\r" ends a line
    // too.
    std::string text = ReplaceAll(AsText(data), "\r", "\n");
    // Left in place, the mark would stick to the first version number.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());

    Table table;
    for (const std::string_view line : Split(text, "\n")) {
        if (line.empty()) continue;
        const std::optional<AssetVersionData> bundle = AssetVersionData::GetData(line);
        if (!bundle) return std::nullopt;
        if (!StaysInsideFolder(bundle->filename)) continue;
        table.try_emplace(std::string(GetFileNameWithoutExtension(bundle->filename)), *bundle);
    }
    return table;
}
