/*
 * Opens, describes and closes the OpenAL devices that sound is played on, either the default
 * output or a loopback device that mixes on request. The choice, the requested rate and the
 * attributes of each open loopback device are shared state behind one mutex. A caller opens a
 * device, creates its contexts with the attributes given for it, and closes it here so that its
 * record goes too.
 */
#include "platform/sound/AudioDevice.h"

#include "foundation/Log.h"

#include <AL/alext.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {
std::mutex stateMutex;
int loopbackFrequency = 0;
bool noDevice = false;
bool noDeviceReported = false;
double requestedRate = 0;
// Holds the open loopback devices with the attributes they were opened with; being in this map is
// what makes a device a loopback one.
std::map<ALCdevice*, std::vector<ALCint>> loopbackDevices;

LPALCLOOPBACKOPENDEVICESOFT loopbackOpen() {
    // Looked up once and kept, a null answer included.
    static auto procedure = AudioDevice::extensionProcedure<LPALCLOOPBACKOPENDEVICESOFT>(
        "ALC_SOFT_loopback", "alcLoopbackOpenDeviceSOFT");
    return procedure;
}

LPALCRENDERSAMPLESSOFT loopbackRender() {
    static auto procedure =
        AudioDevice::extensionProcedure<LPALCRENDERSAMPLESSOFT>("ALC_SOFT_loopback", "alcRenderSamplesSOFT");
    return procedure;
}

// Callers hold stateMutex, which guards the flag.
void reportNoDevice(const char* why) {
    // Once per process: a machine without sound stays without sound, and the log should say so
    // only once, not at every engine start.
    if (noDeviceReported) return;
    noDeviceReported = true;
    logLine(LogLevel::Warning, "Sound: %s; effects and music are silent", why);
}
} // namespace

ALCdevice* AudioDevice::openOutput(std::vector<ALCint>& contextAttributes) {
    std::lock_guard lock(stateMutex);
    contextAttributes.clear();
    if (noDevice) {
        reportNoDevice("no audio output device");
        return nullptr;
    }
    if (loopbackFrequency > 0) {
        auto open = loopbackOpen();
        ALCdevice* device = open ? open(nullptr) : nullptr;
        if (!device) {
            reportNoDevice("the loopback audio device is not available");
            return nullptr;
        }
        // The engine's rate wins over the test's: with loopback at 44100 and a requested rate of
        // 22050, the context mixes at 22050.
        int frequency = requestedRate > 0 ? static_cast<int>(requestedRate) : loopbackFrequency;
        // Key and value pairs closed by a zero, as OpenAL expects. HRTF is switched off so that
        // the stereo samples are mixed without that filter.
        contextAttributes = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             frequency,
                             ALC_HRTF_SOFT,
                             ALC_FALSE,
                             0};
        loopbackDevices[device] = contextAttributes;
        return device;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        reportNoDevice("no audio output device");
        return nullptr;
    }
    if (requestedRate > 0) contextAttributes = {ALC_FREQUENCY, static_cast<ALCint>(requestedRate), 0};
    return device;
}

// A loopback device answers the attributes recorded when it was opened, so a later
// setMixerOutputRate does not alter them. A real device gets the rate requested now, or an empty
// list when none is.
std::vector<ALCint> AudioDevice::contextAttributesFor(ALCdevice* device) {
    std::lock_guard lock(stateMutex);
    auto found = loopbackDevices.find(device);
    if (found != loopbackDevices.end()) return found->second;
    if (requestedRate > 0) return {ALC_FREQUENCY, static_cast<ALCint>(requestedRate), 0};
    return {};
}

void AudioDevice::close(ALCdevice* device) {
    if (!device) return;
    {
        // The record goes before the device is closed, since a device opened later may get the
        // same address and would be taken for a loopback one. The lock covers just the map, not
        // the OpenAL call.
        std::lock_guard lock(stateMutex);
        loopbackDevices.erase(device);
    }
    alcCloseDevice(device);
}

void AudioDevice::setMixerOutputRate(double rate) {
    std::lock_guard lock(stateMutex);
    requestedRate = rate;
}

double AudioDevice::mixerOutputRate() {
    std::lock_guard lock(stateMutex);
    return requestedRate;
}

void AudioDevice::useLoopbackForTesting(int frequency) {
    std::lock_guard lock(stateMutex);
    loopbackFrequency = frequency;
}

void AudioDevice::simulateNoDeviceForTesting(bool value) {
    std::lock_guard lock(stateMutex);
    noDevice = value;
}

void AudioDevice::resetNoDeviceReportForTesting() {
    std::lock_guard lock(stateMutex);
    noDeviceReported = false;
}

bool AudioDevice::isLoopback(ALCdevice* device) {
    std::lock_guard lock(stateMutex);
    return device && loopbackDevices.count(device) > 0;
}

void AudioDevice::renderSamples(ALCdevice* device, float* interleaved, int frames) {
    // isLoopback takes stateMutex itself, and the mutex is not recursive, so this method must not
    // hold it. When a check fails the buffer is left as it was, not filled with silence.
    auto render = loopbackRender();
    if (!render || !isLoopback(device) || frames <= 0) return;
    render(device, interleaved, frames);
}
