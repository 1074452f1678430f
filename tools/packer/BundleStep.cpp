#include "tools/packer/BundleStep.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "assets/bundles/BundleArchive.h"
#include "assets/lists/AssetDefines.h"
#include "assets/lists/AssetVersions.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/content/ContentError.h"
#include "engine/content/FolderSource.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// The files of each bundle, sorted by path so that equal content packs to equal bytes.
using Sources = std::map<std::string, std::map<std::string, Bytes>>;

void Collect(const fs::path& folder, Sources& sources) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& bundle : fs::directory_iterator(folder)) {
        const std::string name = bundle.path().filename();
        if (!bundle.is_directory() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-@") != name.npos) {
            throw ContentError(bundle.path().string() + ": a bundle is a folder with a plain, lower-case name");
        }
        const FolderSource files(bundle.path());
        for (const std::string& path : files.List()) {
            std::optional<Bytes> content = files.Read(path);
            if (!content) throw ContentError((bundle.path() / path).string() + ": cannot be read");
            sources[name][path] = std::move(*content);
        }
    }
}

BundleArchive::Entry Classify(const std::string& path) {
    using enum BundleEntryKind;
    constexpr std::pair<std::string_view, BundleEntryKind> kEndings[] = {
        {".scene.xml", Scene}, {".xml", Object}, {".svg", Texture}, {".png", Texture}, {".jpg", Texture}};
    for (const auto& [ending, kind] : kEndings) {
        if (path.ends_with(ending) && IsPlainFileName(path)) {
            return {kind, path.substr(0, path.size() - ending.size()), path};
        }
    }
    return {Support, {}, path};
}

/// Enters the bundle's assets into `result` and gives their names as a list writes them.
std::string IndexAssets(const std::string& bundle, const BundleArchive& archive, PackedBundles& result) {
    std::vector<std::string> names;
    for (const BundleArchive::Entry& entry : archive.Entries()) {
        if (entry.kind == BundleEntryKind::Support) continue;
        if (entry.name.empty() || entry.name.find_first_of(",:^@\r\n") != std::string::npos) {
            throw ContentError(fmt::format("bundles/{}/{}: an asset's name holds none of , : ^ @", bundle, entry.path));
        }
        const auto [known, isNew] = result.assets.insert({entry.name, {bundle, entry.kind}});
        if (!isNew) {
            throw ContentError(fmt::format("bundles/{}/{}: bundle {} has an asset of that name too", bundle, entry.path,
                                           known->second.bundle));
        }
        names.push_back(entry.name);
    }
    return fmt::format("{}", fmt::join(names, AssetDefines::SEPERATOR_LOOKUPTABLE));
}

/// A positive number that changes with the content, since clients cache by version and never refresh.
int VersionOf(const Hash128& hash) {
    constexpr uint32_t kRange = 999'999'999;
    uint32_t number = 0;
    for (size_t i = 0; i < sizeof number; ++i) number = number << 8 | hash.bytes[i];
    return static_cast<int>(number % kRange) + 1;
}

bool IsBuiltIn(std::string_view bundle, std::string_view patterns) {
    return std::ranges::any_of(Split(patterns, "\n"), [bundle](std::string_view line) {
        const std::string_view pattern = Trim(line);
        return pattern.ends_with('*') ? bundle.starts_with(pattern.substr(0, pattern.size() - 1)) : bundle == pattern;
    });
}

/// Writes only what has changed, and afterwards removes the bundles and lists of earlier runs.
class Output {
public:
    void Write(const fs::path& path, ByteView content) {
        m_written.insert(path);
        const std::optional<Bytes> present = ReadFile(path);
        if (present && std::ranges::equal(*present, content)) return;
        if (const std::error_code error = WriteFileSafely(path, content)) throw std::system_error(error, path.string());
    }

    int WriteList(const fs::path& folder, std::string_view lines) {
        const int version = VersionOf(Hash128::Of(AsBytes(lines)));
        Write(folder / fmt::format("{}{}", version, AssetVersions::FILE_EXTENTION), AsBytes(lines));
        return version;
    }

    void RemoveStale(const fs::path& folder) const {
        for (const std::string& name : FolderSource(folder).List()) {
            const fs::path path = folder / name;
            const bool isOurs = name.ends_with(".bundle") || name.ends_with(AssetVersions::FILE_EXTENTION);
            if (!isOurs || m_written.contains(path)) continue;
            fs::remove(path);
            if (fs::is_empty(path.parent_path())) fs::remove(path.parent_path());
        }
    }

private:
    std::set<fs::path> m_written;
};

}  // namespace

PackedBundles PackBundles(const fs::path& source, const fs::path& output) {
    Sources sources;
    Collect(output / "staging/bundles", sources);
    Collect(source / "bundles", sources);
    const std::string builtInPatterns = ReadTextFile(source / "builtin-bundles.txt").value_or("");
    const fs::path server = output / "server";
    const fs::path builtIn = output / "streaming" / AssetDefines::GetOSName();

    PackedBundles result;
    Output out;
    std::string serverList;
    std::string builtInList;
    for (auto& [name, contents] : sources) {
        std::vector<BundleArchive::File> files;
        for (auto& [path, content] : contents) files.push_back({Classify(path), std::move(content)});
        const BundleArchive archive = BundleArchive::Open(BundleArchive::Write(files)).value();
        const int version = VersionOf(archive.Hash());
        const AssetVersionData line{version, name + ".bundle", version, archive.Hash().ToString(),
                                    IndexAssets(name, archive, result)};

        out.Write(server / "bundles" / std::to_string(version) / line.filename, archive.Data());
        serverList += line.ToLine();
        if (!IsBuiltIn(name, builtInPatterns)) continue;
        out.Write(builtIn / line.filename, archive.Data());
        builtInList += line.ToLine();
    }
    result.listName = fmt::format("{}{}", out.WriteList(server, serverList), AssetVersions::FILE_EXTENTION);
    result.builtInListVersion = out.WriteList(builtIn, builtInList);
    out.RemoveStale(server);
    out.RemoveStale(builtIn);
    return result;
}

}  // namespace packer
