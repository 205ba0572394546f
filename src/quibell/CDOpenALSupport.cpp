/*
 * Turns sound files into sample data that OpenAL can take. CDLoadAudioFileData() picks one of two
 * readers by the file's extension, and both answer an allocated block with its size, format and
 * frequency.
 */
#include "quibell/CDOpenALSupport.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundDecoder.h"
#include "platform/sound/WavReader.h"

#include <algorithm>
#include <cctype>

// The basic OpenAL formats are consecutive numbers, so the format is a sum: 2 is added for stereo
// and 1 for 16 bits. A 16-bit stereo file gives 0x1100 + 2 + 1 = 0x1103, which is
// AL_FORMAT_STEREO16.
void* CDReadWavePCM(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                    ALsizei* outSampleRate) {
    WavReader::Result result = WavReader::readFile(path);
    // Only damage is logged; the other failures answer null without a message.
    if (result.status == WavReader::Status::Damaged)
        logLine(LogLevel::Warning, "Sound: refused damaged sound file %s (%s)", path.c_str(),
                result.reason.c_str());
    if (result.status != WavReader::Status::Ok) return nullptr;
    *outDataSize = result.size;
    *outDataFormat = AL_FORMAT_MONO8 + (result.channels == 2 ? 2 : 0) + (result.bitsPerSample == 16 ? 1 : 0);
    *outSampleRate = static_cast<ALsizei>(result.sampleRate);
    return result.samples;
}

void* CDDecodeAudioFilePCM16(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                             ALsizei* outSampleRate) {
    SoundDecoder::Decoded decoded;
    std::string why;
    if (!SoundDecoder::decodeFile(path, decoded, &why)) {
        // A failure without a reason stays out of the log.
        if (!why.empty())
            logLine(LogLevel::Warning, "Sound: refused damaged sound file %s (%s)", path.c_str(),
                    why.c_str());
        return nullptr;
    }
    *outDataSize = decoded.size;
    *outDataFormat = decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    *outSampleRate = decoded.sampleRate;
    return decoded.samples;
}

void* CDLoadAudioFileData(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                          ALsizei* outSampleRate) {
    std::string extension = Paths::pathExtension(path);
    // Lower case makes \"WAV\" match too; the unsigned char matters because std::tolower is
    // undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension.empty() || extension == "wav")
        return CDReadWavePCM(path, outDataSize, outDataFormat, outSampleRate);
    return CDDecodeAudioFilePCM16(path, outDataSize, outDataFormat, outSampleRate);
}

void CDSetMixerOutputRate(double rate) {
    // OpenAL Soft has no mixer-rate procedure of its own: the rate is asked for when the engine's
    // context is created on the device.
    AudioDevice::setMixerOutputRate(rate);
}
