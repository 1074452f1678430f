/*
 * Turns the results of writes into Failed events, which stay quiet once the player has been told,
 * and moves damaged files aside while keeping a list of their new paths.
 */
#include "base/files/StorageWatch.h"

#include <cerrno>

#include "base/Log.h"
#include "base/files/Files.h"

void StorageWatch::Note(const std::filesystem::path& file, const std::error_code& result) {
    if (!result) {
        if (file == m_failedFile) m_told = false;
        return;
    }
    m_failedFile = file;
    if (!m_told) Failed(result);
}

bool StorageWatch::IsFull(const std::error_code& error) {
    // EDQUOT is compared by its raw value because std::errc has no name for an exceeded quota.
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT;
}

void StorageWatch::NoteDamaged(const std::filesystem::path& file) {
    const std::filesystem::path aside = SetAside(file);
    if (aside.empty()) {
        Log::Error("{} is damaged and could not be moved aside", file.string());
        return;
    }
    Log::Warning("{} is damaged; it is kept as {}", file.string(), aside.string());
    // Listed before the event is raised, so that a listener already finds it in SetAsideFiles.
    m_setAside.push_back(aside);
    Damaged(aside);
}
