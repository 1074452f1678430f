/*
 * Builds small WAV files in memory and checks what AudioClip decodes from them, with samples or as
 * a length alone. A clip without samples then plays through an AudioSource, first with no
 * AudioOutput, where frames alone carry it to its end, and later beside a clip with samples on a
 * null device. The driver variable is process-wide, so it is removed once the output is gone.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// A WAV file of PCM samples as they are laid out in it.
Bytes Wav(int channels, int bitsPerSample, ByteView samples) {
    Bytes file;
    // Writes the low `size` bytes, lowest first, as WAV orders its numbers: put(8000, 4) adds 40
    // 1F 00 00.
    const auto put = [&file](uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) file.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    };
    const auto text = [&file](const char* chunk) { file.insert(file.end(), chunk, chunk + 4); };
    constexpr uint32_t kRate = 8000;
    const uint32_t blockAlign = channels * bitsPerSample / 8;
    text("RIFF");
    // Counts all that follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's head, then the samples.
    put(36 + samples.size(), 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(kRate, 4);
    put(kRate * blockAlign, 4);
    put(blockAlign, 2);
    put(bitsPerSample, 2);
    text("data");
    put(samples.size(), 4);
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

Bytes SixteenBit(std::initializer_list<int16_t> samples) {
    Bytes bytes(samples.size() * sizeof(int16_t));
    std::memcpy(bytes.data(), std::data(samples), bytes.size());
    return bytes;
}

TEST(AudioClip, DecodesSixteenBitSamplesAsTheyAreAndConvertsOthers) {
    // Eight-bit samples are unsigned with their middle at 0x80, which decodes to 0. 0xFF lies 127
    // steps of 128 above it, and 127/128 of 32767 is about 32511.
    const struct {
        int channels;
        int bits;
        Bytes samples;
        std::vector<int16_t> decoded;
        int decodedChannels;
    } cases[] = {
        {1, 16, SixteenBit({0, 1, -1, 32767, -32768}), {0, 1, -1, 32767, -32768}, 1},
        {2, 16, SixteenBit({1, 2, 3, 4}), {1, 2, 3, 4}, 2},
        {1, 8, {0x80, 0xFF, 0x00}, {0, 32511, -32768}, 1},
    };
    for (const auto& wav : cases) {
        const auto clip = AudioClip::Decode(Wav(wav.channels, wav.bits, wav.samples));
        ASSERT_TRUE(clip) << wav.bits << " bits";
        EXPECT_THAT(clip->Samples(), ElementsAreArray(wav.decoded)) << wav.bits << " bits";
        EXPECT_EQ(clip->Channels(), wav.decodedChannels);
        EXPECT_EQ(clip->SampleRate(), 8000);

        // With no device to play it, a clip keeps its length alone, which its sources keep their time by.
        const auto silent = AudioClip::Decode(Wav(wav.channels, wav.bits, wav.samples), false);
        ASSERT_TRUE(silent) << wav.bits << " bits";
        EXPECT_THAT(silent->Samples(), IsEmpty());
        EXPECT_EQ(silent->Length(), clip->Length()) << wav.bits << " bits";
        // Samples of all channels are counted together, so the stereo case lasts 4 / 2 / 8000 =
        // 0.00025 seconds.
        EXPECT_EQ(silent->Length(), wav.decoded.size() / wav.decodedChannels / 8000.0f);
        EXPECT_EQ(silent->Channels(), wav.decodedChannels);
    }
    EXPECT_FALSE(AudioClip::Decode(AsBytes("not a sound")));
    EXPECT_FALSE(AudioClip::Decode(AsBytes("not a sound"), false));
}

using Sounds = EngineFixture;

TEST_F(Sounds, DecodedWithNoDeviceTheyKeepTheirTimeAndPlaySilentlyOnADeviceThatOpensLater) {
    ASSERT_FALSE(AudioOutput::MayBeHeard());
    const auto silent = AudioClip::Decode(Wav(1, 16, SixteenBit({1, 2, 3, 4})), AudioOutput::MayBeHeard());
    ASSERT_TRUE(silent);
    auto& sound = scene.CreateObject("Sound").AddComponent<AudioSource>();
    sound.SetClip(silent);
    sound.Play();
    Step();
    EXPECT_FALSE(sound.IsPlaying());

    // A device that plays nothing, which every machine has.
    setenv("ALSOFT_DRIVERS", "null", 1);
    {
        // MayBeHeard is true while this output lives and false again after the block, so the block
        // has to end before the last check.
        AudioOutput output;
        EXPECT_TRUE(AudioOutput::MayBeHeard());
        auto& heard = scene.CreateObject("Heard").AddComponent<AudioSource>();
        heard.SetClip(AudioClip::Decode(Wav(1, 16, SixteenBit({1, 2, 3, 4})), AudioOutput::MayBeHeard()));
        ASSERT_THAT(heard.Clip()->Samples(), testing::SizeIs(4));
        sound.SetLoop(true);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame % 5 == 0) sound.Play(), heard.Play();
            Step();
            output.Update(false);
            // The device runs in real time, so each frame leaves it 10 ms, 0.4 seconds over the
            // loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_FALSE(AudioOutput::MayBeHeard());
}

}  // namespace
