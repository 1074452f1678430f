#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class AnimationPlayer;
class Widget;

/// The place tints and the cast animation that the lobby's widgets share.
namespace LobbyArt {

/// Gives the widget the colour's red, green and blue and keeps its own opacity.
void Tint(Widget& widget, Color colour);
/// Plays the bar's cast animation, or poses it at its start; nothing without a clip.
void PlayStartAni(const Ref<AnimationPlayer>& ani, const std::string& clip, bool isStart);

}  // namespace LobbyArt
