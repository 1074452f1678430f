#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/LayoutChecked.h"
#include "engine/scene/Component.h"

/// Plays one of its named clips at a time on the objects below it. Switching it off stops the clip.
///
/// Wherever a clip is named, the empty name is the default clip: the one named by `default`, else the first.
class AnimationPlayer final : public Component, public LayoutChecked {
public:
    enum class Direction { Forward, Backward };

    void Bind(Binder& bind) override;
    std::string FindLayoutFault() const override;

    /// Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return m_clips; }
    /// Null when there is none of that name.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    /// 0 for an unknown clip.
    float Length(std::string_view name = {}) const;

    /// Starts the clip afresh and poses its first frame. False, and nothing changes, for an unknown clip.
    bool Play(std::string_view name = {}, Direction direction = Direction::Forward);
    /// Plays a clip that need not be among the player's own. False for null.
    bool Play(std::shared_ptr<AnimationClip> clip, Direction direction = Direction::Forward);
    /// Leaves the objects as they are.
    void Stop() { m_playing = false; }
    /// Stops, and shows the clip at `time` without its events.
    void Pose(std::string_view name, float time);

    bool IsPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the clip that was played or posed last.
    float ClipTime() const { return m_time; }
    void SetClipTime(float seconds);
    void SetSpeed(float speed) { m_speed = speed; }

    /// Holds the clip where it is while the screen is covered, as an idle loop may beneath a popup's dim: the
    /// picture kept of what lies beneath then lasts.
    bool HoldsUnderCover = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

private:
    void Select(std::shared_ptr<AnimationClip> clip);
    void ApplyPose();
    void ApplyTrack(const AnimationTrack& track, SceneObject& target);
    void RaiseEvents(float from, float to, bool includeFrom);

    std::vector<std::shared_ptr<AnimationClip>> m_clips;
    std::string m_defaultClip;
    bool m_playOnEnable = false;
    bool m_unscaledTime = false;
    float m_speed = 1;

    std::shared_ptr<AnimationClip> m_clip;
    /// One for each track of the clip.
    Refs<SceneObject> m_targets;
    /// How far the offset tracks have moved each path so far.
    std::map<std::string, Vec3> m_offsets;
    Direction m_direction = Direction::Forward;
    float m_time = 0;
    bool m_playing = false;
    bool m_atStart = false;
    /// Counts the clips started, to notice when an event or a hook starts another.
    uint64_t m_run = 0;
};
