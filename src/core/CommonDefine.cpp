/*
 * Turns numbers, ids and flag names into display texts and resource paths. A number is scaled by
 * the first abbreviation it reaches, and the localised term then supplies the wording.
 */
#include "core/CommonDefine.h"

#include <cmath>

#include "base/text/Format.h"
#include "base/text/Text.h"
#include "core/localisation/Localization.h"

namespace {

/// Where each abbreviation begins, what it divides by, and its terms without and with a decimal.
struct Abbreviation {
    double from;
    double divisor;
    std::string_view term;
    std::string_view termBelowDecimalPoint;
};

// Largest first, because the first match wins. Thousands start at 10,000, and their two equal
// terms mean that they never keep a decimal.
constexpr Abbreviation kAbbreviations[] = {
    {1e9, 1e9, "NumberB", "NumberB_BelowDecimalPoint"},
    {1e6, 1e6, "NumberM", "NumberM_BelowDecimalPoint"},
    {1e4, 1e3, "NumberK", "NumberK"},
};

}  // namespace

std::string CommonDefine::FlagPath(std::string_view flag) { return "Flag/" + ToLower(Trim(flag)); }

std::string CommonDefine::PIDToUID(int64_t pid) {
    constexpr int64_t kOffset = 9999;
    // Padded to nine digits: pid 1 becomes 000010000.
    return Format("{0:000000000}", pid + kOffset);
}

std::string CommonDefine::NumberToString(int64_t number) {
    return NumberToString(static_cast<double>(number), false, false);
}

std::string CommonDefine::NumberToString(double number, bool floorUnderPoint, bool bBelowDecimalPoint) {
    for (const Abbreviation& step : kAbbreviations) {
        // The absolute value lets negative numbers be shortened too.
        if (std::abs(number) < step.from) continue;
        const bool keepsDecimal = bBelowDecimalPoint && step.term != step.termBelowDecimalPoint;
        const double scale = keepsDecimal ? 10 : 1;
        double value = number / step.divisor;
        // With a scale of 10, 3,480,000 goes from 3.48 to 34.8, 34 and then 3.4.
        if (floorUnderPoint) value = std::floor(value * scale) / scale;
        return LocalizeFormat(keepsDecimal ? step.termBelowDecimalPoint : step.term, value);
    }
    return LocalizeFormat("Number", floorUnderPoint ? std::floor(number) : number);
}
