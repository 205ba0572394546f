/*
 * Turns property lists into Value trees and back, with a libplist tree as the step between.
 * Reading passes the bytes through the validator, then libplist, then fromPlist, which copies
 * everything out before the tree is freed; writing builds a tree with toPlist, has libplist
 * serialise it and copies the result. The two directions treat bad content differently: one bad
 * node refuses a whole list on reading, while writing can drop a bad entry and keep the rest. The
 * check for outside values shares its text and leaf tests with the writer, so a change to those
 * moves both. Each walk is bounded by the validator's kMaxDepth.
 */
#include "foundation/storage/PropertyList.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyListValidator.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <plist/plist.h>
#include <utility>
#include <vector>

namespace {
// Owns a libplist tree for the length of a call.
struct PlistHandle {
    // The root owns its children, so freeing it frees the whole tree; nodes taken from it must not
    // be freed on their own.
    plist_t node = nullptr;
    ~PlistHandle() {
        if (node) plist_free(node);
    }
};

// Declared ahead because it and the two container readers call each other, each level adding one
// to `depth`. `out` is set only when the answer is true.
bool fromPlist(plist_t node, Value& out, int depth);

// Strings and keys must be well-formed UTF-8: the writer converts them to UTF-16 and would turn
// stray bytes into something else.
bool isValidUtf8(const char* text, std::size_t length) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < length;) {
        unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned minimum, codePoint;
        // The lead byte tells how many bytes follow and the smallest code point that needs that
        // length. C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, minimum = 0x80, codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, minimum = 0x800, codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, minimum = 0x10000, codePoint = c & 0x07;
        } else {
            // A continuation byte (80 to BF) or F8 and above cannot start a character.
            return false;
        }
        // Keeps the loop below inside the text: with one byte left and one more needed, 1 <= 1
        // refuses it. `i` is below `length` here, so the subtraction cannot wrap.
        if (length - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (p[i + k] & 0x3F);
        }
        // Refuses overlong forms (C0 80 decodes to 0, below 0x80), UTF-16 surrogates and anything
        // past the last code point (F4 90 80 80 decodes to 0x110000).
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

bool arrayFromPlist(plist_t node, Value& out, int depth) {
    // Taken before the extra item is appended, so the loop stops short of it.
    uint32_t count = plist_array_get_size(node);
    // libplist's binary reader builds arrays without their index, so reading item i walks i
    // siblings. Appending to an array of more than 100 items makes libplist build the index; the
    // extra item is never read and goes with the tree.
    if (count > 100) plist_array_append_item(node, plist_new_bool(0));
    std::vector<Value> items;
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Value item;
        if (!fromPlist(plist_array_get_item(node, i), item, depth + 1)) return false;
        items.push_back(std::move(item));
    }
    out = Value(makeRef<Array>(std::move(items)));
    return true;
}

bool dictionaryFromPlist(plist_t node, Value& out, int depth) {
    auto dictionary = Dictionary::create();
    dictionary->reserve(plist_dict_get_size(node));
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    // Without an iterator the dictionary counts as unreadable, not as empty.
    bool ok = iterator != nullptr;
    while (ok) {
        char* key = nullptr;
        plist_t item = nullptr;
        // The key is a copy that each path below must free; the item still belongs to the tree.
        plist_dict_next_item(node, iterator, &key, &item);
        // No item means the end was reached; `ok` is still true, so the dictionary is kept.
        if (!item) {
            std::free(key);
            break;
        }
        Value value;
        // The key is tested first, so a bad one spares the walk through its value. A failure ends
        // the loop through `ok`, after the key is freed.
        ok = key && isValidUtf8(key, std::strlen(key)) && fromPlist(item, value, depth + 1);
        if (ok) dictionary->set(key, std::move(value));
        std::free(key);
    }
    std::free(iterator);
    if (ok) out = Value(std::move(dictionary));
    return ok;
}

