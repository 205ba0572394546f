// Feeds arbitrary bytes to the property-list reader. A list that reads must also write in the
// binary form and read back to the same values; nothing may crash, hang or leak.
#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Equal values, except that dates may differ by the microsecond that libplist's reader truncates
// and reals that are not numbers count as equal.
bool same(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Value::Type::Date:
        return std::fabs(a.date()->secondsSinceReferenceDate - b.date()->secondsSinceReferenceDate) <= 2e-6;
    case Value::Type::Real:
        return a == b || (std::isnan(a.doubleValue()) && std::isnan(b.doubleValue()));
    case Value::Type::Array: {
        const Array& x = *a.array();
        const Array& y = *b.array();
        if (x.count() != y.count()) return false;
        for (std::size_t i = 0; i < x.count(); ++i)
            if (!same(x.at(i), y.at(i))) return false;
        return true;
    }
    case Value::Type::Dictionary: {
        const Dictionary& x = *a.dictionary();
        const Dictionary& y = *b.dictionary();
        if (x.count() != y.count()) return false;
        for (std::size_t i = 0; i < x.count(); ++i) {
            if (x.entries()[i].first != y.entries()[i].first) return false;
            if (!same(x.entries()[i].second, y.entries()[i].second)) return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

[[noreturn]] void fail(const char* why) {
    std::fputs(why, stderr);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        Log::setSink([](const Log::Line&) {}); // damaged input logs by design
        return true;
    }();
    (void)quiet;
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value) return 0;
    if (std::optional<Data> binary = PropertyList::write(*value, PropertyList::Format::Binary)) {
        std::optional<Value> again = PropertyList::read(*binary);
        if (!again) fail("a list we wrote does not read back\n");
        // An entry the writer cannot hold (a NUL in a text) is left out; anything else stays.
        if (PropertyList::unstorable(*value).empty() && !same(*value, *again))
            fail("a binary round trip changed the list\n");
    }
    // The XML form cannot hold every string (control characters), so it is only exercised.
    if (std::optional<Data> xml = PropertyList::write(*value, PropertyList::Format::XML))
        PropertyList::read(*xml);
    return 0;
}
