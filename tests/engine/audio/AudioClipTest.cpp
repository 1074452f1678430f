#include <cstring>

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"

using testing::ElementsAreArray;

namespace {

/// A WAV file of PCM samples as they are laid out in it.
Bytes Wav(int channels, int bitsPerSample, ByteView samples) {
    Bytes file;
    const auto put = [&file](uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) file.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    };
    const auto text = [&file](const char* chunk) { file.insert(file.end(), chunk, chunk + 4); };
    constexpr uint32_t kRate = 8000;
    const uint32_t blockAlign = channels * bitsPerSample / 8;
    text("RIFF");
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
    }
    EXPECT_FALSE(AudioClip::Decode(AsBytes("not a sound")));
}

}  // namespace
