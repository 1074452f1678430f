#pragma once

#include <filesystem>
#include <string>

/// Fills the disk of a folder with a file of junk, as the player's other apps would, and frees it again.
///
/// Meant for a small file system of its own: it gives up on one that takes more than it will write.
class DiskFiller {
public:
    explicit DiskFiller(std::filesystem::path folder);
    /// Frees what it took.
    ~DiskFiller();
    DiskFiller(const DiskFiller&) = delete;
    DiskFiller& operator=(const DiskFiller&) = delete;

    /// Writes until the disk takes no more byte. Empty when it is full, else why it could not be filled.
    std::string Fill();
    void Free();

private:
    std::filesystem::path m_filler;
};
