/*
 * Keeps one term table and one selected language, from which translations are read. Construction,
 * SetCurrentLanguage and Import all go through Select, which accepts only languages of the present
 * table and renews the culture when the language changes.
 */
#include "core/localisation/Localization.h"

#include <unicode/locid.h>

#include "engine/content/AssetLibrary.h"
#include "engine/device/Device.h"

namespace {

/// "Korean" for "ko-KR": tables name their languages in English.
std::string LanguageName(const std::string& tag) {
    icu::UnicodeString name;
    std::string text;
    return icu::Locale(tag.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

Culture CultureOf(std::string_view language) {
    // The list of codes ends with a null pointer. "Korean" is found at "ko"; a name that matches
    // no code gets the device's culture.
    for (const char* const* tag = icu::Locale::getISOLanguages(); *tag; ++tag) {
        if (LanguageName(*tag) == language) return Culture::Named(*tag);
    }
    return Culture::Device();
}

}  // namespace

Localization::Localization() {
    if (const auto file = Resources().Files().Read(kBuiltInFile)) m_table = TermTable::FromCsv(AsText(*file));
    const Device* device = World::Current().Find<Device>();
    if (!device || !Select(LanguageName(device->Locale()))) Select(kDefaultLanguage);
}

std::string Localization::GetTranslation(std::string_view term) const {
    const std::string_view text = m_table.Find(term, m_language);
    // Returned as a copy, since the view points into m_table, which Import replaces.
    return std::string(text.empty() ? m_table.Find(term, kDefaultLanguage) : text);
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (language != m_language && Select(language)) Changed();
}

void Localization::Import(TermTable table) {
    if (table.languages.empty()) return;
    m_table = std::move(table);
    // Select searches m_table, so the new table has to be in place first. The first column is the
    // last resort, and it exists because a table without languages was turned away above.
    if (!Select(m_language) && !Select(kDefaultLanguage)) Select(Languages().front());
    Changed();
}

bool Localization::Select(std::string_view language) {
    if (std::find(Languages().begin(), Languages().end(), language) == Languages().end()) return false;
    if (language != m_language) {
        m_language = language;
        m_culture = CultureOf(language);
    }
    return true;
}
