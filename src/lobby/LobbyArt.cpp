#include "lobby/LobbyArt.h"

#include <array>

#include "engine/ui/Widget.h"

namespace LobbyArt {
namespace {

constexpr int kLowestGrade = 1;
constexpr int kHighestGrade = 5;

bool IsFishGrade(int grade) { return grade >= kLowestGrade && grade <= kHighestGrade; }

}  // namespace

std::optional<Color> FishGradeColor(int grade) {
    static constexpr std::array<Color, 5> kColours = {Color::FromBytes(133, 131, 131), Color::FromBytes(21, 172, 64),
                                                      Color::FromBytes(2, 165, 241), Color::FromBytes(178, 27, 255),
                                                      Color::FromBytes(228, 24, 24)};
    if (!IsFishGrade(grade)) return std::nullopt;
    return kColours[grade - kLowestGrade];
}

void Tint(Widget& widget, Color colour) {
    colour.a = widget.GetColor().a;
    widget.SetColor(colour);
}

}  // namespace LobbyArt
