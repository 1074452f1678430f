#include "lobby/LobbyArt.h"

#include "core/util/UIUtility.h"
#include "engine/animation/AnimationPlayer.h"

namespace LobbyArt {

void PlayStartAni(const Ref<AnimationPlayer>& ani, const std::string& clip, bool isStart) {
    if (clip.empty()) return;
    if (isStart) {
        ani->Play(clip);
    } else {
        ani->Stop();
        UIUtility::InitAnimation(ani, clip, 0);
    }
}

}  // namespace LobbyArt