bool fromPlist(plist_t node, Value& out, int depth) {
    // The root has depth 0, so a node at exactly kMaxDepth is still read. toPlist and unstorable
    // draw the line at the same place.
    if (!node || depth > PropertyListValidator::kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out = Value(b != 0);
        return true;
    }
    case PLIST_UINT: {
        // Integers are signed 64-bit in the format; libplist hands them over as unsigned.
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // The cast keeps the bits: 2^64 - 1 becomes -1.
        out = Value(static_cast<int64_t>(u));
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        out = Value(d);
        return true;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        // With the length at 0 a null text passes the UTF-8 test unread and becomes an empty
        // string.
        if (!text) length = 0;
        if (!isValidUtf8(text, length)) return false;
        out = Value(std::string(text ? text : "", length));
        return true;
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        // Copied, because the pointer leads into the node and the tree is freed when the read
        // ends.
        out = Value(
            Data(reinterpret_cast<const uint8_t*>(bytes), reinterpret_cast<const uint8_t*>(bytes) + length));
        return true;
    }
    case PLIST_DATE: {
        int32_t seconds = 0, micro = 0;
        plist_get_date_val(node, &seconds, &micro);
        // libplist loses the sign of the fraction before 2001: it belongs with the seconds.
        double fraction = std::fabs(static_cast<double>(micro)) / 1e6;
        // The fraction leads away from zero, as the writer's truncation left it: seconds -1 with
        // 500000 micros gives -1.5.
        out = Value(Date{seconds < 0 ? seconds - fraction : seconds + fraction});
        return true;
    }
    case PLIST_ARRAY:
        return arrayFromPlist(node, out, depth);
    case PLIST_DICT:
        return dictionaryFromPlist(node, out, depth);
    default:
        return false; // keys out of place, UIDs, nothing
    }
}

// The reason a text cannot be a string or key of a list of `format`, or nothing. libplist turns
// text into UTF-16 and ends it at a NUL; XML 1.0 takes no C0 control but tab, line feed and
// carriage return, nor U+FFFE and U+FFFF.
const char* textProblem(const std::string& text, bool xml) {
    // Goes first, so the byte tests below can count on whole characters. The answers here and in
    // leafProblem are phrases that callers set into a sentence ("cannot write ...", "its key is
    // ..."), so keep that form.
    if (!isValidUtf8(text.data(), text.size())) return "a text that is not valid UTF-8";
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) return "a text holding a NUL character";
        if (!xml) continue;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return "a text holding a control character";
        // U+FFFE is EF BF BE and U+FFFF is EF BF BF; masking the last bit of the third byte
        // matches both.
        if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            return "a text holding a noncharacter";
    }
    return nullptr;
}

// The reason a leaf value from outside cannot be written in `format` (nothing when it can; nil
// and other objects are the program's own faults and are not answered here).
const char* leafProblem(const Value& value, bool xml) {
    switch (value.type()) {
    case Value::Type::Real:
        return xml && !std::isfinite(value.doubleValue()) ? "a number that is not finite" : nullptr;
    case Value::Type::String:
        return textProblem(*value.string(), xml);
    case Value::Type::Date:
        // The seconds must fit an int32_t. The bound leaves room for toPlist to round up:
        // 2147483646.9999999 becomes 2147483647, which still fits. A NaN fails the comparison and
        // so is refused too.
        return std::fabs(value.date()->secondsSinceReferenceDate) < 2147483647.0
                   ? nullptr
                   : "a date out of the writable range";
    default:
        return nullptr;
    }
}

