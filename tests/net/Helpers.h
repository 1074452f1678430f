#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "base/Bytes.h"

/// Blanks between the pairs are skipped.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

/// The text of what `action` throws; empty when it does not.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

struct ScratchFolder {
    ScratchFolder() {
        std::string name = testing::TempDir() + "net-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        path = name;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};
