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

    /// From the bytes of a WAV file; null when they are not one.
    static std::shared_ptr<AudioClip> Decode(ByteView bytes);

    /// In seconds.
    float Length() const;
    std::span<const int16_t> Samples() const { return m_samples; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

private:
    std::vector<int16_t> m_samples;
    int m_sampleRate;
    int m_channels;
};
