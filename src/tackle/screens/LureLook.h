#pragma once

#include <string>
#include <string_view>

/// The pictures and words of a lure's grade and size on the lure screens. Names are empty for a grade that has none.
struct CRefFish;

namespace LureLook {

/// A map lure stands for the whole fish pool of its map: it shows the map's picture and sorts after every fish.
bool IsMapLure(const CRefFish& fish);

/// The frame of a list cell.
std::string_view CellFrame(int grade);
/// The fill of a stat or card gauge.
std::string_view GaugeBar(int grade);
/// The backing of the grade's name.
std::string_view GradeBack(int grade);
/// The term of the grade's name.
std::string_view GradeName(int grade);
/// A size in centimetres in the player's unit, formatted by `format` ("{0:F1}") and followed by the unit's name.
std::string SizeWithUnit(float centimetres, std::string_view format);

}  // namespace LureLook
