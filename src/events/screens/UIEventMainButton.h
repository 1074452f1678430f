#pragma once

#include <optional>
#include <string_view>

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

class AnimationPlayer;
class Label;

/// The lobby's button of the rush or of the masters: the player's rank, and below it a state (join, reward,
/// processing) or the time left. A tap opens the event's popup or claims a waiting reward.
class UIEventMainButton final : public Component {
public:
    static constexpr std::string_view STR_NONE_RANK = "-";
    static constexpr std::string_view STR_MASTERS_JOIN_KEY = "Masters_Icon_Join";
    static constexpr std::string_view STR_MASTERS_ICON_REWARD = "Masters_Icon_Reward";
    static constexpr std::string_view STR_MASTERS_LOCKED = "Masters_Icon_Locked";
    static constexpr std::string_view STR_RUSH_JOIN_KEY = "Rush_Icon_Join";
    static constexpr std::string_view STR_RUSH_ICON_REWARD = "Rush_Icon_Reward";
    static constexpr std::string_view STR_RUSH_INSETTLEMENT = "Rush_Icon_Processing";

    void Bind(Binder& bind) override;

    /// Redraws from the event's manager.
    void Refresh();
    void SetRushInSettlement(std::optional<DateTime> targetTIme);
    void SetMastersInSettlement(std::optional<DateTime> targetTIme);
    /// Plays the rank effect when the player's rank changed since the last call.
    void ShowEffect();

    EEventType Type() const { return EventType; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void RefreshRush();
    void RefreshMasters();
    void SetSettlement(std::optional<DateTime> targetTime);
    void Look(bool isNormal);
    void Countdown();
    void ShowTerm(std::string_view term);
    int MyRank() const;

    EEventType EventType = EEventType::RUSH;
    Ref<Label> LabelRank;
    Ref<Label> LabelDesc;
    Ref<SceneObject> BtnClick;
    Ref<SceneObject> BackBreak;
    Ref<SceneObject> BackNormal;
    Ref<AnimationPlayer> AnimationRankEffect;

    ESeasonState m_seasonState = ESeasonState::NONE;
    DateTime m_targetTime;
    int m_savedRank = -1;
    int m_BeforeTimeSec = -1;
    bool m_IsTime = false;
    int m_unlockLevel = -1;
};
