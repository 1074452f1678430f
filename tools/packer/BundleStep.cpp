/*
 * Packs folders of asset files into bundles and writes them, with lists that describe them, to a
 * server tree and a built-in tree. `PackBundles` merges the staged and the source folders, then
 * classifies each bundle's files, archives them, indexes the assets and adds a line to one or both
 * lists. Versions come from content, so unchanged input leads to the same file names. `Output`
 * remembers each path it writes, which is why the clean-up of old files has to run last.
 */
#include "tools/packer/BundleStep.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "assets/bundles/BundleArchive.h"
#include "assets/lists/AssetDefines.h"
#include "assets/lists/AssetVersions.h"
#include "base/files/Files.h"
#include "base/text/Text.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// The files of each bundle, sorted by path so that equal content packs to equal bytes.
using Sources = std::map<std::string, std::map<std::string, Bytes>>;

// Adds to what `sources` already holds, so two folders can feed one bundle; at an equal path the
// later call wins. A missing folder adds nothing.
void Collect(const fs::path& folder, Sources& sources) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& bundle : fs::directory_iterator(folder)) {
        const std::string name = bundle.path().filename();
        // A stray file is refused as well as a name such as Icons_Sea, whose capitals are outside
        // the set.
        if (!bundle.is_directory() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-@") != name.npos) {
            throw PackError(bundle.path(), "a bundle is a folder with a plain, lower-case name");
        }
        for (const fs::path& file : ListFiles(bundle.path())) {
            // `generic_string` writes forward slashes on each platform, so keys and their order
            // stay the same.
            sources[name][file.lexically_relative(bundle.path()).generic_string()] = ReadSource(file);
        }
    }
}

BundleArchive::Entry Classify(const std::string& path) {
    using enum BundleEntryKind;
    // The order matters: Lake.scene.xml must match the first ending and become the scene Lake.
    // Were .xml tried first, it would be an object called Lake.scene.
    constexpr std::pair<std::string_view, BundleEntryKind> kEndings[] = {
        {".scene.xml", Scene}, {".xml", Object}, {".svg", Texture}, {".png", Texture}, {".jpg", Texture}};
    for (const auto& [ending, kind] : kEndings) {
        if (path.ends_with(ending) && IsPlainFileName(path)) {
            return {kind, path.substr(0, path.size() - ending.size()), path};
        }
    }
    // Support files have no asset name and are left out of the index, though they are still
    // packed.
    return {Support, {}, path};
}

/// Enters the bundle's assets into `result` and gives their names as a list writes them.
std::string IndexAssets(const std::string& bundle, const BundleArchive& archive, PackedBundles& result) {
    std::vector<std::string> names;
    for (const BundleArchive::Entry& entry : archive.Entries()) {
        if (entry.kind == BundleEntryKind::Support) continue;
        const fs::path file = fs::path("bundles") / bundle / entry.path;
        // The names are joined into one field of a list line, so a separator inside a name would
        // split it wrongly. A file called just .svg would have an empty name.
        if (entry.name.empty() || entry.name.find_first_of(",:^@\r\n") != std::string::npos) {
            throw PackError(file, "an asset's name holds none of , : ^ @");
        }
        // `insert` keeps an existing entry, so `known` can name the bundle that came first. Names
        // are unique across bundles and kinds: Tuna.svg and Tuna.png clash even within one bundle.
        const auto [known, isNew] = result.assets.insert({entry.name, {bundle, entry.kind}});
        if (!isNew) throw PackError(file, "bundle " + known->second.bundle + " has an asset of that name too");
        names.push_back(entry.name);
    }
    return fmt::format("{}", fmt::join(names, AssetDefines::SEPERATOR_LOOKUPTABLE));
}

// A line ending in * matches by prefix, so icons_* takes in icons_sea; other lines must match in
// full. A blank line matches no bundle.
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
        // The path is noted even if the content turns out unchanged, or `RemoveStale` would delete
        // a file that is still current.
        m_written.insert(path);
        WriteIfChanged(path, content);
    }

    int WriteList(const fs::path& folder, std::string_view lines) {
        const int version = ContentVersion(AsBytes(lines));
        Write(folder / fmt::format("{}{}", version, AssetVersions::FILE_EXTENTION), AsBytes(lines));
        return version;
    }

    // Compares paths as written, so `folder` must have the same form as in the calls to `Write`.
    // Files with other extensions stay.
    void RemoveStale(const fs::path& folder) const {
        for (const fs::path& path : ListFiles(folder)) {
            const bool isOurs = path.extension() == ".bundle" || path.extension() == AssetVersions::FILE_EXTENTION;
            if (!isOurs || m_written.contains(path)) continue;
            fs::remove(path);
            // A version folder that has lost its last bundle goes too, but just that one level.
            if (fs::is_empty(path.parent_path())) fs::remove(path.parent_path());
        }
    }

private:
    std::set<fs::path> m_written;
};

}  // namespace

PackedBundles PackBundles(const fs::path& source, const fs::path& output) {
    Sources sources;
    // Staged files go in first, so a source file at the same path replaces its staged counterpart.
    Collect(output / "staging/bundles", sources);
    Collect(source / "bundles", sources);
    const std::string builtInPatterns = ReadTextFile(source / "builtin-bundles.txt").value_or("");
    const fs::path server = output / "server";
    const fs::path builtIn = output / "streaming" / AssetDefines::GetOSName();

    PackedBundles result;
    Output out;
    std::string serverList;
    std::string builtInList;
    // The map yields bundles in name order, which keeps the lists, and so their versions, equal
    // from run to run.
    for (auto& [name, contents] : sources) {
        std::vector<BundleArchive::File> files;
        // Moves the bytes out, so `sources` cannot be used for contents after this loop.
        for (auto& [path, content] : contents) files.push_back({Classify(path), std::move(content)});
        // Opening the bytes just written means that version, hash and index describe exactly what
        // is stored.
        const BundleArchive archive = BundleArchive::Open(BundleArchive::Write(files)).value();
        const int version = ContentVersion(archive.Data());
        const AssetVersionData line{version, name + ".bundle", version, archive.Hash().ToString(),
                                    IndexAssets(name, archive, result)};

        // The version is part of the path, so a changed bundle gets a new address while the list
        // line keeps the plain file name.
        out.Write(server / "bundles" / std::to_string(version) / line.filename, archive.Data());
        serverList += line.ToLine();
        if (!IsBuiltIn(name, builtInPatterns)) continue;
        out.Write(builtIn / line.filename, archive.Data());
        builtInList += line.ToLine();
    }
    result.listVersion = out.WriteList(server, serverList);
    result.builtInListVersion = out.WriteList(builtIn, builtInList);
    // Runs after the bundles and lists of both trees are written. A `PackError` thrown earlier
    // skips it and leaves the previous output in place.
    out.RemoveStale(server);
    out.RemoveStale(builtIn);
    return result;
}

}  // namespace packer
