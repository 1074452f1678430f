#include "engine/audio/AudioOutput.h"

#include <atomic>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include "base/Log.h"
#include "base/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RunningList.h"

namespace {

/// The world's count of the outputs that are open or still opening.
struct Listeners {
    std::atomic<int> count = 0;
};

void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is told of in one line of ours. The sound library and the sound system below it
/// would each print lines of their own while they look for a device, so both are asked to keep quiet; a log level that
/// the user set stands.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The sound system is loaded by the sound library only when it looks for a device; loading it first, and keeping
    // it, lets its error handler be set before then.
    using SetHandler = int (*)(decltype(&IgnoreSoundSystemError));
    if (void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
            set(&IgnoreSoundSystemError);
        }
    }
}

}  // namespace

struct AudioOutput::Context {
    Context() { alcMakeContextCurrent(context); }
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

struct AudioOutput::Buffer {
    Buffer() { alGenBuffers(1, &name); }
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
    bool isFilled = false;
};

struct AudioOutput::Voice {
    Voice() { alGenSources(1, &name); }
    ~Voice() { alDeleteSources(1, &name); }

    ALuint name = 0;
    int startCount = 0;
    /// Keeps the buffer for as long as it is attached.
    std::shared_ptr<AudioClip> clip;
};

AudioOutput::AudioOutput()
    : m_listeners(&World::Current().Get<Listeners>().count),
      m_opening([this] {
          QuietenSoundLibraries();
          ++*m_listeners;
          return std::async(std::launch::async, [] { return std::make_unique<Context>(); });
      }()),
      m_buffers(std::make_unique<Mirrors<AudioClip, Buffer>>()),
      m_voices(std::make_unique<Mirrors<AudioSource, Voice>>()) {}

AudioOutput::~AudioOutput() { StopListening(); }

bool AudioOutput::MayBeHeard() {
    const World* world = World::CurrentOrNone();
    const Listeners* listeners = world ? world->Find<Listeners>() : nullptr;
    return listeners && listeners->count > 0;
}

void AudioOutput::StopListening() {
    if (std::exchange(m_isListening, false)) --*m_listeners;
}

bool AudioOutput::IsOpen() {
    if (!m_context) {
        if (m_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        m_context = m_opening.get();
        if (!m_context->context) {
            Log::Info("There is no sound device; the game is silent");
            StopListening();
        }
    }
    return m_context->context != nullptr;
}

// A source that started before the device was open starts with it, as the voices follow the sources' start counts.
void AudioOutput::Update(bool isPaused) {
    if (!IsOpen()) return;
    m_voices->DropOrphans();
    m_buffers->DropOrphans();
    for (const AudioSource* source : RunningList<AudioSource>::All()) {
        if (source->StartCount() > 0) m_voices->Of(*source);
    }
    m_voices->ForEach([&](const AudioSource& source, Voice& voice) { Follow(source, voice, isPaused); });
}

// A source that has finished by the game's clock is left to ring out, since the device runs a little behind.
void AudioOutput::Follow(const AudioSource& source, Voice& voice, bool isPaused) {
    using State = AudioSource::State;
    const State wanted = source.GetState();
    alSourcef(voice.name, AL_GAIN, source.Volume());
    alSourcef(voice.name, AL_PITCH, source.Pitch());
    alSourcei(voice.name, AL_LOOPING, source.Loop() && wanted != State::Finished);
    if (wanted != State::Stopped && voice.startCount != source.StartCount()) Start(source, voice);

    ALint actual = AL_STOPPED;
    alGetSourcei(voice.name, AL_SOURCE_STATE, &actual);
    if (wanted == State::Stopped) {
        if (actual == AL_PLAYING || actual == AL_PAUSED) alSourceStop(voice.name);
    } else if (isPaused || wanted == State::Paused) {
        if (actual == AL_PLAYING) alSourcePause(voice.name);
    } else if (actual == AL_PAUSED) {
        alSourcePlay(voice.name);
    }
}

void AudioOutput::Start(const AudioSource& source, Voice& voice) {
    const AudioClip& clip = *source.Clip();
    voice.startCount = source.StartCount();
    // Decoded while no device was open, it has nothing to play.
    if (clip.Samples().empty()) return;
    Buffer& buffer = m_buffers->Of(clip);
    if (!std::exchange(buffer.isFilled, true)) {
        alBufferData(buffer.name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                     static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
    }
    alSourceStop(voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(buffer.name));
    alSourcePlay(voice.name);
    voice.clip = source.Clip();
}
