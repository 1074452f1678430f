#pragma once

#include "core/localisation/Localization.h"

/// Shortcuts to the texts of the current language.
struct LocalizationExtensions {
    /// Empty for a term without a text.
    static std::string Localize(std::string_view term) { return ::Localize(term); }
    /// Empty when the term has no text or its text does not fit the values.
    template <class... Args>
    static std::string LocalizeFormat(std::string_view term, const Args&... args) {
        return ::LocalizeFormat(term, args...);
    }
};
