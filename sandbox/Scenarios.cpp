#include "sandbox/Scenarios.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace sandbox {

void Scenarios::Set(std::string_view list) {
    Names active;
    for (const std::string_view name : SplitWords(list)) {
        if (!m_known.contains(name)) {
            throw std::invalid_argument(
                fmt::format("unknown scenario \"{}\"; there are: {}", name, fmt::join(m_known, ", ")));
        }
        active.emplace(name);
    }
    m_active = std::move(active);
}

}  // namespace sandbox
