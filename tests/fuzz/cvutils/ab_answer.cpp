// The A/B endpoint's answer on arbitrary bytes, applied to a tester: reading must never crash and
// every test it names must come out with a stage the tester knows.
#include "cvutils/ABTester.h"
#include "cvutils/ServiceAnswers.h"
#include "foundation/Log.h"
#include "platform/net/JsonValue.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<Value> answer = JsonValue::parse(text);
    if (!answer) return 0;
    pello::ABTesterImpl tester;
    tester.parseResponse(*answer);
    for (const auto& [name, test] : tester.allTests()) {
        if (test->stage() < 0 || test->stage() > 2) std::abort();
        if (test->isParticipating() && tester.getValueForTest(name, -12345) != test->value()) std::abort();
    }
    return 0;
}
