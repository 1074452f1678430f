#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

/// Named files to load assets from: a folder or a bundle. Names are relative paths with "/".
class FileSource {
public:
    virtual ~FileSource() = default;

    virtual std::optional<Bytes> Read(std::string_view name) const = 0;
    /// Every file's name, sorted.
    virtual std::vector<std::string> List() const = 0;
};
