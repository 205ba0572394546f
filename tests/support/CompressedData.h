#pragma once
// Compressed forms of test content, made with zlib as the tools that pack the bundle make them.
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace CompressedData {
using Bytes = std::vector<uint8_t>;

// A zlib stream.
inline Bytes zlib(const Bytes& content) {
    uLongf length = compressBound(content.size());
    Bytes out(length);
    compress(out.data(), &length, content.data(), content.size());
    out.resize(length);
    return out;
}

// A gzip file.
inline Bytes gzip(const Bytes& content) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&stream, content.size()) + 32);
    stream.next_in = const_cast<Bytef*>(content.data());
    stream.avail_in = uInt(content.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A CCZ file: the big-endian header ("CCZ!", method, version, reserved, the length it claims for
// the content), then the zlib stream.
inline Bytes ccz(const Bytes& content, uint16_t method, uint16_t version, uint32_t claimed) {
    Bytes out = {'C',
                 'C',
                 'Z',
                 '!',
                 uint8_t(method >> 8),
                 uint8_t(method),
                 uint8_t(version >> 8),
                 uint8_t(version),
                 0,
                 0,
                 0,
                 0,
                 uint8_t(claimed >> 24),
                 uint8_t(claimed >> 16),
                 uint8_t(claimed >> 8),
                 uint8_t(claimed)};
    Bytes packed = zlib(content);
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// The usual CCZ file: zlib, version 2, its true length.
inline Bytes ccz(const Bytes& content) {
    return ccz(content, 0, 2, uint32_t(content.size()));
}
} // namespace CompressedData
