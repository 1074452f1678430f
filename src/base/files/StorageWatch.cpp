#include "base/files/StorageWatch.h"

#include <cerrno>

void StorageWatch::Note(const std::filesystem::path& file, const std::error_code& result) {
    if (!result) {
        if (file == m_failedFile) m_told = false;
        return;
    }
    m_failedFile = file;
    if (!m_told) Failed(result);
}

bool StorageWatch::IsFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT;
}
