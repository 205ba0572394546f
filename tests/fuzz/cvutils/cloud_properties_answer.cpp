// The cloud-property endpoint's answer on arbitrary bytes, checked against the free-coins rules: a
// value that passes a rule must be of the kind the rule promises.
#include "cvutils/ServiceAnswers.h"
#include "foundation/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initializer installs the empty sink once per process, on the first input; the
    // comma expression only gives it a value to store.
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    // Passing the size keeps NUL bytes inside the input instead of ending the text there.
    std::string text(reinterpret_cast<const char*>(data), size);
    Ref<Dictionary> answer = pello::CloudPropertiesAnswer::read(text);
    if (!answer) return 0;
    using Rule = pello::CVCPSValueRule;
    const Rule rules[] = {Rule::wholeNumber(100000), Rule::integer(), Rule::onOff(),
                          Rule::boolean(),           Rule::text(300), Rule::any()};
    // Every value meets all six rules whatever its name, so rules also see kinds they must turn
    // down.
    for (const auto& [name, value] : *answer) {
        for (const Rule& rule : rules) {
            std::string reason;
            std::optional<Value> kept = rule.check(value, &reason);
            // A refusal is a valid outcome; only what a rule lets through is checked, and the
            // checks look at kept, not at the original value.
            if (!kept) continue;
            switch (rule.kind) {
            case Rule::Kind::WholeNumber:
            case Rule::Kind::Integer:
            case Rule::Kind::Switch:
                if (kept->type() != Value::Type::Integer || kept->integerValue() < rule.minimum ||
                    kept->integerValue() > rule.maximum)
                    std::abort();
                break;
            case Rule::Kind::Boolean:
                if (kept->type() != Value::Type::Bool) std::abort();
                break;
            case Rule::Kind::Text:
                if (!kept->string() || kept->string()->size() > rule.maximumLength) std::abort();
                // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there
                // and pass for a control character.
                for (char c : *kept->string())
                    if (static_cast<unsigned char>(c) < 0x20) std::abort();
                break;
            case Rule::Kind::Any:
                break;
            }
        }
    }
    return 0;
}
