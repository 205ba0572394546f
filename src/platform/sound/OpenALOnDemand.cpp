// OpenAL's entry points, opened with the first sound call (see OnDemandLibrary.h). Without the
// library no device opens, so the sound engine stays silent as on a machine without a sound card;
// the getters and generators still fill what they are given with zeros.
#include "platform/system/OnDemandLibrary.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace {
// Being local to the function, the library object is made on the first call, so it is ready even
// for a call from another static's constructor. The entry points below share this one object.
OnDemandLibrary& openALLibrary() {
    static OnDemandLibrary library("libopenal.so.1", "effects and music are silent");
    return library;
}

} // namespace

// Each entry gives the library, return type, name, parameters, arguments to pass on and, last, the
// answer for when there is no library, left empty for void. These answers lead callers down their
// ordinary failure path: a null alcGetCurrentContext makes MusicPlayer::createVoice return false,
// and the music then plays silently. alGetError answers AL_NO_ERROR, so it cannot tell a caller
// that the library is absent.
PELLO_FORWARD_TO(openALLibrary(), void, alBufferData,
                 (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq),
                 (buffer, format, data, size, freq), )
PELLO_FORWARD_TO(openALLibrary(), void, alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers), )
PELLO_FORWARD_TO(openALLibrary(), void, alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources), )
PELLO_FORWARD_TO(openALLibrary(), ALenum, alGetError, (void), (), AL_NO_ERROR)
PELLO_FORWARD_TO(openALLibrary(), ALboolean, alIsSource, (ALuint source), (source), AL_FALSE)
PELLO_FORWARD_TO(openALLibrary(), void, alListenerf, (ALenum param, ALfloat value), (param, value), )
PELLO_FORWARD_TO(openALLibrary(), void, alSource3f,
                 (ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3),
                 (source, param, value1, value2, value3), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourcePause, (ALuint source), (source), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourcePlay, (ALuint source), (source), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourceQueueBuffers,
                 (ALuint source, ALsizei nb, const ALuint* buffers), (source, nb, buffers), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourceRewind, (ALuint source), (source), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourceStop, (ALuint source), (source), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourcef, (ALuint source, ALenum param, ALfloat value),
                 (source, param, value), )
PELLO_FORWARD_TO(openALLibrary(), void, alSourcei, (ALuint source, ALenum param, ALint value),
                 (source, param, value), )

PELLO_FORWARD_TO(openALLibrary(), ALCboolean, alcCloseDevice, (ALCdevice * device), (device), ALC_FALSE)
PELLO_FORWARD_TO(openALLibrary(), ALCcontext*, alcCreateContext, (ALCdevice * device, const ALCint* attrlist),
                 (device, attrlist), nullptr)
PELLO_FORWARD_TO(openALLibrary(), void, alcDestroyContext, (ALCcontext * context), (context), )
PELLO_FORWARD_TO(openALLibrary(), ALCdevice*, alcGetContextsDevice, (ALCcontext * context), (context),
                 nullptr)
PELLO_FORWARD_TO(openALLibrary(), ALCcontext*, alcGetCurrentContext, (void), (), nullptr)
PELLO_FORWARD_TO(openALLibrary(), ALCenum, alcGetError, (ALCdevice * device), (device), ALC_INVALID_DEVICE)
PELLO_FORWARD_TO(openALLibrary(), void*, alcGetProcAddress, (ALCdevice * device, const ALCchar* funcname),
                 (device, funcname), nullptr)
PELLO_FORWARD_TO(openALLibrary(), ALCboolean, alcIsExtensionPresent,
                 (ALCdevice * device, const ALCchar* extname), (device, extname), ALC_FALSE)
PELLO_FORWARD_TO(openALLibrary(), ALCboolean, alcMakeContextCurrent, (ALCcontext * context), (context),
                 ALC_FALSE)
PELLO_FORWARD_TO(openALLibrary(), ALCdevice*, alcOpenDevice, (const ALCchar* devicename), (devicename),
                 nullptr)

// Generators and getters: their outputs are written even without the library.
extern "C" void alGenBuffers(ALsizei n, ALuint* buffers) {
    // The static makes the lookup happen once, on the first call, and its result is kept for the
    // rest of the run. Taking the type from the header's own declaration keeps the pointer's
    // signature in step with it.
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGenBuffers)>("alGenBuffers");
    if (forwarded) return forwarded(n, buffers);
    // Zero is not the name of a generated buffer, so a caller can tell that it got none:
    // MusicPlayer::destroyVoice tests buffers_[0] in this way. A count of zero or less writes
    // nothing.
    for (ALsizei i = 0; i < n; ++i)
        buffers[i] = 0;
}

// Handled like alGenBuffers: without the library each requested name becomes 0, which code testing
// a source for non-zero takes as no source.
extern "C" void alGenSources(ALsizei n, ALuint* sources) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGenSources)>("alGenSources");
    if (forwarded) return forwarded(n, sources);
    for (ALsizei i = 0; i < n; ++i)
        sources[i] = 0;
}

// The value is written on both paths, since a caller may pass an uninitialised variable and read
// it straight after.
extern "C" void alGetBufferi(ALuint buffer, ALenum param, ALint* value) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGetBufferi)>("alGetBufferi");
    if (forwarded) return forwarded(buffer, param, value);
    *value = 0;
}

// Without the library this reads 0 whatever was passed to alListenerf before, as nothing here
// remembers what was set.
extern "C" void alGetListenerf(ALenum param, ALfloat* value) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGetListenerf)>("alGetListenerf");
    if (forwarded) return forwarded(param, value);
    *value = 0;
}

// All three outputs are cleared, so a position query without the library reads as the origin and
// not as leftover stack values.
extern "C" void alGetSource3f(ALuint source, ALenum param, ALfloat* value1, ALfloat* value2,
                              ALfloat* value3) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGetSource3f)>("alGetSource3f");
    if (forwarded) return forwarded(source, param, value1, value2, value3);
    *value1 = *value2 = *value3 = 0;
}

// As with the listener, a gain set earlier through alSourcef reads back as 0 when there is no
// library.
extern "C" void alGetSourcef(ALuint source, ALenum param, ALfloat* value) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGetSourcef)>("alGetSourcef");
    if (forwarded) return forwarded(source, param, value);
    *value = 0;
}

// Zero suits the queries used for streaming: no processed buffers means there is nothing to
// unqueue, and as a state it differs from AL_PLAYING, so a source is not taken to be playing.
extern "C" void alGetSourcei(ALuint source, ALenum param, ALint* value) {
    static const auto forwarded = openALLibrary().entryAs<decltype(&::alGetSourcei)>("alGetSourcei");
    if (forwarded) return forwarded(source, param, value);
    *value = 0;
}

// This counts among the getters because it hands names back through buffers. Without the library
// the caller receives zeros, not names it had queued, so they must not be put back into a list of
// usable buffers.
extern "C" void alSourceUnqueueBuffers(ALuint source, ALsizei nb, ALuint* buffers) {
    static const auto forwarded =
        openALLibrary().entryAs<decltype(&::alSourceUnqueueBuffers)>("alSourceUnqueueBuffers");
    if (forwarded) return forwarded(source, nb, buffers);
    for (ALsizei i = 0; i < nb; ++i)
        buffers[i] = 0;
}
