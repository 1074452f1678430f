#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace packer {

/// A fault in the content, worded as compilers word theirs: "file:line: message".
struct PackError : std::runtime_error {
    PackError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": " + message) {}
    PackError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace packer
