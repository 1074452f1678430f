#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Tracked.h"
#include "engine/scene/Asset.h"

/// A whole sound in memory, as 16-bit samples; two channels alternate.
class AudioClip final : public Asset, public Tracked {
public:
    static constexpr std::string_view kKind = "sound";

    AudioClip(std::vector<int16_t> samples, int sampleRate, int channels = 1);

    /// From the bytes of a WAV file; null when they are not one. Without `keepsSamples` only its length is kept, for
    /// a game that no device will play it in: its sources still keep their time by it.
    static std::shared_ptr<AudioClip> Decode(ByteView bytes, bool keepsSamples = true);

    /// In seconds.
    float Length() const;
    /// Empty for a clip that kept only its length.
    std::span<const int16_t> Samples() const { return m_samples; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

private:
    std::vector<int16_t> m_samples;
    size_t m_frames;
    int m_sampleRate;
    int m_channels;
};
