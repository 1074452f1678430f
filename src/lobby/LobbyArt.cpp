/*
 * Runs the cast animation clips of the lobby's bars and ties their tints to the place that the
 * controller holds.
 */
#include "lobby/LobbyArt.h"

#include "core/util/UIUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "fishing/GameController.h"
#include "views/PlaceTint.h"

namespace LobbyArt {

void PlayStartAni(const Ref<AnimationPlayer>& ani, const std::string& clip, bool isStart) {
    if (clip.empty()) return;
    if (isStart) {
        ani->Play(clip);
    } else {
        // Stop comes first, so that a clip still running can't move the bar off the starting pose.
        ani->Stop();
        UIUtility::InitAnimation(ani, clip, 0);
    }
}

void TintForPlace(Widget& widget, const CellText CRefPlace::*column, std::string_view fallback) {
    PlaceTint::FromPlace(widget, GameController::Instance().PlaceInfo(), column, fallback);
}

void FollowPlace(Callback<> onChange) { GameController::Instance().SetPlaceEvent.Add(std::move(onChange)); }

}  // namespace LobbyArt
