/*
 * Moves one clip on each frame and writes its tracks to the objects they name. `Play` and `Pose`
 * go through `Select`, which looks up the targets, and `SetClipTime`, which clamps the time and
 * applies the pose; `OnFrame` then raises the events that were passed. A pose or an event may
 * start another clip midway, so the loops stop once `m_run` differs from its value when they
 * began.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/device/Screen.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Binder.h"

void AnimationPlayer::Bind(Binder& bind) {
    bind.Field("clips", m_clips);
    bind.Field("default", m_defaultClip);
    bind.Field("playOnEnable", m_playOnEnable);
    bind.Field("unscaledTime", m_unscaledTime);
    bind.Field("speed", m_speed);
}

std::string AnimationPlayer::FindLayoutFault() const {
    if (!m_defaultClip.empty() && !FindClip({})) return "there is no clip " + m_defaultClip;
    for (const auto& clip : m_clips) {
        for (const AnimationTrack& track : clip->tracks) {
            if (!Object().Find(track.path)) return "the clip " + clip->Name() + " finds no object " + track.path;
        }
    }
    return {};
}

void AnimationPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    // A replaced clip that is playing goes on, as `m_clip` shares it. The new one goes to the end,
    // which can change the clip that the empty name finds when no default is set.
    std::erase_if(m_clips, [&](const auto& each) { return each->Name() == clip->Name(); });
    m_clips.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> AnimationPlayer::FindClip(std::string_view name) const {
    if (name.empty()) name = m_defaultClip;
    for (const auto& clip : m_clips) {
        if (clip && (name.empty() || clip->Name() == name)) return clip;
    }
    return nullptr;
}

float AnimationPlayer::Length(std::string_view name) const {
    const auto clip = FindClip(name);
    return clip ? clip->length : 0;
}

bool AnimationPlayer::Play(std::string_view name, Direction direction) { return Play(FindClip(name), direction); }

bool AnimationPlayer::Play(std::shared_ptr<AnimationClip> clip, Direction direction) {
    if (!clip) return false;
    Select(std::move(clip));
    m_direction = direction;
    m_atStart = true;
    // A switched-off player would never finish, and whoever waits for it would wait for ever.
    m_playing = Enabled() && ActiveInHierarchy();
    // Posing comes last, as it may switch this player off or start another clip, and the flags set
    // above must not overwrite that.
    SetClipTime(direction == Direction::Forward ? 0 : m_clip->length);
    return true;
}

void AnimationPlayer::Pose(std::string_view name, float time) {
    auto clip = FindClip(name);
    if (!clip) return;
    Stop();
    Select(std::move(clip));
    SetClipTime(time);
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return m_playing && (name.empty() ? m_clip == FindClip(name) : m_clip->Name() == name);
}

void AnimationPlayer::SetClipTime(float seconds) {
    if (!m_clip) return;
    m_time = std::clamp(seconds, 0.0f, m_clip->length);
    ApplyPose();
}

void AnimationPlayer::Select(std::shared_ptr<AnimationClip> clip) {
    ++m_run;
    m_clip = std::move(clip);
    m_targets.clear();
    // The targets line up with the tracks by index, which `ApplyPose` relies on. They are not
    // looked up again until a clip is next selected.
    for (const AnimationTrack& track : m_clip->tracks) m_targets.push_back(Object().Find(track.path));
}

void AnimationPlayer::OnEnable() {
    if (m_playOnEnable && !m_playing) Play();
}

void AnimationPlayer::OnFrame() {
    if (!m_playing || (HoldsUnderCover && Screen::Instance().IsCovered)) return;
    const bool forward = m_direction == Direction::Forward;
    const float step = (m_unscaledTime ? Time().UnscaledDelta() : Time().Delta()) * m_speed;
    const float from = m_time;
    const float to = forward ? from + step : from - step;
    const float length = m_clip->length;
    const bool reachedEnd = forward ? to >= length : to <= 0;
    // A looping clip of no length stays at 0, since wrapping would divide by it.
    const bool wraps = reachedEnd && m_clip->loop && length > 0;
    const uint64_t run = m_run;

    // Settled before the pose and the events, so that a handler which starts another clip does not
    // have it stopped here.
    m_playing = !reachedEnd || m_clip->loop;
    // With a length of 2, a step from 1.9 to 2.2 wraps to 0.2, and a backward one from 0.1 to -0.2
    // wraps to 1.8. The events are then raised in two stretches, up to the end and on from the
    // other end.
    SetClipTime(wraps ? to - length * std::floor(to / length) : to);
    if (run == m_run) RaiseEvents(from, to, std::exchange(m_atStart, false));
    if (run == m_run && wraps) RaiseEvents(forward ? 0 : length, m_time, true);
}

void AnimationPlayer::RaiseEvents(float from, float to, bool includeFrom) {
    const auto clip = m_clip;
    const uint64_t run = m_run;
    const size_t count = clip->events.size();
    for (size_t i = 0; i < count && run == m_run; ++i) {
        const AnimationEvent& event = clip->events[from <= to ? i : count - 1 - i];
        const bool passed = event.time >= std::min(from, to) && event.time <= std::max(from, to);
        // The moment `from` was the end of the step before, which raised its events already; only
        // a fresh start or a wrap includes it. An event at 0.5 is thus raised once by the steps 0
        // to 0.5 and 0.5 to 1.
        if (passed && (includeFrom || event.time != from)) Object().SendMessage(event.method, event.argument);
    }
}

void AnimationPlayer::ApplyPose() {
    // Holds the clip for the length of the loop, as starting another replaces `m_clip` and
    // `m_targets`.
    const auto clip = m_clip;
    const uint64_t run = m_run;
    for (size_t i = 0; i < clip->tracks.size() && run == m_run; ++i) {
        SceneObject* target = m_targets.at(i).Get();
        // `Sample` needs at least one key, so a track without keys is passed over.
        if (target && !clip->tracks[i].keys.empty()) ApplyTrack(clip->tracks[i], *target);
    }
}

void AnimationPlayer::ApplyTrack(const AnimationTrack& track, SceneObject& target) {
    using Channel = AnimationTrack::Channel;
    const Vec4 value = track.Sample(m_time);
    switch (track.channel) {
        case Channel::Position: return target.SetLocalPosition(value);
        case Channel::Rotation:
            // Blending shortens a quaternion, hence the normalizing. The track keeps w last, while
            // `Quat` takes it first.
            return target.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Channel::EulerAngles: return target.SetLocalEulerAngles(value);
        case Channel::Scale: return target.SetLocalScale(value);
        case Channel::Active: return target.SetActive(value.x != 0);
        case Channel::Property: return Animatable::Drive(target, track.property, value);
        case Channel::Offset: {
            // Adds only the change since the last pose, so other movement of the object is kept:
            // offsets of 3 and then 5 add 3 and then 2. The sum is kept by path across clips, so a
            // new clip takes over the old offset.
            Vec3& applied = m_offsets[track.path];
            return target.SetLocalPosition(target.LocalPosition() + Vec3(value) - std::exchange(applied, value));
        }
    }
}
