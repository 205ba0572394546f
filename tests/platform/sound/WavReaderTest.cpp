/*
 * Feeds WAV files built in memory to WavReader and checks both the samples and the status that
 * come back. The status separates sound files in a format that is not played, files whose
 * structure is broken, and files that cannot be opened. Where samples are returned they must be
 * the file's own bytes, and the caller has to free them. Most tests use readMemory; the last goes
 * through readFile.
 */
#include "platform/sound/WavReader.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <cstring>

using namespace soundtest;

namespace {
// Owns the sample buffer of one result and frees it even when an ASSERT leaves the test early. A
// result without samples holds null, which free accepts. Don't copy a Freed, as both copies would
// free the same buffer.
struct Freed {
    WavReader::Result result;
    explicit Freed(WavReader::Result r) : result(std::move(r)) {}
    ~Freed() { std::free(result.samples); }
};
} // namespace

TEST(WavReader, AcceptedFilesKeepTheirBytes) {
    struct Case {
        const char* name;
        WavSpec spec;
        std::vector<uint8_t> data;
    };
    // The spec lists format tag, channels, sample rate and bits per sample, then the big-endian
    // and extensible flags. The 8-bit case has an odd size, and its 777 bytes must come back as
    // 777.
    const Case cases[] = {
        {"16-bit stereo 44100", {1, 2, 44100, 16}, sine16(1000, 2, 440, 0.5)},
        {"8-bit mono 22050", {1, 1, 22050, 8}, std::vector<uint8_t>(777, 0x80)},
        {"extensible PCM", {1, 2, 48000, 16, false, true}, sine16(64, 2, 440, 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = wavBytes(c.spec, c.data);
        Freed read(WavReader::readMemory(bytes.data(), bytes.size()));
        ASSERT_EQ(read.result.status, WavReader::Status::Ok) << read.result.reason;
        EXPECT_EQ(read.result.channels, c.spec.channels);
        EXPECT_EQ(read.result.bitsPerSample, c.spec.bitsPerSample);
        EXPECT_EQ(read.result.sampleRate, c.spec.sampleRate);
        ASSERT_EQ(read.result.size, static_cast<int32_t>(c.data.size()));
        EXPECT_EQ(std::memcmp(read.result.samples, c.data.data(), c.data.size()), 0);
    }
}

TEST(WavReader, RefusesFormatsItDoesNotPlay) {
    struct Case {
        const char* name;
        WavSpec spec;
    };
    // These files are whole but of a kind that is not played, so the answer is Refused, not
    // Damaged. An extensible header is no reason by itself: the extensible PCM case above is
    // accepted, while the float one here is not.
    const Case cases[] = {
        {"24-bit", {1, 2, 44100, 24}},           {"32-bit float", {3, 1, 44100, 32}},
        {"big-endian", {1, 2, 44100, 16, true}}, {"IMA ADPCM", {0x11, 1, 44100, 4}},
        {"three channels", {1, 3, 44100, 16}},   {"extensible float", {3, 2, 44100, 32, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = wavBytes(c.spec, std::vector<uint8_t>(96, 0));
        Freed read(WavReader::readMemory(bytes.data(), bytes.size()));
        EXPECT_EQ(read.result.status, WavReader::Status::Refused);
        EXPECT_EQ(read.result.samples, nullptr);
    }
}

TEST(WavReader, DamagedFilesAreReportedWithAReason) {
    auto good = wavBytes({1, 1, 44100, 16}, sine16(100, 1, 440, 0.5));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The RIFF header takes 12 bytes and the format chunk 8 + 16, which makes 36; the list chunk
    // adds 14. The cut at 50 thus falls just before the data chunk.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36 + 14); // format and list chunks only
    std::vector<uint8_t> wrongAlign = good;
    // Byte 32 is the low byte of the block align: 12 for the RIFF header, 8 for the chunk's own
    // header and 12 for the fields before it.
    wrongAlign[32] = 3; // block align of a 16-bit mono file must be 2
    // An empty vector may hand over a null pointer, so the size has to be checked before any byte
    // is read. The cut at 24 leaves the format tag and channel count but no sample rate. The
    // overlong chunk claims 100000 bytes where only 200 follow.
    const Case cases[] = {
        {"empty", {}, "truncated header"},
        {"cut inside the RIFF header", std::vector<uint8_t>(good.begin(), good.begin() + 8),
         "truncated header"},
        {"cut inside the format chunk", std::vector<uint8_t>(good.begin(), good.begin() + 24),
         "truncated header"},
        {"data chunk longer than the file", wavBytes({1, 1, 44100, 16}, sine16(100, 1, 440, 0.5), 100000),
         "data chunk runs past the end of the file"},
        {"not a RIFF file", std::vector<uint8_t>(64, 'x'), "not a RIFF WAVE file"},
        {"no data chunk", noData, "no data chunk"},
        {"frame size inconsistent", wrongAlign, "frame size does not match the format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Freed read(WavReader::readMemory(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(read.result.status, WavReader::Status::Damaged);
        EXPECT_EQ(read.result.reason, c.reason);
        EXPECT_EQ(read.result.samples, nullptr);
    }
}

TEST(WavReader, DropsATrailingPartialFrame) {
    // Ten frames of 16-bit stereo take 10 * 4 = 40 bytes. The extra byte makes 41, and the size
    // reported goes back down to 40.
    std::vector<uint8_t> data = sine16(10, 2, 440, 0.5);
    data.push_back(1); // one byte of an eleventh frame
    auto bytes = wavBytes({1, 2, 44100, 16}, data);
    Freed read(WavReader::readMemory(bytes.data(), bytes.size()));
    ASSERT_EQ(read.result.status, WavReader::Status::Ok);
    EXPECT_EQ(read.result.size, 40);
}

TEST(WavReader, ReadsFilesAndReportsMissingOnes) {
    TemporaryFolder folder;
    std::string path = folder.write("tone.wav", wavBytes({1, 1, 8000, 8}, std::vector<uint8_t>(8000, 0x90)));
    Freed read(WavReader::readFile(path));
    ASSERT_EQ(read.result.status, WavReader::Status::Ok);
    EXPECT_EQ(read.result.size, 8000);
    // A missing file is Unreadable rather than Damaged, so a caller can tell the two apart.
    Freed missing(WavReader::readFile(folder.file("missing.wav")));
    EXPECT_EQ(missing.result.status, WavReader::Status::Unreadable);
    // The same sound with zeros after it beyond the bound (sparse): damaged, never read.
    std::filesystem::resize_file(path, WavReader::kMaximumFileSize + 1);
    Freed padded(WavReader::readFile(path));
    EXPECT_EQ(padded.result.status, WavReader::Status::Damaged);
    EXPECT_NE(padded.result.reason.find("more than a sound file may hold"), std::string::npos);
}
