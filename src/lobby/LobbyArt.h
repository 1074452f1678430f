#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "engine/scene/Ref.h"
#include "refdata/tables/CellText.h"

class AnimationPlayer;
class Widget;
struct CRefPlace;

/// What the lobby's bars share.
namespace LobbyArt {

/// Plays the bar's cast animation, or poses it at its start; nothing without a clip.
void PlayStartAni(const Ref<AnimationPlayer>& ani, const std::string& clip, bool isStart);
/// Tints the widget with one of the current place's colours; `fallback` serves without a place.
void TintForPlace(Widget& widget, const CellText CRefPlace::*column, std::string_view fallback);
/// Calls `onChange` after each change of place, for as long as its owner lives; once, however often it is asked.
void FollowPlace(Callback<> onChange);

}  // namespace LobbyArt
