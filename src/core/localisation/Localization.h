#pragma once

#include "base/World.h"
#include "core/localisation/TermTable.h"
#include "core/util/Utility.h"

/// The texts of the game, in the player's language. It starts with the terms that are built in.
class Localization : public Singleton<Localization> {
public:
    static constexpr std::string_view kBuiltInFile = "Terms.csv";
    static constexpr std::string_view kDefaultLanguage = "English";

    Localization();

    /// Empty for a term without a text. A text that a translation lacks comes in the default language.
    std::string GetTranslation(std::string_view term) const;

    const std::vector<std::string>& Languages() const { return m_table.languages; }
    const std::string& CurrentLanguage() const { return m_language; }
    /// A language that the table lacks is ignored.
    void SetCurrentLanguage(std::string_view language);
    const Culture& CurrentCulture() const { return m_culture; }

    /// Replaces all terms and languages, unless the new table has no language.
    void Import(TermTable table);

    /// The language or the texts have changed.
    Event<> Changed;

private:
    bool Select(std::string_view language);

    TermTable m_table;
    std::string m_language;
    Culture m_culture = Culture::Device();
};

inline std::string Localize(std::string_view term) { return Localization::Instance().GetTranslation(term); }

/// Empty when the term has no text or its text does not fit the values.
template <class... Args>
std::string LocalizeFormat(std::string_view term, const Args&... args) {
    return Utility::SafeStringFormat(Localize(term), args...);
}
