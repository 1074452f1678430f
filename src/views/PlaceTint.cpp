/*
 * Recolours widgets from a place's table row or a fallback, leaving their opacity alone.
 */
#include "views/PlaceTint.h"

#include <optional>

#include "engine/ui/Widget.h"
#include "refdata/tables/FishRows.h"

namespace PlaceTint {

void Tint(Widget& widget, Color colour) {
    colour.a = widget.GetColor().a;
    widget.SetColor(colour);
}

void FromPlace(Widget& widget, const CRefPlace* place, const CellText CRefPlace::*column, std::string_view fallback) {
    // The column holds bare digits, so the leading # is added here; the fallback is parsed as
    // given.
    std::optional<Color> colour = place ? Color::Parse("#" + place->*column) : std::nullopt;
    if (!colour) colour = Color::Parse(fallback);
    if (colour) Tint(widget, *colour);
}

}  // namespace PlaceTint
