/*
 * Checks that sound files become OpenAL sample data with the right format, size and rate, that
 * unsuitable files are refused, and that relative sound paths are looked up in the bundle. The
 * loader tests write small files into a temporary folder and load them through Decoded, which
 * keeps the returned data and the three outputs together. The log separates the kinds of refusal:
 * an unsupported or missing file stays silent, a damaged one is named in a message.
 */
#include "quibell/CDOpenALSupport.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "quibell/CDUtilities.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace soundtest;

namespace {
// Loads in the constructor and frees the data in the destructor, so the loader has to return
// memory that std::free() accepts. The -7 in each output shows whether the loader wrote there. A
// copy would free the same data twice, so keep one object per load.
struct Decoded {
    void* data = nullptr;
    ALsizei size = -7;
    ALenum format = -7;
    ALsizei rate = -7;
    explicit Decoded(const std::string& path) { data = CDLoadAudioFileData(path, &size, &format, &rate); }
    ~Decoded() { std::free(data); }
};
} // namespace

TEST(CDLoadAudioFileData, ChoosesTheDecoderByExtension) {
    TemporaryFolder folder;
    // The same 8-bit WAV bytes under several names: the WAV reader keeps 8 bits, the converting
    // decoder answers 16.
    auto bytes = wavBytes({1, 1, 22050, 8}, std::vector<uint8_t>(2205, 0xC0));
    struct Case {
        const char* name;
        ALenum format;
        ALsizei size;
    };
    // The case of the extension does not matter, and a name without one goes to the WAV reader.
    // The data is 2205 one-byte samples, so it stays 2205 bytes there and doubles to 4410 in the
    // decoder that widens to 16 bits.
    const Case cases[] = {
        {"a.wav", AL_FORMAT_MONO8, 2205}, {"b.WAV", AL_FORMAT_MONO8, 2205},  {"c.Wav", AL_FORMAT_MONO8, 2205},
        {"d", AL_FORMAT_MONO8, 2205},     {"e.caf", AL_FORMAT_MONO16, 4410}, {"f.mp3", AL_FORMAT_MONO16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded decoded(folder.write(c.name, bytes));
        // A size of 0 in the table marks the row whose size and rate are not compared.
        if (c.size == 0) { // libsndfile sees a WAV file named .mp3 as what it is; only the format tells
            ASSERT_TRUE(decoded.data);
            EXPECT_EQ(decoded.format, c.format);
            continue;
        }
        ASSERT_TRUE(decoded.data);
        EXPECT_EQ(decoded.format, c.format);
        EXPECT_EQ(decoded.size, c.size);
        EXPECT_EQ(decoded.rate, 22050);
    }
}

TEST(CDLoadAudioFileData, FormatsOfDecodedFiles) {
    TemporaryFolder folder;
    // 4410 frames of two 16-bit channels make 17640 bytes, which the WAV reader must hand back
    // unchanged.
    auto stereo = sine16(4410, 2, 441, 0.5);
    Decoded wav(folder.write("stereo.wav", wavBytes({1, 2, 44100, 16}, stereo)));
    ASSERT_TRUE(wav.data);
    // These are OpenAL's own numbers: 0x1103 is AL_FORMAT_STEREO16 and 0x1101, further down,
    // AL_FORMAT_MONO16.
    EXPECT_EQ(wav.format, 0x1103);
    EXPECT_EQ(wav.rate, 44100);
    ASSERT_EQ(wav.size, static_cast<ALsizei>(stereo.size()));
    EXPECT_EQ(std::memcmp(wav.data, stereo.data(), stereo.size()), 0);

    // MP3 and Vorbis are lossy, so the samples cannot be compared byte by byte; format and rate
    // are checked instead.
    Decoded mp3(writeEncoded(folder, "music.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 441));
    ASSERT_TRUE(mp3.data);
    EXPECT_EQ(mp3.format, 0x1103);
    EXPECT_EQ(mp3.rate, 44100);
    Decoded mono(writeEncoded(folder, "mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 4410, 441));
    ASSERT_TRUE(mono.data);
    EXPECT_EQ(mono.format, 0x1101);
}

TEST(CDLoadAudioFileData, RefusalsLeaveTheOutputsAlone) {
    TemporaryFolder folder;
    LogCapture log;
    // Three channels appear twice, as WAV and as CAF, so that both decoders have to refuse them.
    // Likewise a missing file is asked for under an extension of each decoder.
    const std::string paths[] = {
        folder.write("deep.wav", wavBytes({1, 2, 44100, 24}, std::vector<uint8_t>(60))),
        folder.write("big.wav", wavBytes({1, 2, 44100, 16, true}, std::vector<uint8_t>(60))),
        folder.write("packed.wav", wavBytes({2, 1, 44100, 4}, std::vector<uint8_t>(60))),
        folder.write("three.wav", wavBytes({1, 3, 44100, 16}, std::vector<uint8_t>(60))),
        writeEncoded(folder, "three.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 3, 100, 441),
        folder.file("missing.wav"),
        folder.file("missing.ogg"),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Decoded decoded(path);
        EXPECT_EQ(decoded.data, nullptr);
        EXPECT_EQ(decoded.size, -7);
        EXPECT_EQ(decoded.format, -7);
        EXPECT_EQ(decoded.rate, -7);
    }
    EXPECT_EQ(log.text(), ""); // refused formats are not damage
}

TEST(CDLoadAudioFileData, DamagedFilesAreRefusedWithALogLine) {
    TemporaryFolder folder;
    auto good = wavBytes({1, 1, 44100, 16}, sine16(100, 1, 441, 0.5));
    // A plain WAV header takes 44 bytes, so a cut at 20 ends inside it.
    std::string truncated = folder.write("cut.wav", std::vector<uint8_t>(good.begin(), good.begin() + 20));
    // The data chunk claims 5000 bytes while 100 mono 16-bit frames supply 200.
    std::string overlong =
        folder.write("long.wav", wavBytes({1, 1, 44100, 16}, sine16(100, 1, 441, 0.5), 5000));
    LogCapture log;
    EXPECT_EQ(Decoded(truncated).data, nullptr);
    EXPECT_EQ(Decoded(overlong).data, nullptr);
    EXPECT_TRUE(log.contains("refused damaged sound file " + truncated + " (truncated header)"));
    EXPECT_TRUE(log.contains("refused damaged sound file " + overlong +
                             " (data chunk runs past the end of the file)"));
    // A compressed sound that is there but does not decode is named too.
    std::string garbled = folder.write("garbled.ogg", std::vector<uint8_t>(64, 0xA5));
    // Emptied so that the warning found below can come from this load alone.
    log.clear();
    EXPECT_EQ(Decoded(garbled).data, nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "refused damaged sound file " + garbled)) << log.text();
}

// A relative path is joined to the bundle folder if a file is found there and comes back unchanged
// otherwise. So jump.wav, which lies in sounds, is not found by its bare name, and the folder
// sounds does not count as a file. An absolute path is returned as it is, even if nothing exists
// there.
TEST(CDUtilities, ResolvesPathsAgainstTheBundle) {
    TemporaryFolder bundle;
    bundle.write("sounds/jump.wav", {1});
    bundle.write("click.caf", {1});
    Paths::setBundle(bundle.root().string());
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("/abs/x.wav"), "/abs/x.wav");
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("sounds/jump.wav"), bundle.file("sounds/jump.wav"));
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("click.caf"), bundle.file("click.caf"));
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("jump.wav"), "jump.wav");
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath("sounds"), "sounds");
    EXPECT_EQ(CDUtilities::fullPathFromRelativePath(""), "");
}
