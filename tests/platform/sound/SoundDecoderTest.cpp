#include "platform/sound/SoundDecoder.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace soundtest;

TEST(SoundDecoder, DecodesOtherFormatsTo16BitFrames) {
    TemporaryFolder folder;
    struct Case {
        const char* name;
        int format;
        int channels;
    };
    const Case cases[] = {
        {"tone.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 2},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2},
        {"tone24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writeEncoded(folder, c.name, c.format, c.channels, 4410, 441);
        ASSERT_FALSE(path.empty());
        SoundDecoder::Decoded decoded;
        ASSERT_TRUE(SoundDecoder::decodeFile(path, decoded));
        EXPECT_EQ(decoded.channels, c.channels);
        EXPECT_EQ(decoded.sampleRate, kRate);
        // Lossy codecs may pad or trim a little; the length stays near 0.1 s.
        EXPECT_NEAR(decoded.size / (2.0 * c.channels), 4410, 1200);
        auto* samples = static_cast<int16_t*>(decoded.samples);
        int16_t loudest = 0;
        for (int i = 0; i < decoded.size / 2; ++i)
            loudest = std::max<int16_t>(loudest, samples[i]);
        EXPECT_GT(loudest, 10000); // a 0.5 sine, not silence
        std::free(decoded.samples);
    }
}

TEST(SoundDecoder, RefusesMissingUnknownAndManyChannelFiles) {
    TemporaryFolder folder;
    std::string threeChannels =
        writeEncoded(folder, "three.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 3, 100, 441);
    std::string garbage = folder.write("noise.mp3", std::vector<uint8_t>(300, 0x17));
    for (const std::string& path : {threeChannels, garbage, folder.file("missing.ogg")}) {
        SCOPED_TRACE(path);
        SoundDecoder::Decoded decoded;
        EXPECT_FALSE(SoundDecoder::decodeFile(path, decoded));
        EXPECT_EQ(decoded.samples, nullptr);
    }
}

// A header's frame count is a claim: a 90-byte file saying it holds a gigabyte of samples is
// refused unread, and one whose claim is within the bound but beyond its bytes gives the frames
// it has.
TEST(SoundDecoder, AHeaderClaimingMoreFramesThanTheFileHoldsIsNotBelieved) {
    TemporaryFolder folder;
    // Two 36-byte MPEG-2 layer III frames (8 kbit/s, 16 kHz, mono, 576 samples each) and the start
    // of a third; the first carries a "Xing" header whose frame count is `frames`.
    auto claimingMp3 = [](uint32_t frames) {
        const std::vector<uint8_t> header = {0xFF, 0xF3, 0x18, 0xC0};
        std::vector<uint8_t> bytes = header;
        bytes.resize(13, 0);
        bytes.insert(bytes.end(), {'X', 'i', 'n', 'g', 0, 0, 0, 1});
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(uint8_t(frames >> shift));
        bytes.resize(36, 0);
        for (int frame = 0; frame < 2; ++frame) {
            bytes.insert(bytes.end(), header.begin(), header.end());
            bytes.resize(bytes.size() + (frame == 0 ? 32 : 14), 0);
        }
        return bytes;
    };
    const std::vector<uint8_t> level = level16(23, 0.25);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool decoded;
    };
    const Case cases[] = {
        {"claims-1gb.mp3", claimingMp3(1u << 20), false},
        {"claims-everything.mp3", claimingMp3(0xFFFFFFFFu), false},
        {"claims-50mb.mp3", claimingMp3(45000), true},
        // libsndfile measures a PCM file's data itself.
        {"claims-2gb.wav", wavBytes({1, 1, kRate, 16}, level, 0x7FFFFFF0u), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.write(c.name, c.bytes);
        SoundDecoder::Decoded decoded;
        std::string why;
        EXPECT_EQ(SoundDecoder::decodeFile(path, decoded, &why), c.decoded) << why;
        EXPECT_EQ(why.empty(), c.decoded) << why;
        if (c.decoded) {
            EXPECT_GT(decoded.size, 0);
            EXPECT_LT(decoded.size, 8192);
        } else {
            EXPECT_NE(why.find("claiming"), std::string::npos) << why;
        }
        std::free(decoded.samples);
    }
}

// A file within the bound on files whose samples are beyond the bound on samples is refused.
TEST(SoundDecoder, ASoundOfMoreSamplesThanTheBoundIsRefused) {
    TemporaryFolder folder;
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM; // 4 bits a sample: a quarter of what it decodes to
    const std::string path = folder.file("long.wav");
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const std::vector<short> silence(1 << 16, 0);
    const int64_t frames = SoundDecoder::kMaximumDecodedSize / 2 + (1 << 16);
    for (int64_t written = 0; written < frames; written += int64_t(silence.size()))
        sf_writef_short(file, silence.data(), sf_count_t(silence.size()));
    sf_close(file);
    ASSERT_LT(std::filesystem::file_size(path), SoundDecoder::kMaximumWholeFileSize);
    SoundDecoder::Decoded decoded;
    std::string why;
    EXPECT_FALSE(SoundDecoder::decodeFile(path, decoded, &why));
    EXPECT_EQ(decoded.samples, nullptr);
    EXPECT_FALSE(why.empty());
}

TEST(SoundDecoder, StreamsChunksAndSeeks) {
    TemporaryFolder folder;
    std::string path = folder.write("ramp.wav", wavBytes({1, 1, 8000, 16}, level16(1000, 0.25)));
    auto decoder = SoundDecoder::open(path);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->frames(), 1000);
    EXPECT_DOUBLE_EQ(decoder->duration(), 0.125);
    std::vector<int16_t> chunk(600);
    EXPECT_EQ(decoder->read(chunk.data(), 600), 600);
    EXPECT_EQ(decoder->read(chunk.data(), 600), 400);
    EXPECT_EQ(decoder->read(chunk.data(), 600), 0);
    ASSERT_TRUE(decoder->seek(0));
    EXPECT_EQ(decoder->read(chunk.data(), 600), 600);
}

// Streamed music is decoded while it plays, and the decoder skips what it cannot read: a damaged
// or padded MP3 is refused before, a cut one (a shorter sound) and its trailing tag are not.
TEST(SoundDecoder, StreamedMp3WhoseFramesDoNotFollowOneAnotherIsRefused) {
    TemporaryFolder folder;
    std::string clean =
        writeEncoded(folder, "tune.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 441);
    ASSERT_FALSE(clean.empty());
    std::ifstream in(clean, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 2000u);
    auto flippedAt = [&](size_t at) {
        std::vector<uint8_t> copy = bytes;
        copy[at] ^= 0xA5;
        return copy;
    };
    std::vector<uint8_t> padded = bytes;
    padded.resize(bytes.size() + 4096, 0);
    std::vector<uint8_t> tagged = bytes;
    std::vector<uint8_t> tag(128, ' ');
    std::memcpy(tag.data(), "TAG", 3);
    tagged.insert(tagged.end(), tag.begin(), tag.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"clean.mp3", bytes, true},
        {"cut.mp3", std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(bytes.size() / 2)), true},
        {"tagged.mp3", tagged, true},
        {"first-byte.mp3", flippedAt(0), false},
        {"padded.mp3", padded, false},
        {"empty.mp3", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(SoundDecoder::checkStreamedFile(folder.write(c.name, c.bytes), &why), c.accepted) << why;
        EXPECT_EQ(why.empty(), c.accepted);
    }
    // A file beyond the bound is refused unread: only its size is asked.
    std::string huge = folder.write("huge.ogg", std::vector<uint8_t>(16, 1));
    std::filesystem::resize_file(huge, SoundDecoder::kMaximumStreamedFileSize + 1);
    std::string why;
    EXPECT_FALSE(SoundDecoder::checkStreamedFile(huge, &why));
    EXPECT_NE(why.find("bytes"), std::string::npos);
    EXPECT_TRUE(SoundDecoder::checkStreamedFile(folder.file("missing.mp3"), &why));
}
