#pragma once

#include <atomic>
#include <future>
#include <memory>

#include "engine/device/Mirrors.h"

class AudioClip;
class AudioSource;

/// Makes the sound device do what the scene's audio sources say. Silent when there is no device.
class AudioOutput {
public:
    /// Opens the device on a thread of its own, since looking for one can take long; the sound starts once it is open.
    AudioOutput();
    ~AudioOutput();

    /// Once a frame. While the game is paused everything holds its place.
    void Update(bool isPaused);

    /// Whether a sound decoded now may reach a device: only while an output of this world is open or still looking for
    /// one. A clip decoded otherwise keeps only its length, and plays silently should a device open later.
    static bool MayBeHeard();

private:
    struct Context;
    struct Buffer;
    struct Voice;

    void Follow(const AudioSource& source, Voice& voice, bool isPaused);
    void Start(const AudioSource& source, Voice& voice);

    bool IsOpen();
    void StopListening();

    /// The world's count of outputs that may be heard, which this one is among until it finds no device.
    std::atomic<int>* m_listeners;
    std::future<std::unique_ptr<Context>> m_opening;
    bool m_isListening = true;
    // Voices end before their buffers, and both before the context.
    std::unique_ptr<Context> m_context;
    std::unique_ptr<Mirrors<AudioClip, Buffer>> m_buffers;
    std::unique_ptr<Mirrors<AudioSource, Voice>> m_voices;
};
