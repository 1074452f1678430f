#pragma once

#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"

class AnimationPlayer;
class Grid;
class Label;
class TextureWidget;
struct CBattleHookFishInfo;

/// The opponent's catch as it happens: the fish, its point against the player's best for it and the boosters it was
/// caught with, brought in and out by two clips with a hold between.
class UITakeFish final : public Component {
public:
    static constexpr int kBoosterSlots = 6;
    static constexpr const char* strAniIngameBattleTakeFishIntro = "IngameBattleTakeFishIntro";
    static constexpr const char* strAniIngameBattleTakeFishOutro = "IngameBattleTakeFishOutro";

    void Bind(Binder& bind) override;

    void SetInfo(const CBattleHookFishInfo& info);
    void OnShow(bool show);
    bool IsShowing() const;

private:
    void OnDisable() override;
    void SetFlag(int fish, int point);
    Routine Present();

    Ref<AnimationPlayer> m_AniTakeFish;
    Ref<Label> lbFish, lbPoint;
    Ref<SceneObject> goFlag, goEquipBadge;
    Refs<TextureWidget> txtBoosterImage;
    Refs<SceneObject> tfBoosterSlot;
    Ref<Grid> m_GridBooster;
    Ref<SceneObject> goFishInfo;
    RoutineHandle m_presenting;
    AudioManager::Clip soundTakeFish;
};
