#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/World.h"

/// Hears how the game's own files fare when they are written, so that the player learns at once of a disk that is
/// full or cannot be written to, in the middle of play too.
class StorageWatch : public Singleton<StorageWatch> {
public:
    /// Raised by each failed write until the player has been told, and again once a file that could not be written
    /// has been written since.
    Event<const std::error_code&> Failed;
    /// Raised when a file of the game's own could not be read and was moved aside, with the name it now has.
    Event<const std::filesystem::path&> Damaged;

    /// Sets aside a file that could not be read, so that the next write does not cover it, and tells of it.
    void NoteDamaged(const std::filesystem::path& file);
    /// Where the damaged files of this run were set aside, for whoever comes to listen after they were found.
    const std::vector<std::filesystem::path>& SetAsideFiles() const { return m_setAside; }
    /// Whether the player has heard of them.
    bool toldOfSetAside = false;

    /// What a write of `file` came to; `WriteFileSafely` tells the watch of the thread's world.
    void Note(const std::filesystem::path& file, const std::error_code& result);
    /// The player has been told: later failures stay quiet until the disk has taken that file after all.
    void MarkTold() { m_told = true; }

    /// Whether the error means a disk with no room left for the game, rather than one that refuses it.
    static bool IsFull(const std::error_code& error);

private:
    bool m_told = false;
    /// The last that failed. A write elsewhere, maybe on another disk, says nothing of it.
    std::filesystem::path m_failedFile;
    std::vector<std::filesystem::path> m_setAside;
};
