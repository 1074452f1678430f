#pragma once

#include <string>
#include <string_view>

/// The text of a cell. One that its row never had reads as empty, but can be told from a cell that was left empty.
class CellText : public std::string {
public:
    CellText() = default;
    CellText(std::string_view text) : std::string(text), m_isAbsent(false) {}
    CellText(const char* text) : CellText(std::string_view(text)) {}

    bool IsAbsent() const { return m_isAbsent; }
    /// Holds `text` from now on, as a cell that its row has.
    void Assign(std::string_view text) {
        assign(text);
        m_isAbsent = false;
    }

private:
    bool m_isAbsent = true;
};
