#include "tools/packer/Packer.h"

#include <fmt/format.h>

#include "base/files/Settings.h"
#include "net/files/CFileCompressor.h"
#include "tools/packer/BundleStep.h"
#include "tools/packer/PackFiles.h"
#include "tools/packer/TableStep.h"
#include "tools/packer/TermStep.h"
#include "tools/packer/art/ArtStep.h"

namespace packer {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFile = "settings.json";

void CopyResources(const fs::path& source, const fs::path& output) {
    WriteIfChanged(output / kSettingsFile, ReadSource(source / kSettingsFile));
    for (const fs::path& file : ListFiles(source / "resources")) {
        WriteIfChanged(output / file.lexically_relative(source), ReadSource(file));
    }
    // The pages that the game's links open are the sandbox's to serve.
    for (const fs::path& file : ListFiles(source / "pages")) {
        WriteIfChanged(output / "server" / file.lexically_relative(source), ReadSource(file));
    }
}

/// Tells the game which data files it has built in.
void WriteBuiltInVersions(const fs::path& output, int archive, int list) {
    WriteIfChanged(output / "resources" / "Android.txt", AsBytes(fmt::format("{},{}", archive, list)));
}

/// Tells the sandbox which data files are current.
void WriteManifest(const fs::path& output, int archive, int list, const std::string& localisation) {
    const std::string manifest = fmt::format(R"({{"refs": "{}.refs", "bundleList": "{}.av", "localisation": "{}"}})",
                                             archive, list, localisation);
    WriteIfChanged(output / "server" / "manifest.json", AsBytes(manifest));
}

/// Every asset that a table names is in a bundle, and fish and places each have a bundle of their own.
void CheckAssets(const TableSources& tables, const PackedBundles& bundles) {
    std::set<std::string> names;
    for (const auto& [name, asset] : bundles.assets) names.insert(name);
    CheckAssetReferences(tables, names);
    CheckOwnBundles(tables, bundles.assets);
}

}  // namespace

void Pack(const fs::path& source, const fs::path& output) {
    CopyResources(source, output);
    const TermOutput terms = PackTerms(source, output);

    const TableSources tables = ReadTables(source);
    CheckRowReferences(tables);
    CheckTermReferences(tables, terms.keys);
    const Settings settings = Settings::FromFile(source / kSettingsFile);
    const int archiveVersion = WriteTableArchive(tables, settings.Text(CFileCompressor::kPasswordSetting), output);

    // The models, pictures and sounds that are generated go into bundles like those that are written by hand.
    GenerateArt(source / "art", output);
    const PackedBundles bundles = PackBundles(source, output);

    CheckAssets(tables, bundles);
    WriteBuiltInVersions(output, archiveVersion, bundles.builtInListVersion);
    WriteManifest(output, archiveVersion, bundles.listVersion, terms.fileName);
}

}  // namespace packer
