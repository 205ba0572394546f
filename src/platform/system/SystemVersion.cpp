#include "platform/system/SystemVersion.h"

#include <cstddef>

namespace {
// The number at `at` (its leading digits), moving `at` past the part and its dot.
unsigned long long nextPart(const std::string& text, std::size_t& at) {
    unsigned long long value = 0;
    bool digits = true;
    for (; at < text.size() && text[at] != '.'; ++at) {
        char c = text[at];
        if (digits && c >= '0' && c <= '9' && value < 1000000000000ULL)
            value = value * 10 + unsigned(c - '0');
        else
            digits = false;
    }
    if (at < text.size()) ++at;
    return value;
}
} // namespace

int SystemVersion::compare(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        unsigned long long x = nextPart(a, i), y = nextPart(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}
