/*
 * Plays clips on audio sources that are created once, in one pool for each kind of sound. A play
 * takes the first idle channel of its kind and sets the requested volume times that kind's master
 * volume; a new master volume recomputes this for the whole pool. Later calls find a sound again
 * by its clip. Fades and pitch drift are routines that adjust the sources over time, and the two
 * that act on all music are kept in handles so that `StopBGM` can end them.
 */
#include "core/audio/AudioManager.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/util/TimeHelper.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Binder.h"

using CommonDefine::ePlayerPrefType;

namespace {

// The counts cap how many sounds of a kind play at once: while 20 effects are playing, a 21st is
// dropped and does not cut off an older one.
constexpr std::pair<AudioType, int> kPools[] = {{AudioType::BGM, 10}, {AudioType::Effect, 20}, {AudioType::Voice, 10}};

// The enumerator's name is the key in the preferences, so renaming one loses the player's stored
// value.
const char* KeyOf(ePlayerPrefType type) { return boost::describe::enum_to_string(type, "None"); }

}  // namespace

void AudioManager::Bind(Binder& bind) { bind(FIELD(m_BuyAudioClip)); }

void AudioManager::OnAwake() {
    for (const auto& [type, count] : kPools) {
        for (int i = 0; i < count; ++i) m_channels.push_back({Object().AddComponent<AudioSource>(), type});
    }
    EffectOnOff(IsAudioPlayable(ePlayerPrefType::SoundSfx));
    BGMOnOff(IsAudioPlayable(ePlayerPrefType::SoundBGMLobby));
}

float AudioManager::IsAudioPlayable(ePlayerPrefType type) {
    const float volume = Preferences::Instance().GetFloat(KeyOf(type), -1);
    // The default of -1 marks a setting that was never stored; 0 is a real value and means silent.
    if (volume >= 0) return volume;
    Preferences::Instance().SetFloat(KeyOf(type), 1);
    return 1;
}

void AudioManager::SetEnable(ePlayerPrefType type, float volume) {
    Preferences::Instance().SetFloat(KeyOf(type), volume);
    // Only these two settings act on the channels at once; any other type is just stored.
    if (type == ePlayerPrefType::SoundSfx) EffectOnOff(volume);
    if (type == ePlayerPrefType::SoundBGMLobby) BGMOnOff(volume);
}

void AudioManager::SetMasterVolume(AudioType type, float volume) {
    m_masterVolumes[static_cast<size_t>(type)] = volume;
    for (const Channel& channel : m_channels) {
        // Starts from the requested volume and not from the source's present one, so that muting
        // loses nothing: a request of 0.5 goes to 0 at master 0 and comes back as 0.4 at master
        // 0.8.
        if (channel.type == type) channel.source->SetVolume(channel.requestedVolume * volume);
    }
}

Ref<AudioSource> AudioManager::PlayAudioClip(const Clip& clip, bool isLoop, AudioType type, float volume, float pitch) {
    if (type == AudioType::None) type = AudioType::BGM;
    // The effects setting also governs voices. Music is started even when its own setting is 0, so
    // that raising the setting later makes it heard.
    if (!clip || (type != AudioType::BGM && IsAudioPlayable(ePlayerPrefType::SoundSfx) <= 0)) return nullptr;

    for (Channel& channel : m_channels) {
        if (channel.type != type || channel.source->IsPlaying()) continue;
        // Kept apart from the source's volume, for `SetMasterVolume` and as the goal of `FadeIn`.
        channel.requestedVolume = volume;
        AudioSource& source = *channel.source;
        source.Stop();
        source.SetClip(clip);
        source.SetLoop(isLoop);
        source.SetVolume(volume * MasterVolume(type));
        source.SetPitch(pitch);
        source.Play();
        return source;
    }
    return nullptr;
}

const AudioManager::Channel* AudioManager::FindChannel(const Clip& clip, AudioType type) const {
    for (const Channel& channel : m_channels) {
        // With `None` the pools are searched in the order they were built, so a clip held by both
        // a music and an effect channel gives the music one.
        if ((type == AudioType::None || channel.type == type) && channel.source->Clip() == clip) return &channel;
    }
    return nullptr;
}

Refs<AudioSource> AudioManager::Sources(AudioType type, const Clip& clip) const {
    Refs<AudioSource> sources;
    for (const Channel& channel : m_channels) {
        if (channel.type == type && (!clip || channel.source->Clip() == clip)) sources.push_back(channel.source);
    }
    return sources;
}

Ref<AudioSource> AudioManager::FindAudioSource(const Clip& clip, AudioType type) const {
    const Channel* channel = FindChannel(clip, type);
    return channel ? channel->source : nullptr;
}

float AudioManager::GetVolume(const Clip& clip) const {
    const auto source = FindAudioSource(clip);
    return source ? source->Volume() : 0;
}

