// The play harness's touch-script reader on arbitrary text: numbers, phases and line ends are
// outside data, and a bad line must give an error, never a crash.
#include "game/gameplay/harness/TouchScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TouchScript script;
    std::string error;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), &error) && error.empty())
        __builtin_trap(); // a refusal always says why
    return 0;
}
