#pragma once

#include <filesystem>

#include "engine/content/FileSource.h"

/// The files inside one folder. A name that would lead out of it is a missing file.
class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::optional<Bytes> Read(std::string_view name) const override;
    std::vector<std::string> List() const override;

private:
    std::filesystem::path m_folder;
};
