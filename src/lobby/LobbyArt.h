#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "messages/Enums.h"

class Widget;

/// The grade looks and the place tints that the lobby's widgets share.
namespace LobbyArt {

/// The level backing of a grade, or empty for a grade outside NORMAL to LEGENDARY.
std::string LevelBackName(EGrade grade);
/// The card gauge of a grade, or empty.
std::string GaugeBarName(int grade);
/// The tint of a fish grade's mark, or nothing for a grade outside 1 to 5.
std::optional<Color> FishGradeColor(int grade);
/// Gives the widget the colour's red, green and blue and keeps its own opacity.
void Tint(Widget& widget, Color colour);

}  // namespace LobbyArt