void AudioManager::SetVolume(const Clip& clip, float volume) {
    // Sets the source directly and leaves `requestedVolume` alone, so the next change of master
    // volume replaces this value.
    if (const auto source = FindAudioSource(clip); source->IsPlaying()) source->SetVolume(volume);
}

void AudioManager::StopAudioClip(AudioType type) {
    for (const auto& source : Sources(type)) source->Stop();
}

void AudioManager::StopBGM() {
    // A fade left running would go on lowering the next tune and then stop it.
    StopFadeBGMRoutine();
    StopBGMPitchFlow();
    StopAudioClip(AudioType::BGM);
}

void AudioManager::StopAllAudioClip() {
    StopAllRoutines();
    Initialize();
}

void AudioManager::Initialize() {
    for (const Channel& channel : m_channels) channel.source->Stop();
}

void AudioManager::PlayFaceIn(const Clip& clip, float speed) {
    const Channel* channel = FindChannel(clip, AudioType::None);
    // The clip must still be on a channel from an earlier play, else nothing happens. The routine
    // holds this pointer across frames, which works because `m_channels` does not grow after
    // `OnAwake`.
    if (channel && !channel->source->IsPlaying()) StartRoutine(FadeIn(channel, speed));
}

void AudioManager::PlayFaceOut(const Clip& clip, float speed) { StartRoutine(FadeOut(FindAudioSource(clip), speed)); }

void AudioManager::StopFadeAudioSource(Ref<AudioSource> source) {
    // From full volume this fade takes half a second.
    constexpr float kSpeed = 2;
    StartRoutine(FadeOut(source, kSpeed));
}

Routine AudioManager::FadeIn(const Channel* channel, float speed) {
    const Ref<AudioSource> source = channel->source;
    source->Play();
    while (source->IsPlaying()) {
        // Worked out again each frame, so the fade follows a master volume that changes meanwhile.
        // A request of 0.8 at master 0.5 gives a target of 0.4, reached from 0 in two seconds at
        // speed 0.2.
        const float target = Clamp01(channel->requestedVolume * MasterVolume(channel->type));
        source->SetVolume(std::min(target, source->Volume() + Time().Delta() * speed));
        if (source->Volume() >= target) break;
        co_await NextFrame{};
    }
}

Routine AudioManager::FadeOut(Ref<AudioSource> source, float speed) {
    while (source->IsPlaying()) {
        source->SetVolume(source->Volume() - Time().Delta() * speed);
        // Stopping the source is also what ends the loop, as does a stop from elsewhere.
        if (source->Volume() <= 0) source->Stop();
        co_await NextFrame{};
    }
}

void AudioManager::BGMVolume(float volume) {
    for (const auto& source : Sources(AudioType::BGM)) source->SetVolume(volume);
}

void AudioManager::BGMPitch(float pitch) {
    for (const auto& source : Sources(AudioType::BGM)) source->SetPitch(pitch);
}

void AudioManager::PauseBGM(const Clip& clip) {
    for (const auto& source : Sources(AudioType::BGM, clip)) source->Pause();
}

void AudioManager::ResumeBGM(const Clip& clip) {
    for (const auto& source : Sources(AudioType::BGM, clip)) source->Play();
}

void AudioManager::StartBGMPitchFlow() {
    // One flow at a time: a second would pull the same sources towards a target of its own.
    if (!m_pitchFlow) m_pitchFlow = StartRoutine(FlowPitch());
}

void AudioManager::StopBGMPitchFlow() {
    m_pitchFlow.Stop();
    BGMPitch(1);
}

void AudioManager::StopFadeBGM() {
    StopFadeBGMRoutine();
    m_fadeBgm = StartRoutine(FadeOutMusic());
}

Routine AudioManager::FadeOutMusic() {
    constexpr int kSteps = 20;
    constexpr float kStepSeconds = 0.2f;
    for (int step = 0; step < kSteps; ++step) {
        co_await Seconds{kStepSeconds};
        // Twenty steps of 0.2 seconds take 4 seconds, each lowering the volume by 0.05. Music that
        // starts at 0.5 is silent after about 2 seconds but is stopped only at the end.
        for (const auto& source : Sources(AudioType::BGM)) source->SetVolume(source->Volume() - 1.0f / kSteps);
    }
    StopBGM();
}

Routine AudioManager::FlowPitch() {
    constexpr float kHigh = 1.2f, kLow = 0.8f, kMargin = 0.01f;
    float target = kHigh;
    while (true) {
        for (const auto& source : Sources(AudioType::BGM)) {
            source->SetPitch(Lerp(source->Pitch(), target, TimeHelper::CheckDeltaTime()));
            // Each step covers a share of the distance left, so the pitch nears the target ever
            // more slowly. Within 0.01 it is set to the target exactly, and the drift turns the
            // other way.
            if (std::abs(source->Pitch() - target) > kMargin) continue;
            source->SetPitch(target);
            target = target == kHigh ? kLow : kHigh;
        }
        co_await NextFrame{};
    }
}
