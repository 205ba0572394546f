// The cross-promotion endpoint's answer on arbitrary bytes: reading never crashes, and an answer
// that is not an object reads as an error (so no delegate ever gets its data).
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
    std::optional<pello::CrossPromotionAnswer> answer = pello::CrossPromotionAnswer::read(text);
    if (!answer) return 0;
    std::optional<Value> parsed = JsonValue::parse(text);
    if (!parsed || (!parsed->dictionary() && answer->errorCode == 0)) std::abort();
    return 0;
}