// Null for values without a property-list form. `failed` says the whole cannot be written (a
// value of no property-list kind, or nesting too deep); an entry of a container that holds a
// value from outside the format cannot store is left out, logged, and the rest is written.
plist_t toPlist(const Value& value, int depth, bool xml, bool& failed) {
    if (depth > PropertyListValidator::kMaxDepth) {
        logLine(LogLevel::Warning, "PropertyList: nested too deeply to write (or a container holds itself)");
        failed = true;
        return nullptr;
    }
    // Null without `failed` tells a container to skip this entry. At the root there is nothing to
    // skip it from, so write() then gives nothing.
    if (const char* problem = leafProblem(value, xml)) {
        logLine(LogLevel::Warning, "PropertyList: cannot write %s", problem);
        return nullptr;
    }
    switch (value.type()) {
    case Value::Type::Bool:
        return plist_new_bool(value.boolValue() ? 1 : 0);
    case Value::Type::Integer:
        return plist_new_uint(static_cast<uint64_t>(value.integerValue()));
    case Value::Type::Real:
        return plist_new_real(value.doubleValue());
    case Value::Type::String:
        // Ending at the first NUL loses nothing, since leafProblem has refused texts that hold
        // one.
        return plist_new_string(value.string()->c_str());
    case Value::Type::Bytes: {
        const Data* data = value.data();
        return plist_new_data(reinterpret_cast<const char*>(data->data()), data->size());
    }
    case Value::Type::Date: {
        double t = value.date()->secondsSinceReferenceDate;
        // Splits towards zero so that both parts carry the same sign: -1.5 gives -1 and -500000.
        double whole = std::trunc(t);
        auto micro = static_cast<int32_t>(std::lround((t - whole) * 1e6));
        auto seconds = static_cast<int32_t>(whole);
        // Rounding can fill a whole second: 1.9999997 gives 1 and 1000000, which becomes 2 and 0.
        if (micro >= 1000000 || micro <= -1000000) {
            seconds += micro > 0 ? 1 : -1;
            micro = 0;
        }
        return plist_new_date(seconds, micro);
    }
    case Value::Type::Array: {
        plist_t array = plist_new_array();
        // Counts skipped items as well, so the log names the place in the source array. Items
        // after a skipped one move up: if item 1 of three is bad, the old item 2 is written as
        // item 1.
        std::size_t index = 0;
        for (const Value& item : *value.array()) {
            plist_t child = toPlist(item, depth + 1, xml, failed);
            // A failure climbs through every level, each freeing the part it built; the child is
            // null then, so nothing else is left to free.
            if (failed) {
                plist_free(array);
                return nullptr;
            }
            if (child)
                plist_array_append_item(array, child);
            else
                logLine(LogLevel::Warning, "PropertyList: item %zu left out; the rest is written", index);
            ++index;
        }
        return array;
    }
    case Value::Type::Dictionary: {
        plist_t dictionary = plist_new_dict();
        for (const auto& [key, item] : *value.dictionary()) {
            // A bad key drops the entry before its value is looked at, so even a nil under it does
            // not fail the list.
            if (const char* problem = textProblem(key, xml)) {
                logLine(LogLevel::Warning, "PropertyList: an entry left out: its key is %s", problem);
                continue;
            }
            plist_t child = toPlist(item, depth + 1, xml, failed);
            if (failed) {
                plist_free(dictionary);
                return nullptr;
            }
            // Once set, the child belongs to the dictionary and is freed with it.
            if (child)
                plist_dict_set_item(dictionary, key.c_str(), child);
            else
                logLine(LogLevel::Warning, "PropertyList: \"%s\" left out; the rest is written", key.c_str());
        }
        return dictionary;
    }
    case Value::Type::Nil:
        logLine(LogLevel::Warning, "PropertyList: nil has no property-list form");
        failed = true;
        return nullptr;
    case Value::Type::Object:
        logLine(LogLevel::Warning, "PropertyList: %s has no property-list form",
                value.object()->description().c_str());
        failed = true;
        return nullptr;
    }
    // Each listed type has returned by now; this catches a type value outside the list.
    failed = true;
    return nullptr;
}

bool isBinary(const uint8_t* bytes, std::size_t size) {
    // The size is tested first so that memcmp stays within a short input. Whatever lacks this mark
    // is handled as XML.
    return size >= 6 && std::memcmp(bytes, "bplist", 6) == 0;
}
} // namespace

