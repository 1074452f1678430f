#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace sandbox {

/// The named departures from an ordinary day that are in force. They may change while the sandbox runs.
class Scenarios {
public:
    /// Makes a name known. Whoever asks `Has` for a scenario declares it first.
    void Declare(std::string name) { m_known.insert(std::move(name)); }
    /// Makes a name known that puts the already known scenarios `parts` in force with it.
    void Declare(std::string name, std::initializer_list<std::string_view> parts);
    /// Puts exactly the scenarios of a list such as "veteran,gdpr" in force, with their parts. Throws on a name that
    /// is not known.
    void Set(std::string_view list);
    bool Has(std::string_view name) const { return m_active.contains(name); }

private:
    using Names = std::set<std::string, std::less<>>;

    Names m_known;
    Names m_active;
    std::map<std::string, Names, std::less<>> m_parts;
};

}  // namespace sandbox
