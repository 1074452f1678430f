/*
 * Turns a lure's grade into sprite names and text keys, and a size into text in the player's unit.
 * The grade functions differ in their name tables and share Pick for the range check.
 */
#include "tackle/screens/LureLook.h"

#include <array>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "messages/Enums.h"
#include "refdata/tables/FishRows.h"

namespace LureLook {
namespace {

constexpr float kCentimetresPerInch = 2.54f;

/// One entry for each grade from NORMAL to LEGENDARY.
using ByGrade = std::array<std::string_view, 5>;

// Grades count from 1 and the array from 0: grade 1 takes the first name, 5 the last, and 0 or 6
// gives an empty view. The views point at string literals, so they outlive the temporary array.
std::string_view Pick(const ByGrade& names, int grade) {
    return grade >= 1 && grade <= static_cast<int>(names.size()) ? names[grade - 1] : std::string_view();
}

}  // namespace

bool IsMapLure(const CRefFish& fish) {
    return static_cast<EGrade>(fish.Grade) == EGrade::NORMAL &&
           static_cast<ELureType>(fish.LureType) == ELureType::IN_MAP_FISH;
}

std::string_view CellFrame(int grade) {
    return Pick({"FishLureFrame_Normal", "FishLureFrame_Uncommon", "FishLureFrame_Rare", "FishLureFrame_Epic",
                 "FishLureFrame_legendary"},
                grade);
}

std::string_view GaugeBar(int grade) {
    return Pick({"GaugeBar_Normal", "GaugeBar_Uncommon", "GaugeBar_Rare", "GaugeBar_Epic", "GaugeBar_Legangary"}, grade);
}

std::string_view GradeBack(int grade) {
    return Pick({"LevelBack_Normal", "LevelBack_Uncommon", "LevelBack_Rare", "LevelBack_Epic", "LevelBack_Legandary"},
                grade);
}

std::string_view GradeName(int grade) {
    return Pick({"Grade_Normal", "Grade_Uncommon", "Grade_Rare", "Grade_Epic", "Grade_Legendary"}, grade);
}

// Converts before formatting: 25.4 centimetres is formatted as 10 in inches. The unit follows
// directly, so a space between them must come from the format or the translated unit.
std::string SizeWithUnit(float centimetres, std::string_view format) {
    const bool isInch = UIManager::Instance().IsSizeMeasureInch();
    const float size = isInch ? centimetres / kCentimetresPerInch : centimetres;
    return Utility::SafeStringFormat(format, size) + Localize(isInch ? "Unit_Inch" : "Unit_Centimetre");
}

}  // namespace LureLook
