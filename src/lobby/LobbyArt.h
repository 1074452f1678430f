#pragma once

#include <string>

#include "engine/scene/Ref.h"

class AnimationPlayer;

/// What the lobby's bars share.
namespace LobbyArt {

/// Plays the bar's cast animation, or poses it at its start; nothing without a clip.
void PlayStartAni(const Ref<AnimationPlayer>& ani, const std::string& clip, bool isStart);

}  // namespace LobbyArt
