#pragma once
// Whole-file reads and zlib inflation (gzip files, CCZ files, in-memory zlib or gzip streams).
//
// Buffers handed out through `out` are allocated with malloc and belong to the caller, who frees
// them with free(). Lengths claimed by file headers are never trusted: a claim above
// kZipMaximumInflatedLength, a claim larger than what the stream really holds, or a stream that
// ends early gives a logged failure and no buffer.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kZipMaximumInflatedLength = 64u * 1024u * 1024u;

// The largest file the engine reads whole (images, PVR and compressed files): far beyond any
// picture the game ships, well short of what a damaged or padded file could claim.
inline constexpr std::size_t kLoadFileMaximumSize = 32u * 1024u * 1024u;
// The file's length with a new buffer holding the whole file; -1 and no buffer on failure. A file
// larger than kLoadFileMaximumSize is refused unread, with a line naming it.
int ccLoadFileIntoMemory(const char* path, unsigned char** out);
// The length of the unpacked content of a gzip file, with a new buffer; -1 and no buffer on failure.
int ccInflateGZipFile(const char* path, unsigned char** out);
// The uncompressed length from the CCZ header, with a new buffer; -1 and no buffer on failure.
int ccInflateCCZFile(const char* path, unsigned char** out);
// The same for CCZ bytes already in memory (the file reader and the fuzz target share it).
int ccInflateCCZBuffer(const unsigned char* data, std::size_t length, unsigned char** out);
// The gzip file reader on bytes already in memory (`name` names them in log lines): one or more
// gzip members, or bytes without a gzip header taken as they are; -1 and no buffer on failure.
int ccInflateGZipBuffer(const unsigned char* data, std::size_t length, unsigned char** out,
                        const char* name = nullptr);
// The length of the inflated content of a zlib or gzip stream in memory, with a new buffer; 0 and
// no buffer on failure.
unsigned int ccInflateBufferWithHint(const unsigned char* data, unsigned int length, unsigned char** out,
                                     unsigned int outLengthHint);
// ccInflateBufferWithHint with a hint of 256 KB.
unsigned int ccInflateBuffer(const unsigned char* data, unsigned int length, unsigned char** out);
