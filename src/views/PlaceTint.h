#pragma once

#include <string_view>

#include "engine/scene/Math.h"
#include "refdata/tables/CellText.h"

class Widget;
struct CRefPlace;

/// How screens take on the colours of the fishing place.
namespace PlaceTint {

/// Gives the widget the colour's red, green and blue and keeps its own opacity.
void Tint(Widget& widget, Color colour);
/// Tints the widget with one of the place's colours, written as hexadecimal digits; `fallback` serves without a place
/// and for a colour that does not parse.
void FromPlace(Widget& widget, const CRefPlace* place, const CellText CRefPlace::*column, std::string_view fallback);

}  // namespace PlaceTint
