#pragma once

#include <optional>

#include "engine/scene/Math.h"
#include "messages/Enums.h"

class Widget;

/// The fishing page's grade marks and the place tints that the lobby's widgets share.
namespace LobbyArt {

/// The tint of a fish grade's mark, or nothing for a grade outside 1 to 5.
std::optional<Color> FishGradeColor(int grade);
/// Gives the widget the colour's red, green and blue and keeps its own opacity.
void Tint(Widget& widget, Color colour);

}  // namespace LobbyArt
