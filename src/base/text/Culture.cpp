/*
 * Asks ICU for the decimal and grouping separators of a locale, and falls back to the invariant
 * culture when ICU reports a failure.
 */
#include "base/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace {

Culture CultureOf(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // We always write Latin digits, so take the separators that go with them.
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    // ICU calls do nothing once the status holds a failure, so one check covers both calls above.
    if (U_FAILURE(status)) return {};
    // toUTF8String appends, so the default "." and "," must be emptied first.
    Culture culture{"", ""};
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(culture.decimalSeparator);
    symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(culture.groupSeparator);
    return culture;
}

}  // namespace

Culture Culture::Named(std::string_view tag) { return CultureOf(icu::Locale(std::string(tag).c_str())); }

const Culture& Culture::Device() {
    // Read once, on the first call; a later change of locale is not seen.
    static const Culture device = CultureOf(icu::Locale::getDefault());
    return device;
}
