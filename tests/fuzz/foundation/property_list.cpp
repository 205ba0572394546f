// Feeds arbitrary bytes to the property-list reader. A list that reads must also write and read
// back in the binary form to the same bytes; nothing may crash, hang or leak.
#include "foundation/Log.h"
#include "foundation/PropertyList.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        Log::setSink([](const std::string&) {}); // damaged input logs by design
        return true;
    }();
    (void)quiet;
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value) return 0;
    std::optional<Data> binary = PropertyList::write(*value, PropertyList::Format::Binary);
    if (binary) {
        std::optional<Value> again = PropertyList::read(*binary);
        if (!again) {
            std::fputs("a list we wrote does not read back\n", stderr);
            std::abort();
        }
        std::optional<Data> binaryAgain = PropertyList::write(*again, PropertyList::Format::Binary);
        if (!binaryAgain || *binaryAgain != *binary) {
            std::fputs("a binary round trip changed the list\n", stderr);
            std::abort();
        }
    }
    // The XML form cannot hold every string (control characters), so it is only exercised.
    if (std::optional<Data> xml = PropertyList::write(*value, PropertyList::Format::XML)) PropertyList::read(*xml);
    return 0;
}
