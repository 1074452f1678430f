#pragma once

#include <optional>
#include <string>

#include "engine/scene/Math.h"
#include "messages/TackleMessages.h"

struct CRefEquipLevelUpGroup;

/// How every rod screen shows a rod: its level rows, the stat bars, and the texts and colours of its add-ons.
namespace RodLook {

/// The rows of a rod's level group that its stat panel reads; each is null when the group lacks it.
struct Levels {
    const CRefEquipLevelUpGroup* first = nullptr;
    const CRefEquipLevelUpGroup* last = nullptr;
    const CRefEquipLevelUpGroup* current = nullptr;
    const CRefEquipLevelUpGroup* next = nullptr;
    const CRefEquipLevelUpGroup* previous = nullptr;
    /// The first level above the rod's that opens an add-on; 0 when none does.
    int unlockLevel = 0;
};

/// The rows of the rod's group, around its level. All null without its rod row or its group.
Levels LevelsOf(const CPlayerEquipInfo& rod);
/// The average damage of a level, in whole numbers as the players have always read it.
int Damage(const CRefEquipLevelUpGroup& row);
/// The attack speed bonus of a level, in the hundredths that the table keeps.
int Speed(const CRefEquipLevelUpGroup& row);
/// How full a stat bar stands: 0.3 at the lowest level, 1 at the highest. A group whose levels do not differ in that
/// stat has a full bar.
float Bar(int value, int lowest, int highest);

/// "+12.5%" for the kinds kept in tenths, "+7%" for the others.
std::string ValueText(uint8_t kind, int32_t value);
/// The kinds in tenths of a percent.
bool IsInTenths(uint8_t kind);
/// The kinds that name what they act on: the rod's grade, or the fish it is fixed to.
bool IsTargeted(uint8_t kind);
/// Whether the row of this kind draws its separator line.
bool HasSeparator(uint8_t kind);
/// The icon of an add-on kind: each of the seven has its own; a kind beyond them has the plain plus.
const char* AddOnIcon(uint8_t kind);
/// The translated target of a targeted kind; none when its fish has no row.
std::optional<std::string> TargetText(uint8_t kind, const CPlayerEquipInfo& rod);
/// The colour of a grade in the targets of add-ons; none for a grade outside the five.
std::optional<Color> GradeColor(EGrade grade);
/// The hexadecimal of that colour, for labels that colour their text inline; empty outside the five grades.
std::string GradeHex(EGrade grade);

}  // namespace RodLook
