/*
 * Turns a rod's record and the reference tables into what the rod screens print: level rows, stat
 * numbers, bar lengths, add-on texts and grade colours. LevelsOf picks the rows around the rod's
 * level, Damage and Speed each read one such row, and Bar scales a stat between two bounds. The
 * add-on functions branch on the kind number alone, apart from TargetText, which also needs the
 * rod. Nothing is kept between calls; missing rows come back as null, empty or none.
 */
#include "views/rods/RodLook.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"

namespace RodLook {
namespace {

constexpr uint8_t kGradeAddOn = 1, kFishAddOn = 3, kSizeAddOn = 5, kPlainLineAddOn = 7;
constexpr float kLowestBar = 0.3f;
constexpr float kTenths = 10;

struct GradeTint {
    EGrade grade;
    int rgb;
};
constexpr std::array kGradeTints{GradeTint{EGrade::NORMAL, 0xA28675}, GradeTint{EGrade::UNCOMMON, 0x13AA3D},
                                 GradeTint{EGrade::RARE, 0x0B9EDE}, GradeTint{EGrade::EPIC, 0xB23BF4},
                                 GradeTint{EGrade::LEGENDARY, 0xEC620D}};

// Null for a grade that the table lacks; GradeColor and GradeHex both pass that on as their own
// empty result.
const GradeTint* TintOf(EGrade grade) {
    const auto found = std::find_if(kGradeTints.begin(), kGradeTints.end(),
                                    [grade](const GradeTint& tint) { return tint.grade == grade; });
    return found == kGradeTints.end() ? nullptr : &*found;
}

}  // namespace

Levels LevelsOf(const CPlayerEquipInfo& rod) {
    Levels levels;
    const CReferenceManager& tables = CReferenceManager::Instance();
    const CRefEquip* row = tables.FindRefEquip(rod.RefID);
    if (!row) return levels;
    const RowList<CRefEquipLevelUpGroup>* group = tables.FindRefEquipLevelUpGroup(row->EuipLevelUpGroupID);
    if (!group || group->empty()) return levels;
    RowList<CRefEquipLevelUpGroup> rows = *group;
    // Sorts a copy, so the table keeps its order. The sort must be stable: rows of equal level
    // stay in table order, which decides the row that counts below.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Level < b->Level; });
    levels.first = rows.front();
    levels.last = rows.back();
    for (const CRefEquipLevelUpGroup* level : rows) {
        // Where levels repeat, the later row counts.
        if (level->Level == rod.Level) levels.current = level;
        if (level->Level == rod.Level + 1) levels.next = level;
        if (level->Level + 1 == rod.Level) levels.previous = level;
        // The rows ascend, so the first hit is the nearest unlock, and the test for 0 keeps later
        // ones from replacing it.
        if (level->Level > rod.Level && level->AddOnID != 0 && levels.unlockLevel == 0) {
            levels.unlockLevel = level->Level;
        }
    }
    return levels;
}

// Whole-number division drops the half: 10 and 13 give 11.
int Damage(const CRefEquipLevelUpGroup& row) { return (row.DamageMin + row.DamageMax) / 2; }

int Speed(const CRefEquipLevelUpGroup& row) { return row.AtackSpeedBonus; }

float Bar(int value, int lowest, int highest) {
    if (highest == lowest) return 1;
    // With bounds 100 and 300, a value of 200 gives 0.3 + 0.5 * 0.7 = 0.65. Values outside the
    // bounds are not clamped.
    return kLowestBar + static_cast<float>(value - lowest) / static_cast<float>(highest - lowest) * (1 - kLowestBar);
}

bool IsInTenths(uint8_t kind) { return kind == kGradeAddOn || kind == kFishAddOn || kind == kSizeAddOn; }

bool IsTargeted(uint8_t kind) { return kind == kGradeAddOn || kind == kFishAddOn; }

bool HasSeparator(uint8_t kind) { return kind != kPlainLineAddOn; }

std::string ValueText(uint8_t kind, int32_t value) {
    if (IsInTenths(kind)) return fmt::format("+{:.1f}%", static_cast<float>(value) / kTenths);
    return fmt::format("+{}%", value);
}

const char* AddOnIcon(uint8_t kind) {
    // Damage, reel speed, hit rate, coins, fish size, stamina and experience.
    constexpr std::array<const char*, 7> kIcons{"Icon_Bolt",  "Icon_Reel",  "Icon_Target",    "Icon_Coins",
                                                "Icon_Ruler", "Icon_Heart", "Icon_Experience"};
    // Kinds count from 1 and the array from 0, so kind 0 must be turned away before the
    // subtraction.
    return kind >= 1 && kind <= kIcons.size() ? kIcons[kind - 1] : "Icon_Plus";
}

// Ask IsTargeted first: every kind but the grade one is looked up as a fish.
std::optional<std::string> TargetText(uint8_t kind, const CPlayerEquipInfo& rod) {
    if (kind == kGradeAddOn) return UIUtility::GetFishGradeName(rod.Grade);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(rod.FishID);
    if (!fish) return std::nullopt;
    return Localize(fish->Name);
}

std::optional<Color> GradeColor(EGrade grade) {
    const GradeTint* tint = TintOf(grade);
    if (!tint) return std::nullopt;
    return Color::FromHex(tint->rgb);
}

std::string GradeHex(EGrade grade) {
    const GradeTint* tint = TintOf(grade);
    // Padded to six digits, since 0x0B9EDE would otherwise lose its leading zero.
    return tint ? fmt::format("{:06X}", tint->rgb) : std::string();
}

}  // namespace RodLook
