/*
 * Reads a WAV file through SDL into 16-bit samples of one or two channels at the file's own rate,
 * or into its length alone. The length comes from the count of frames, one frame being a sample
 * for each channel, so it needs no samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

AudioClip::AudioClip(std::vector<int16_t> samples, int sampleRate, int channels)
    : m_samples(std::move(samples)),
      m_frames(m_samples.size() / channels),
      m_sampleRate(sampleRate),
      m_channels(channels) {}

std::shared_ptr<AudioClip> AudioClip::Decode(ByteView bytes, bool keepsSamples) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` has SDL close the stream whether or not the loading succeeds.
    if (!stream || !SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &size)) return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    const Uint8 channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT conversion;
    // The rate is the same on both sides, so only the sample format and the channel count can
    // change. The result is negative for a conversion that SDL cannot do and 0 when none is
    // needed.
    const int needsConversion = SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq,
                                                  AUDIO_S16SYS, channels, format.freq);
    if (size == 0 || needsConversion < 0) return nullptr;
    if (!keepsSamples) {
        auto clip = std::make_shared<AudioClip>(std::vector<int16_t>(), format.freq, channels);
        // The constructor counted no frames in the empty vector, so the count is set here: 176400
        // bytes of 16-bit stereo make 176400 / (2 * 2) = 44100 frames.
        clip->m_frames = size / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
        return clip;
    }
    if (!needsConversion) {
        // Samples that are already as wanted, as the packer writes them, are copied once: music is long.
        const auto* first = reinterpret_cast<const int16_t*>(data);
        return std::make_shared<AudioClip>(std::vector<int16_t>(first, first + size / sizeof(int16_t)), format.freq,
                                           channels);
    }
    // The conversion works in place, and says how much room it needs on the way.
    std::vector<int16_t> samples(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
    std::memcpy(samples.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) != 0) return nullptr;
    // `len_cvt` is the converted length in bytes, which may be less than the room taken.
    samples.resize(conversion.len_cvt / sizeof(int16_t));
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(std::move(samples), format.freq, channels);
}

float AudioClip::Length() const { return static_cast<float>(m_frames) / m_sampleRate; }
