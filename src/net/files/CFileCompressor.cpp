/*
 * Unpacks password-protected archives into maps or onto the disk, and packs files of a folder into
 * a new one. The extracting methods share `ForEachFile`, which walks the entries through
 * `ReadZip`, and differ in the callback that stores an entry. A callback that returns false ends
 * the walk, and an exception during it becomes false as well.
 */
#include "net/files/CFileCompressor.h"

#include "base/files/Files.h"
#include "net/TextEncoding.h"
#include "net/files/Zip.h"

namespace fs = std::filesystem;

namespace {

/// Calls `take` for every file of the archive; false when one is refused or the archive cannot be read.
bool ForEachFile(ByteView archive, const std::string& password, const std::function<bool(ZipEntry&)>& take) {
    try {
        bool taken = true;
        // `ReadZip` returns nothing, so `taken` carries the last answer out of the lambda. A
        // folder entry counts as taken without reaching `take`, and an archive without entries
        // gives true.
        ReadZip(archive, password, [&](ZipEntry entry) { return taken = entry.name.ends_with('/') || take(entry); });
        return taken;
    } catch (const std::exception&) {
        return false;
    }
}

/// The key of an entry among the data: its name without folder or extension.
std::string DataKey(const ZipEntry& entry) { return fs::path(entry.name).stem().string(); }

bool Extract(const fs::path& archiveFile, const std::string& password, const fs::path& folder, bool asText) {
    const auto archive = ReadFile(archiveFile);
    const auto write = [&](ZipEntry& entry) {
        // The name is checked before the join, because `folder / name` drops `folder` when the
        // name is an absolute path. `WriteFileSafely` gives a true value on failure, hence the
        // negation.
        return StaysInsideFolder(entry.name) &&
               !WriteFileSafely(folder / entry.name, asText ? ToBytes(DecodeMarkedText(entry.content)) : entry.content);
    };
    std::error_code error;
    // The archive goes only after each entry is written. Files written before a failure stay, and
    // an archive that cannot be removed also gives false.
    return archive && ForEachFile(*archive, password, write) && fs::remove(archiveFile, error);
}

bool IsServerBuildFile(const fs::path& file) {
    const fs::path extension = file.extension();
    return extension == ".dll" || extension == ".exe" || extension == ".pdb" || extension == ".dat";
}

DateTime LastWriteTime(const fs::path& file) {
    // The file clock may count from another epoch, so the time is converted to the system clock,
    // which counts from 1970.
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    return DateTime::UnixEpoch().AddSeconds(std::chrono::duration<double>(time.time_since_epoch()).count());
}

}  // namespace

bool CFileCompressor::ExtractToDataStrings(ByteView archive, Texts& texts) const {
    texts.clear();
    return ForEachFile(archive, m_password, [&texts](const ZipEntry& entry) {
        // `second` is false for a key that is already there, which ends the walk.
        return texts.try_emplace(DataKey(entry), DecodeMarkedText(entry.content)).second;
    });
}

bool CFileCompressor::ExtractToDataBytes(ByteView archive, Contents& contents) const {
    contents.clear();
    return ForEachFile(archive, m_password, [&contents](ZipEntry& entry) {
        return contents.try_emplace(DataKey(entry), std::move(entry.content)).second;
    });
}

bool CFileCompressor::ExtractToDataStrings(const fs::path& archiveFile, Texts& texts) const {
    // An unreadable file becomes empty input, which `ReadZip` refuses, so the result is false and
    // `texts` is left empty.
    return ExtractToDataStrings(ReadFile(archiveFile).value_or(Bytes{}), texts);
}

bool CFileCompressor::ExtractToTextFiles(const fs::path& archiveFile, const fs::path& folder) const {
    return Extract(archiveFile, m_password, folder, true);
}

bool CFileCompressor::ExtractToFiles(const fs::path& archiveFile, const fs::path& folder) const {
    return Extract(archiveFile, m_password, folder, false);
}

bool CFileCompressor::CompressFiles(const fs::path& folder, const fs::path& archiveFile) const {
    try {
        // The set sorts the paths, so the archive's order does not depend on how the system lists
        // the folder.
        const std::set<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
        std::vector<ZipEntry> entries;
        for (const fs::path& file : files) {
            const bool wanted = file.extension() == ".ref" || file.extension() == ".sch" || IsServerBuildFile(file);
            if (!wanted || !fs::is_regular_file(file)) continue;
            // `value()` throws for a file that cannot be read, so the method fails before it
            // writes an archive.
            entries.push_back({file.filename().string(), ReadFile(file).value(), LastWriteTime(file)});
        }
        return !WriteFileSafely(archiveFile, WriteZip(entries, m_password));
    } catch (const std::exception&) {
        return false;
    }
}
