/*
 * Merges the term sources into one table that is written twice: as a plain file for the game's
 * resources and as a zip for the server. PackTerms passes one key set and one text through
 * AppendTerms for all files, so a key must be unique across them. It returns the keys for
 * CheckTermReferences and the zip's name for the manifest.
 */
#include "tools/packer/TermStep.h"

#include <fmt/format.h>

#include "net/files/Zip.h"
#include "tools/packer/CsvFile.h"
#include "tools/packer/PackError.h"
#include "tools/packer/PackFiles.h"

namespace packer {

namespace {

constexpr const char* kTermsFile = "Terms.csv";
constexpr std::string_view kSourceHeader = "Key,English,Korean";
constexpr std::string_view kPackedHeader = "Key,Type,Desc,English,Korean\n";

void AppendTerms(const CsvFile& file, std::set<std::string>& keys, std::string& table) {
    if (fmt::to_string(fmt::join(file.header, ",")) != kSourceHeader) {
        throw PackError(file.path, 1, fmt::format("the header must be {}", kSourceHeader));
    }
    for (const auto& [line, cells] : file.rows) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].empty()) throw PackError(file.path, line, file.header[i] + " is missing");
        }
        if (!keys.insert(cells.front()).second) throw PackError(file.path, line, "duplicate term " + cells.front());

        // The packed row has a fixed Type and an empty Desc: a source row Ok,Yes,Ne becomes
        // "Ok",Text,,"Yes","Ne". The loop adds a comma before each text, which closes the empty
        // Desc.
        table += CsvFile::Quote(cells.front()) + ",Text,";
        for (size_t i = 1; i < cells.size(); ++i) table += ',' + CsvFile::Quote(cells[i]);
        table += '\n';
    }
}

}  // namespace

TermOutput PackTerms(const std::filesystem::path& source, const std::filesystem::path& output) {
    TermOutput terms;
    std::string table(kPackedHeader);
    for (const auto& path : ListFiles(source / "terms", ".csv")) AppendTerms(CsvFile::Read(path), terms.keys, table);
    WriteIfChanged(output / "resources" / kTermsFile, AsBytes(table));

    // The version comes from the table's text and not from the zip's bytes.
    terms.fileName = fmt::format("Terms_{}.zip", ContentVersion(AsBytes(table)));
    const ZipEntry entries[] = {{kTermsFile, ToBytes(table)}};
    const auto zip = output / "server" / terms.fileName;
    WriteIfChanged(zip, WriteZip(entries));
    RemoveOtherVersions(zip);
    return terms;
}

}  // namespace packer
