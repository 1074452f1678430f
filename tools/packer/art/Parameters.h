#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace packer {

/// One element of a parameter file. A value that is missing or unreadable throws, naming file and line.
class Parameters {
public:
    /// The elements below the file's root.
    static std::vector<Parameters> Read(const std::filesystem::path& file);

    bool Has(const std::string& name) const { return m_values.contains(name); }
    const std::string& Text(const std::string& name) const;
    /// Numbers apart by blanks, at least `atLeast` of them.
    std::vector<float> Numbers(const std::string& name, size_t atLeast = 1) const;
    float Number(const std::string& name) const { return Numbers(name)[0]; }
    float Number(const std::string& name, float fallback) const { return Has(name) ? Number(name) : fallback; }
    /// The colour at `index` of a list such as "#0E2A47 #17A2B8", as displayed.
    Vec3 Colour(const std::string& name, size_t index = 0) const;
    /// Follows from the element's id, so that adding an element changes no other.
    uint64_t Seed() const;

    [[noreturn]] void Reject(const std::string& name) const;

private:
    std::string m_origin;
    std::map<std::string, std::string> m_values;
};

}  // namespace packer
