/*
 * Keeps the known names, the parts of each and the set in force. Parts are flattened when a name
 * is declared, so Set needs a single lookup per name.
 */
#include "sandbox/Scenarios.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace sandbox {

// Parts must be declared first. If b was declared with c, declaring a with b stores both b and c
// for a.
void Scenarios::Declare(std::string name, std::initializer_list<std::string_view> parts) {
    Names own;
    for (const std::string_view part : parts) {
        if (!m_known.contains(part)) throw std::invalid_argument(fmt::format("unknown scenario \"{}\"", part));
        own.emplace(part);
        // A part brings what it brings itself, so that a scenario names only its nearest parts.
        if (const auto nested = m_parts.find(part); nested != m_parts.end())
            own.insert(nested->second.begin(), nested->second.end());
    }
    m_parts[name] = std::move(own);
    m_known.insert(std::move(name));
}

void Scenarios::Set(std::string_view list) {
    Names active;
    for (const std::string_view name : SplitWords(list)) {
        if (!m_known.contains(name)) {
            throw std::invalid_argument(
                fmt::format("unknown scenario \"{}\"; there are: {}", name, fmt::join(m_known, ", ")));
        }
        active.emplace(name);
        if (const auto parts = m_parts.find(name); parts != m_parts.end())
            active.insert(parts->second.begin(), parts->second.end());
    }
    // Replaced only once the whole list has passed, so an unknown name leaves the former scenarios
    // in force.
    m_active = std::move(active);
}

}  // namespace sandbox
