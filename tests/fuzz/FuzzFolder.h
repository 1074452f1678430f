#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Bytes.h"
#include "base/files/Files.h"

/// A folder of the fuzzer's own for the files that it hands to a reader, made once a run.
inline const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    return folder;
}

/// Lays the input down as the named file of the folder, replacing what a reader may have set aside.
inline std::filesystem::path FileOf(const std::string& name, ByteView input) {
    const std::filesystem::path file = FuzzFolder() / name;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder())) std::filesystem::remove(entry.path());
    if (WriteFileSafely(file, input)) std::abort();
    return file;
}
