/*
 * Builds the text key and sprite names for a fish grade by adding the grade's English name to a
 * fixed prefix.
 */
#include "fishing/screens/FishGrades.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kGradeNames{"Normal", "Uncommon", "Rare", "Epic", "Legendary"};

// Out-of-range grades take the nearest name: 0 gives "Normal" and 9 gives "Legendary".
std::string_view GradeName(int grade) { return kGradeNames[std::clamp(grade, 1, 5) - 1]; }

}  // namespace

namespace FishGrades {

std::string NameTerm(int grade) { return "FishGrade_" + std::string(GradeName(grade)); }

std::string FrameSprite(int grade) { return "FrameGrade_" + std::string(GradeName(grade)); }

std::string BackSprite(int grade) {
    // The legendary backing's art is filed under its older spelling.
    return grade >= 5 ? "LevelBack_Legandary" : "LevelBack_" + std::string(GradeName(grade));
}

}  // namespace FishGrades
