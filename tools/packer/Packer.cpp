#include "tools/packer/Packer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/files/Settings.h"
#include "base/text/Text.h"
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
constexpr const char* kPageTemplate = "page.template";

std::string EscapedForPage(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// A page's source is its title on the first line, then its paragraphs, each after an empty line; every page shares
/// the one template, with its look.
std::string PageFromSource(std::string_view source, std::string_view page) {
    const size_t titleEnd = std::min(source.find('\n'), source.size());
    std::string body;
    for (const std::string_view piece : Split(source.substr(titleEnd), "\n\n")) {
        const size_t start = piece.find_first_not_of('\n');
        if (start == std::string_view::npos) continue;
        const std::string_view paragraph = piece.substr(start, piece.find_last_not_of('\n') + 1 - start);
        body += fmt::format("{}<p>{}</p>", body.empty() ? "" : "\n", EscapedForPage(paragraph));
    }
    return ReplaceAll(ReplaceAll(page, "@TITLE@", EscapedForPage(source.substr(0, titleEnd))), "@BODY@", body);
}

void CopyResources(const fs::path& source, const fs::path& output) {
    WriteIfChanged(output / kSettingsFile, ReadSource(source / kSettingsFile));
    for (const fs::path& file : ListFiles(source / "resources")) {
        WriteIfChanged(output / file.lexically_relative(source), ReadSource(file));
    }
    // The pages that the game's links open are the sandbox's to serve: texts as they are, pages in their template.
    const fs::path pages = source / "pages";
    const Bytes pageTemplate = ReadSource(pages / kPageTemplate);
    for (const fs::path& file : ListFiles(pages)) {
        const fs::path served = output / "server" / file.lexically_relative(source);
        if (file.extension() == ".page") {
            const Bytes text = ReadSource(file);
            const std::string html = PageFromSource(AsText(text), AsText(pageTemplate));
            WriteIfChanged(fs::path(served).replace_extension(".html"), AsBytes(html));
        } else if (file.filename() != kPageTemplate) {
            WriteIfChanged(served, ReadSource(file));
        }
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
