/*
 * Synthesises a sound from parameters and returns it as a WAV file in memory. MakeSound checks the
 * timing values, then lets Track add up to three parts of struck notes and a layer of noise to one
 * shared buffer. ToWav comes last, because it scales the finished mix by its loudest sample.
 * Whether the sound loops affects all stages: notes repeat and ring across the end, noise swells
 * in cycles, and the closing fade is left out.
 */
#include "tools/packer/art/SoundArt.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "tools/packer/art/Model.h"

namespace packer {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kSampleTime = 1.f / kSampleRate;

int ToSamples(float seconds) { return static_cast<int>(seconds * kSampleRate); }

// Puts the lowest byte first, as WAV requires: 22050 in four bytes is 22 56 00 00 in hex.
std::string LittleEndian(size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

class Track {
public:
    explicit Track(const Parameters& sound)
        : m_sound(sound), m_loops(sound.Has("loop")), m_samples(std::max(1, ToSamples(sound.Number("seconds")))) {}

    /// Mallet notes, one a step; `decay` is the time in which one falls to about a third.
    void AddNotes(const std::string& name, float step, float decay, float level) {
        if (!m_sound.Has(name)) return;
        const std::vector<float> notes = m_sound.Numbers(name);
        // A loop repeats the notes until its time is filled: 8 seconds at a step of 0.5 take 16
        // notes, so a list of 4 plays four times. Otherwise the list plays once.
        const int count =
            m_loops ? static_cast<int>(std::lround(m_sound.Number("seconds") / step)) : static_cast<int>(notes.size());
        for (int i = 0; i < count; ++i) {
            const float note = notes[i % notes.size()];
            // A note of 0 or less is a rest that still takes up its step.
            if (note > 0) AddNote(ToSamples(step * static_cast<float>(i)), note, decay, level);
        }
    }

    /// Filtered noise: wind and water. It swells once, or `swells` times in a loop.
    void AddNoise() {
        if (!m_sound.Has("noise")) return;
        const std::vector<float> noise = m_sound.Numbers("noise", 4);
        // Kept off 0 and 1, as the rise divides by both the peak and what remains after it.
        const float peak = std::clamp(noise[3], 0.01f, 0.99f);
        const float swells = m_sound.Number("swells", 1);
        const int length = static_cast<int>(m_samples.size());
        Random random(m_sound.Seed());
        float once = 0;
        float twice = 0;
        for (int i = 0; i < length; ++i) {
            const float progress = static_cast<float>(i) / static_cast<float>(length);
            const float rise = progress < peak ? progress / peak : (1 - progress) / (1 - peak);
            // A loop swells between 0.3 and 1 and starts at its quietest; a whole number of swells
            // makes the ends meet.
            const float swell = m_loops ? 0.65f - 0.35f * std::cos(kTurn * swells * progress) : rise * rise;
            const float cutoff = noise[1] + (noise[2] - noise[1]) * swell;
            // The share of the gap that a low-pass filter closes in one sample, about 0.25 for a
            // cutoff of 1000 Hz. Running it twice removes high tones more steeply.
            const float follow = 1 - std::exp(-kTurn * cutoff * kSampleTime);
            once += (random.Range(-1.f, 1.f) - once) * follow;
            twice += (once - twice) * follow;
            m_samples[i] += twice * swell * noise[0];
        }
    }

    std::string ToWav() const {
        constexpr float kFadeSamples = 300;
        // Not zero, so that a silent track does not divide by zero.
        float loudest = 1e-6f;
        for (const float sample : m_samples) loudest = std::max(loudest, std::abs(sample));
        // The loudest sample lands on the volume, which is capped at 1 to fit 16 bits. The levels
        // of the parts therefore set only their balance.
        const float gain = 32767 * std::min(1.f, m_sound.Number("volume", 0.6f)) / loudest;

        std::string data;
        for (size_t i = 0; i < m_samples.size(); ++i) {
            // The last 300 samples, about 14 ms, fade to zero to avoid a click. A loop must not
            // fade, as its end runs on into its start.
            const float fade = m_loops ? 1 : std::min(1.f, static_cast<float>(m_samples.size() - 1 - i) / kFadeSamples);
            const auto sample = static_cast<int16_t>(m_samples[i] * gain * fade);
            data += static_cast<char>(sample);
            data += static_cast<char>(sample >> 8);
        }
        // In order: PCM, one channel, samples a second, bytes a second, bytes a sample and bits a
        // sample.
        const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kSampleRate, 4) +
                                   LittleEndian(2 * kSampleRate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
        const std::string body =
            "WAVEfmt " + LittleEndian(format.size(), 4) + format + "data" + LittleEndian(data.size(), 4) + data;
        return "RIFF" + LittleEndian(body.size(), 4) + body;
    }

private:
    void AddNote(int start, float note, float decay, float level) {
        constexpr float kAttack = 0.004f;
        // Spreads the glide, in semitones, over one decay time: -12 ends an octave lower, and the
        // pitch then holds.
        const float glide = std::exp2(m_sound.Number("glide", 0) / 12 * kSampleTime / decay);
        const float fall = std::exp(-kSampleTime / decay);
        const int total = static_cast<int>(m_samples.size());
        // After six decay times a note is down to about 0.25 percent. A single sound cuts it at
        // the end of the buffer, and a note that would start later adds nothing.
        const int length = m_loops ? ToSamples(decay * 6) : std::min(ToSamples(decay * 6), total - start);
        // Note 69 is 440 Hz and 12 notes make an octave, so 81 is 880 Hz.
        float advance = kTurn * 440 * std::exp2((note - 69) / 12) * kSampleTime;
        float phase = 0;
        float strength = 1;
        for (int i = 0; i < length; ++i) {
            // The overtone dies first, which makes the note sound struck. In a loop, the tail rings on into the start.
            const float wave = std::sin(phase) + 0.3f * strength * std::sin(2 * phase);
            const float time = static_cast<float>(i) * kSampleTime;
            // The 4 ms ramp keeps the start from clicking.
            m_samples[(start + i) % total] += wave * strength * level * (time < kAttack ? time / kAttack : 1);
            phase += advance;
            if (phase > kTurn) phase -= kTurn;
            if (time < decay) advance *= glide;
            strength *= fall;
        }
    }

    const Parameters& m_sound;
    bool m_loops;
    std::vector<float> m_samples;
};

}  // namespace

std::string MakeSound(const Parameters& sound) {
    const float step = sound.Number("step", 0.1f);
    const float decay = sound.Number("decay", 0.1f);
    // Checked before any notes are made, as AddNotes divides by the step and AddNote by the decay.
    if (step <= 0) sound.Reject("step");
    if (decay <= 0) sound.Reject("decay");

    Track track(sound);
    track.AddNotes("notes", step, decay, 1);
    track.AddNotes("harmony", step, decay, 0.35f);
    track.AddNotes("bass", step * 4, decay * 2, 0.7f);
    track.AddNoise();
    return track.ToWav();
}

}  // namespace packer
