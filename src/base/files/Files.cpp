/*
 * Reads whole files and replaces files so that a failed write leaves the old content in place. A
 * write fills a `.partial` file beside the target, flushes it if asked and renames it over the
 * target. A `FileReplacementSeam` in the current world can stop this at three moments, and the
 * world's `StorageWatch` is told the result. The other functions set files aside, check names and
 * paths, and find the content folder.
 */
#include "base/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/files/StorageWatch.h"
#include "base/text/Text.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, ByteView content) {
    while (!content.empty()) {
        // One call may take only part: of 100 bytes it may write 60, and the next round offers the
        // other 40. An interrupted call is simply repeated.
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content = content.subspan(static_cast<size_t>(written));
    }
    return {};
}

template <class Content>
std::optional<Content> ReadAll(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    Content content(size, 0);
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here and gives no content, while an
    // empty file gives empty content.
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

/// Makes a finished rename last through a power cut: the folder's entry must reach the disk too.
std::error_code FlushFolder(const std::filesystem::path& path) {
    // A bare name such as `save.dat` has no parent, so the working folder is flushed.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    std::error_code error;
    if (fsync(handle) != 0) error = LastError();
    close(handle);
    return error;
}

bool Proceed(FileReplacementSeam* seam, const std::filesystem::path& path, FileReplacementSeam::Moment moment) {
    return !seam || seam->Proceed(path, moment);
}

std::error_code WriteAndRename(const std::filesystem::path& path, ByteView content, FileAccess access,
                               FileDurability durability) {
    using Moment = FileReplacementSeam::Moment;
    World* world = World::CurrentOrNone();
    FileReplacementSeam* seam = world ? world->Find<FileReplacementSeam>() : nullptr;
    // A stop by the seam returns no error, so the caller sees success. Stopped before the rename,
    // the `.partial` file stays behind.
    if (!Proceed(seam, path, Moment::Writing)) return {};

    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    // One fixed name, so that what a kill leaves behind is replaced by the next write and never piles up.
    const std::string temporary = path.string() + ".partial";
    // `O_EXCL` below refuses an existing name, so a leftover has to go first.
    unlink(temporary.c_str());
    // The rename gives the target this mode, whatever the old file had; the process's umask may
    // narrow it further.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return LastError();

    error = WriteAll(file, content);
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on incomplete data.
    if (!error && durability == FileDurability::Flushed && fsync(file) != 0) error = LastError();
    // The file is closed after a failure too, and the first error is the one kept.
    if (close(file) != 0 && !error) error = LastError();
    if (!error && !Proceed(seam, path, Moment::Renaming)) return {};
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    if (!Proceed(seam, path, Moment::Renamed)) return {};
    // An error from here comes after the rename, so the target already has the new content.
    return durability == FileDurability::Flushed ? FlushFolder(path) : std::error_code{};
}

}  // namespace

std::optional<Bytes> ReadFile(const std::filesystem::path& path) { return ReadAll<Bytes>(path); }

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) { return ReadAll<std::string>(path); }

std::error_code WriteFileSafely(const std::filesystem::path& path, ByteView content, FileAccess access,
                                FileDurability durability) {
    const std::error_code error = WriteAndRename(path, content, access, durability);
    // A tool writes with no world; a game's world hears of each result, so that a full disk is shown at once.
    if (World* world = World::CurrentOrNone()) world->Get<StorageWatch>().Note(path, error);
    return error;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    constexpr int kMostKept = 100;
    for (int number = 1; number <= kMostKept; ++number) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(number);
        // A hard link never replaces what is there, so two starts at once cannot set the same name twice.
        if (link(file.c_str(), aside.c_str()) == 0) {
            unlink(file.c_str());
            return aside;
        }
        // Only a taken name leads to the next number: with 1 and 2 in use the file becomes
        // `.damaged-3`. Other failures, such as a missing file, give an empty path.
        if (errno != EEXIST) return {};
    }
    return {};
}

bool IsPlainFileName(std::string_view name) {
    return name != "." && name.find_first_of("/\\") == std::string_view::npos && StaysInsideFolder(name);
}

bool StaysInsideFolder(std::string_view path) {
    const std::string slashed = ReplaceAll(path, "\\", "/");
    if (slashed.empty() || slashed.front() == '/' || slashed.find('\0') != std::string::npos) return false;
    const auto segments = Split(slashed, "/");
    // Whole segments are compared, so `a/..b` passes and `a\..\b` does not.
    return std::find(segments.begin(), segments.end(), "..") == segments.end();
}

std::filesystem::path ContentFolder() {
    // A program at `/opt/game/bin/run` gets `/opt/game/content`. This throws if the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}
