/*
 * Serves files out of a map in memory: Read turns the text under a name into bytes, or gives
 * nullopt for an unknown name, and List returns the names in the map's sorted order.
 */
#pragma once

#include <map>

#include "engine/content/FileSource.h"

/// Files that a test writes out in its own text.
struct MemorySource final : FileSource {
    std::optional<Bytes> Read(std::string_view name) const override {
        const auto found = files.find(std::string(name));
        return found == files.end() ? std::nullopt : std::optional(ToBytes(found->second));
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> names;
        for (const auto& file : files) names.push_back(file.first);
        return names;
    }

    std::map<std::string, std::string> files;
};
