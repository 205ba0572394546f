#pragma once
// Where the sound engine's output goes. Normally the default OpenAL device; tests switch to OpenAL
// Soft's loopback device, which mixes only when asked (renderSamples) and needs no sound card.
// A machine without any output device gets one log line, and the callers carry on silently.
#include <AL/alc.h>

#include <vector>

class AudioDevice {
  public:
    // Opens the output device and fills the attributes its context must be created with (empty
    // for a real device). Answers null when there is no device.
    static ALCdevice* openOutput(std::vector<ALCint>& contextAttributes);

    // The attributes every further context on an open device must be created with.
    static std::vector<ALCint> contextAttributesFor(ALCdevice* device);
    // Closes a device that openOutput answered.
    static void close(ALCdevice* device);

    // The mixer rate asked for by the engine; applied to the next context created on a loopback
    // device, and as the requested frequency of a real one.
    static void setMixerOutputRate(double rate);
    static double mixerOutputRate();

    // Tests: every later openOutput gives a loopback device of stereo 32-bit float frames at
    // `frequency` hertz (0 returns to the default device).
    static void useLoopbackForTesting(int frequency);
    // Tests: every later openOutput fails, as on a machine with no sound card.
    static void simulateNoDeviceForTesting(bool noDevice);
    // Tests: the "no device" line is written again at the next failure.
    static void resetNoDeviceReportForTesting();

    static bool isLoopback(ALCdevice* device);
    // Mixes `frames` stereo float frames of a loopback device into `interleaved` (2 per frame).
    static void renderSamples(ALCdevice* device, float* interleaved, int frames);

    // An entry point of an OpenAL context extension; null where this OpenAL lacks the extension.
    template <typename Procedure>
    static Procedure extensionProcedure(const char* extension, const char* name) {
        return alcIsExtensionPresent(nullptr, extension)
                   ? reinterpret_cast<Procedure>(alcGetProcAddress(nullptr, name))
                   : nullptr;
    }
};
