#include "tools/playtest/DiskFiller.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace {

/// More than a small file system for tests, and little enough to take back at once from a real disk.
constexpr size_t kMostBytes = size_t{256} << 20;
/// Large writes first, then ever smaller ones, down to single bytes, so that no free byte is left.
constexpr size_t kLargestWrite = size_t{1} << 20;

bool IsFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace

DiskFiller::DiskFiller(std::filesystem::path folder) : m_filler(std::move(folder) / "disk-filler") {}

DiskFiller::~DiskFiller() { Free(); }

std::string DiskFiller::Fill() {
    const int file = open(m_filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return fmt::format("{} cannot be made: {}", m_filler.string(), std::strerror(errno));
    const std::vector<char> junk(kLargestWrite, 'x');
    size_t total = 0;
    std::string trouble;
    for (size_t size = kLargestWrite; size > 0 && trouble.empty();) {
        const ssize_t written = write(file, junk.data(), size);
        if (written > 0) {
            total += static_cast<size_t>(written);
        } else if (written < 0 && IsFull(errno)) {
            size /= 2;
        } else if (written < 0 && errno != EINTR) {
            trouble = fmt::format("{} cannot be written: {}", m_filler.string(), std::strerror(errno));
        }
        if (total > kMostBytes) {
            trouble =
                fmt::format("the disk of {} takes more than {} MiB", m_filler.parent_path().string(), kMostBytes >> 20);
        }
    }
    close(file);
    if (!trouble.empty()) Free();
    return trouble;
}

void DiskFiller::Free() {
    std::error_code ignored;
    std::filesystem::remove(m_filler, ignored);
}