namespace PropertyList {
std::optional<Value> read(const uint8_t* bytes, std::size_t size) {
    if (!bytes || size == 0) {
        logLine(LogLevel::Warning, "PropertyList: empty input");
        return std::nullopt;
    }
    // libplist takes a 32-bit length: uncut, a size of 2^32 + 10 would be passed on as 10.
    if (size > std::numeric_limits<uint32_t>::max()) {
        logLine(LogLevel::Warning, "PropertyList: %zu bytes is too large", size);
        return std::nullopt;
    }
    bool binary = isBinary(bytes, size);
    // Must come before the parse: libplist gets the bytes only when the validator names no
    // problem.
    std::string problem = binary ? PropertyListValidator::checkBinary(bytes, size)
                                 : PropertyListValidator::checkXml(bytes, size);
    if (!problem.empty()) {
        logLine(LogLevel::Warning, "PropertyList: damaged %s property list: %s", binary ? "binary" : "XML",
                problem.c_str());
        return std::nullopt;
    }
    PlistHandle root;
    const char* text = reinterpret_cast<const char*>(bytes);
    if (binary) {
        plist_from_bin(text, static_cast<uint32_t>(size), &root.node);
    } else {
        plist_from_xml(text, static_cast<uint32_t>(size), &root.node);
    }
    Value value;
    // The parser's own result is not looked at; a root still null is the sign that it failed.
    if (!root.node) {
        logLine(LogLevel::Warning, "PropertyList: cannot parse the %s property list",
                binary ? "binary" : "XML");
        return std::nullopt;
    }
    if (!fromPlist(root.node, value, 0)) {
        logLine(LogLevel::Warning,
                "PropertyList: the property list holds a value of an unsupported type or malformed text");
        return std::nullopt;
    }
    return value;
}

std::optional<Value> read(const Data& bytes) {
    return read(bytes.data(), bytes.size());
}

std::optional<Value> readFile(const std::string& path) {
    std::optional<Data> bytes = FileUtils::readFile(path, kMaximumFileSize);
    if (!bytes) return std::nullopt;
    std::optional<Value> value = read(*bytes);
    // read() has logged the reason but does not know the path, so this line adds it.
    if (!value) logLine(LogLevel::Warning, "PropertyList: cannot read \"%s\"", path.c_str());
    return value;
}

std::string unstorableText(const std::string& text) {
    // Asks by the XML rules, which include those of the binary format, so one answer serves both.
    const char* problem = textProblem(text, true);
    return problem ? problem : "";
}

std::string unstorable(const Value& value) {
    // Iterative: a value from outside chooses its own depth.
    std::vector<std::pair<const Value*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [item, depth] = pending.back();
        pending.pop_back();
        // Also ends the walk through a container that holds itself, since each round goes one
        // level deeper.
        if (depth > PropertyListValidator::kMaxDepth) return "nested too deeply";
        switch (item->type()) {
        case Value::Type::Nil:
            return "nil";
        case Value::Type::Object:
            return "a value of no property-list kind";
        case Value::Type::Array:
            for (const Value& child : *item->array())
                pending.emplace_back(&child, depth + 1);
            break;
        case Value::Type::Dictionary:
            for (const auto& [key, child] : *item->dictionary()) {
                // Keys are tested as their dictionary is opened, its values when they are taken
                // from the stack.
                if (const char* problem = textProblem(key, true))
                    return std::string("a key that is ") + problem;
                pending.emplace_back(&child, depth + 1);
            }
            break;
        default:
            if (const char* problem = leafProblem(*item, true)) return problem;
        }
    }
    return "";
}

std::optional<Data> write(const Value& value, Format format) {
    PlistHandle root;
    bool failed = false;
    root.node = toPlist(value, 0, format == Format::XML, failed);
    // Tests the root and not `failed`, because a root value the format cannot hold gives null with
    // `failed` still false.
    if (!root.node) return std::nullopt;
    // libplist writes only when the output pointer starts out null.
    char* out = nullptr;
    uint32_t length = 0;
    if (format == Format::Binary) {
        plist_to_bin(root.node, &out, &length);
    } else {
        plist_to_xml(root.node, &out, &length);
    }
    if (!out) {
        logLine(LogLevel::Error, "PropertyList: cannot serialise the property list");
        return std::nullopt;
    }
    // Copied so that libplist's buffer can go back at once, through the free function that belongs
    // to the format.
    Data bytes(reinterpret_cast<uint8_t*>(out), reinterpret_cast<uint8_t*>(out) + length);
    if (format == Format::Binary) {
        plist_to_bin_free(out);
    } else {
        plist_to_xml_free(out);
    }
    return bytes;
}

bool writeFile(const Value& value, const std::string& path, Format format) {
    std::optional<Data> bytes = write(value, format);
    // When the value cannot be written the file is not touched. True can still mean that entries
    // were left out, which shows only in the log.
    return bytes && FileUtils::writeFileAtomically(path, *bytes);
}
} // namespace PropertyList
