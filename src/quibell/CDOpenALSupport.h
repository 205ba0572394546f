#pragma once
// Decoding sound files into OpenAL buffer data, and the mixer rate.
#include <AL/al.h>

#include <string>

// Decodes a whole file: WAV files (and files without an extension) through the WAV reader, every
// other extension through the converting decoder. Answers data allocated with malloc (the caller
// frees it) and fills size, OpenAL format and frequency; answers null and leaves them alone on
// any failure.
void* CDLoadAudioFileData(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                          ALsizei* outSampleRate);
void* CDReadWavePCM(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                    ALsizei* outSampleRate);
void* CDDecodeAudioFilePCM16(const std::string& path, ALsizei* outDataSize, ALenum* outDataFormat,
                             ALsizei* outSampleRate);

// The mixer output rate of the next OpenAL device.
void CDSetMixerOutputRate(double rate);
