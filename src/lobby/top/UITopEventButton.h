#pragma once

#include <limits>
#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

class AnimationPlayer;
class Label;

/// The top bar's button of the rush or of the masters, as `m_EventType` says: the player's rank and the time left,
/// a reward waiting or the break between seasons, and the arrow of a rank that changed.
class UITopEventButton final : public Component {
public:
    static constexpr std::string_view STR_NONE_RANK = "-";
    static constexpr std::string_view STR_BREAK_RANK = "...";
    static constexpr std::string_view kRankUpClip = "MainUp";
    static constexpr std::string_view kRankDownClip = "MainDown";

    void Bind(Binder& bind) override;

    /// Follows the manager's refreshes and settlements for the rest of the run, and reads the event's thresholds; once,
    /// on the bar's first entry.
    void Follow();
    /// The button from its manager: a reward to claim, the break between seasons, or the running season.
    void Refresh();
    /// With a time the countdown runs to it; without one it stops.
    void SetInSettlement(std::optional<DateTime> targetTime);
    /// Plays the arrow of a rank that differs from the one last shown. A hidden button neither plays nor keeps the
    /// rank, so that the change shows once the button does.
    void ShowRankChange();
    /// Moves the countdown on; the bar calls it each frame while it is open, whether the button shows or not.
    void UpdateCountdown();
    /// A tap opens the event's popup, or claims a waiting ranking reward.
    void OnClick();
    /// The player level from which the button shows; 0 for an event that has none.
    int UnlockLevel() const { return m_unlockLevel; }

    /// The remaining time in the largest units that it reaches: days and hours, hours and minutes, or minutes and
    /// seconds.
    static std::string RemainingTimeText(TimeSpan span);

private:
    void OnDisable() override;

    void RefreshRush();
    void RefreshMasters();
    template <class EventManager>
    bool ShowRewardOrBreak(EventManager& manager);
    void SetRankBreak(DateTime start, DateTime end);
    int MyRank() const;

    EEventType m_EventType = EEventType::RUSH;
    Ref<Label> m_LabelRank;
    Ref<Label> m_LabelTime;
    Ref<Label> m_LabelLastCall;
    Ref<SceneObject> m_Back;
    Ref<AnimationPlayer> m_UpAni;
    Ref<AnimationPlayer> m_DownAni;

    DateTime m_target;
    bool m_isTime = false;
    bool m_isLastCall = false;
    int m_lastCallSeconds = 0;
    int m_unlockLevel = 0;
    int m_prevRank = std::numeric_limits<int32_t>::max();
};
