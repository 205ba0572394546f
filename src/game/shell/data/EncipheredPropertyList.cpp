/*
 * Packs property-list bytes into an enciphered file image and unpacks such images again. encipher
 * writes the length header, pads the body and runs the cipher over it; decipher checks the sizes
 * and the header before it undoes this. read adds the parsing, and readFile puts a size limit and
 * the file access in front of read. The header stays in plain text, because its length tells
 * decipher where the padding starts.
 */
#include "game/shell/data/EncipheredPropertyList.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/BlowfishContext.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace pello {

namespace {
// The header's length as the C library's atoi reads it (optional sign, then digits), kept
// within the 8 header bytes. Digits that never end are refused rather than read further.
std::optional<long long> parseHeaderLength(const uint8_t* header) {
    std::size_t i = 0;
    while (i < EncipheredPropertyList::kHeaderSize && (header[i] == ' ' || header[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < EncipheredPropertyList::kHeaderSize && (header[i] == '-' || header[i] == '+')) {
        negative = header[i] == '-';
        ++i;
    }
    long long value = 0;
    std::size_t digits = 0;
    // At most seven digits can pass the check below, so the value cannot overflow.
    for (; i < EncipheredPropertyList::kHeaderSize && header[i] >= '0' && header[i] <= '9'; ++i, ++digits)
        value = value * 10 + (header[i] - '0');
    if (i == EncipheredPropertyList::kHeaderSize) return std::nullopt; // no terminator within the header
    // Like atoi, a header without digits counts as 0, which decipher accepts and turns into an
    // empty list.
    if (digits == 0) return 0;
    return negative ? -value : value;
}
} // namespace

std::optional<Data> EncipheredPropertyList::encipher(const Data& propertyList, const char* key) {
    std::size_t n = propertyList.size();
    if (n > kMaximumLength) {
        logLine(LogLevel::Warning, "Enciphered property list: %zu bytes do not fit the length header", n);
        return std::nullopt;
    }
    // Rounds up to the next multiple of 8 and adds a whole block when n is one already: 13 gives
    // 16, 16 gives 24 and 0 gives 8.
    std::size_t m = n - n % 8 + 8;
    // Zero-filled, so the padding and the header bytes after the digits are zeros.
    Data file(kHeaderSize + m, 0);
    std::snprintf(reinterpret_cast<char*>(file.data()), kHeaderSize, "%zu", n);
    // An empty list may have no storage to point to, and memcpy must not be given a null pointer.
    if (n != 0) std::memcpy(file.data() + kHeaderSize, propertyList.data(), n);
    BlowfishContext context;
    context.setKey(key);
    context.encrypt(file.data() + kHeaderSize, m);
    return file;
}

std::optional<Data> EncipheredPropertyList::decipher(const uint8_t* bytes, std::size_t size, const char* key,
                                                     const std::string& name) {
    if (size < kHeaderSize + 8) {
        logLine(LogLevel::Warning, "Enciphered file %s: %zu bytes are too short for a header and a block",
                name.c_str(), size);
        return std::nullopt;
    }
    std::size_t bodySize = size - kHeaderSize;
    if (bodySize % 8 != 0) {
        logLine(LogLevel::Warning,
                "Enciphered file %s: its body of %zu bytes is not a whole number of blocks", name.c_str(),
                bodySize);
        return std::nullopt;
    }
    std::optional<long long> length = parseHeaderLength(bytes);
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    if (!length || *length < 0 || static_cast<unsigned long long>(*length) > bodySize) {
        logLine(LogLevel::Warning, "Enciphered file %s: its header length does not fit its body of %zu bytes",
                name.c_str(), bodySize);
        return std::nullopt;
    }
    // The cipher works in place, so it gets a copy and the caller's bytes stay as they were.
    Data body(bytes + kHeaderSize, bytes + size);
    BlowfishContext context;
    context.setKey(key);
    context.decrypt(body.data(), body.size());
    // Cuts off the padding. A wrong key is not noticed here; it gives meaningless bytes that read
    // then fails to parse.
    body.resize(static_cast<std::size_t>(*length));
    return body;
}

std::optional<Value> EncipheredPropertyList::read(const uint8_t* bytes, std::size_t size, const char* key,
                                                  const std::string& name) {
    std::optional<Data> plain = decipher(bytes, size, key, name);
    if (!plain) return std::nullopt;
    std::optional<Value> value = PropertyList::read(*plain);
    if (!value)
        logLine(LogLevel::Warning, "Enciphered file %s does not decipher to a property list", name.c_str());
    return value;
}

std::optional<Value> EncipheredPropertyList::readFile(const std::string& path, const char* key) {
    // Checked before reading: a file in the home may be anything, of any size.
    struct stat info {};
    // A path that cannot be examined or is not a regular file passes this test and is left to
    // FileUtils::readFile. The limit works out as 8 + 9,999,992 + 8 = 10,000,008 bytes.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uint64_t>(info.st_size) > kMaximumFileSize) {
        logLine(LogLevel::Warning,
                "Enciphered file %s: %lld bytes, more than such a file may hold (%zu); not read",
                path.c_str(), static_cast<long long>(info.st_size), kMaximumFileSize);
        return std::nullopt;
    }
    std::optional<Data> bytes = FileUtils::readFile(path);
    // The size is tested again because the file may have grown between the check above and the
    // read.
    if (bytes && bytes->size() > kMaximumFileSize) {
        logLine(LogLevel::Warning, "Enciphered file %s grew beyond %zu bytes while read; not read",
                path.c_str(), kMaximumFileSize);
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    // A missing table reads as nothing without a word; one that is there but empty is damaged.
    if (bytes->empty()) {
        logLine(LogLevel::Warning, "Enciphered file %s is empty; not read", path.c_str());
        return std::nullopt;
    }
    return read(bytes->data(), bytes->size(), key, path);
}

} // namespace pello
